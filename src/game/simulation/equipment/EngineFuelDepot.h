#pragma once
// The simulation twin of a fuel depot: the fuel store that the fuel stations in its reach draw
// from, with its capacity and area-of-effect upgrades. Fuel orders fill it (SupplyFuel with a
// negative quantity); the save writes its fuel when it changed (IsDirty).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/config/AoEInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineEquipmentAoE.h"
#include "game/simulation/equipment/EngineFuelDepotCapacity.h"

namespace airport {

// Instantiated once, in EngineFuelDepot.cpp.
extern template class EngineBuildable<EngineFuelDepotInfo>;
extern template class EngineEquipment<EngineFuelDepotInfo>;

class EngineFuelDepot : public EngineEquipment<EngineFuelDepotInfo> {
public:
    using AoEFactory = UpgradeFactory<airport::EngineEquipmentAoE, AoEInfo, AoEUpgradeLevel>;
    using CapacityFactory = UpgradeFactory<airport::EngineFuelDepotCapacity, CapacityInfo, CapacityUpgradeLevel>;

    static constexpr const char* kNoFuelText = "Logs/History/NoFuel";
    static constexpr int64_t kHistoryExpiration = 600;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::FuelDepot; }
    std::string TypeName() const override { return "EngineFuelDepot"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    airport::EngineFuelDepotCapacity* EngineFuelDepotCapacity() const { return _capacityFactory.UpgradeInstance(UID()); }
    airport::EngineEquipmentAoE* EngineEquipmentAoE() const { return _aoeFactory.UpgradeInstance(UID()); }
    // The capacity in effect at a game time (0 without the upgrade).
    int32_t Capacity(int64_t time) const;

    const rx::ReactiveProperty<float>& CurrentFuel() const { return _currentFuel; }
    bool IsDirty() const { return _isDirty; }
    void SetClean() { _isDirty = false; }
    // The fuel as saved; not a change to save.
    void SetCurrentFuel(float fuel) { _currentFuel.SetValue(fuel); }
    // Full to the capacity in effect at `time`.
    void Refill(int64_t time);
    // Hands out fuel (a negative quantity takes fuel in, up to the capacity); gives what moved.
    float SupplyFuel(float quantity);

    // The fuel stations this depot supplies, by UID.
    const rx::ReactiveCollection<std::string>& SuppliedFuelStations() const { return _suppliedFuelStations; }
    // False for an empty UID or one already listed.
    bool AddFuelStationIfPossible(const std::string& stationUID);
    // False when it was not listed.
    bool RemoveFuelStation(const std::string& stationUID) { return _suppliedFuelStations.Remove(stationUID); }

    int32_t UpgradeDailyCosts() const override;
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    ~EngineFuelDepot() override { _upgradeSubscriptions.Dispose(); }

private:
    // The callback follows the upgrades' current purchase lists.
    void SubscribeToUpgrades();

    mutable AoEFactory _aoeFactory;
    mutable CapacityFactory _capacityFactory;
    rx::ReactiveCollection<std::string> _suppliedFuelStations;
    rx::ReactiveProperty<float> _currentFuel{0.0f};
    bool _isDirty = false;
    std::function<void(int32_t)> _upgradeCallback;
    rx::CompositeDisposable _upgradeSubscriptions;
};

}  // namespace airport
