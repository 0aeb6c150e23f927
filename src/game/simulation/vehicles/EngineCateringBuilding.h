#pragma once
// The simulation twin of a catering building: a meal stock between 0 and the capacity upgrade's
// capacity, produced per frame in play (IncreaseMeals) and in closed form in the catch-up
// (Refill), drawn by the catering trucks (RemoveFromCapacity) and written to the save when it
// changed (IsDirty).
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/equipment/EngineCateringCapacity.h"
#include "game/simulation/equipment/EngineCateringProductionSpeed.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineServiceEquipment.h"

namespace airport {

// Instantiated once, in EngineCateringBuilding.cpp.
extern template class EngineServiceEquipment<ServiceInfo, EngineCateringTruck>;

class EngineCateringBuilding : public EngineServiceEquipment<ServiceInfo, EngineCateringTruck> {
public:
    using CapacityFactory = UpgradeFactory<airport::EngineCateringCapacity, CapacityInfo, CapacityUpgradeLevel>;
    using ProductionFactory = UpgradeFactory<airport::EngineCateringProductionSpeed, ItemProductionInfo, ItemProductionUpgradeLevel>;

    static constexpr const char* kStocksFullText = "Logs/History/CateringStocksFull";
    static constexpr const char* kStocksEmptyText = "Logs/History/CateringStocksEmpty";
    static constexpr int64_t kHistoryExpiration = 600;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::CateringBuilding; }
    std::string TypeName() const override { return "EngineCateringBuilding"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    airport::EngineCateringCapacity* EngineCateringCapacity() const { return _capacityFactory.UpgradeInstance(UID()); }
    airport::EngineCateringProductionSpeed* EngineCateringProductionSpeed() const { return _productionFactory.UpgradeInstance(UID()); }
    // Meals the stock stops at, and meals produced a game second, at a game time (0 without upgrade).
    int32_t Capacity(int64_t time) const;
    float ProductionSpeed(int64_t time) const;

    const rx::ReactiveProperty<float>& CurrentMeals() const { return _currentMeals; }
    bool IsDirty() const { return _isDirty.Value(); }
    const rx::ReactiveProperty<bool>& IsDirtyProperty() const { return _isDirty; }
    void SetClean() { _isDirty.SetValue(false); }
    // The stock as started or saved; not a change to save.
    void SetCurrentMeals(float currentMeals) { _currentMeals.SetValue(currentMeals); }
    // One frame's production in play: up to the capacity.
    void IncreaseMeals(float value);
    // The catch-up's production over refillDuration game seconds, up to the capacity.
    void Refill(int64_t refillDuration);
    // The replay's production over `elapsed` game seconds from `from`, at the speed and up to the
    // capacity of the upgrades in force at `from`; a change is marked for the batch save.
    void ProduceMealsSince(int64_t from, int64_t elapsed);

    float RemoveFromCapacity(float quantity) override;
    bool SupplyBuildingsAreEmpty() const override { return _currentMeals.Value() <= 0.0f; }
    float SupplyBuildingsValue() const override { return _currentMeals.Value(); }
    // A day's storage and production: StorageCostMultiplier × capacity + a day's meals × the meal price.
    int32_t ComputeDailyOperatingServiceCosts() const override;
    int32_t UpgradeDailyCosts() const override;
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    void Reset() override { ResetAssignedVehicles(); }

private:
    // Records the full stock when the meals reached the capacity; true then.
    bool RecordIfFull(float capacity) const;

    mutable CapacityFactory _capacityFactory;
    mutable ProductionFactory _productionFactory;
    rx::ReactiveProperty<float> _currentMeals{0.0f};
    rx::ReactiveProperty<bool> _isDirty{false};
};

}  // namespace airport
