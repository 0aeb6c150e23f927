#pragma once
// The simulation twin of a plane hangar: its haul-type upgrade, whose levels name the hauls of
// the aircraft the hangar can hold.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/PlaneHangarInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "rx/CompositeDisposable.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/PlaneHangarHaulTypeUpgrade.h"

namespace airport {

// Instantiated once, in EnginePlaneHangar.cpp.
extern template class EngineBuildable<PlaneHangarInfo>;
extern template class EngineEquipment<PlaneHangarInfo>;

class EnginePlaneHangar : public EngineEquipment<PlaneHangarInfo> {
public:
    using HaulTypeFactory = UpgradeFactory<PlaneHangarHaulTypeUpgrade, PlaneHangarHaulTypeUpgradeInfo, PlaneHangarHaulTypeUpgradeLevel>;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::PlaneHangar; }
    std::string TypeName() const override { return "EnginePlaneHangar"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    // Null without its configuration.
    PlaneHangarHaulTypeUpgrade* HaulType() const { return _haulType.UpgradeInstance(UID()); }

    int32_t UpgradeDailyCosts() const override {
        const PlaneHangarHaulTypeUpgrade* haulType = HaulType();
        return haulType ? haulType->GetAdditionalDailyCosts() : 0;
    }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    ~EnginePlaneHangar() override { _upgradeSubscriptions.Dispose(); }

private:
    // The callback follows the upgrade's current purchase list.
    void SubscribeToUpgrades();

    mutable HaulTypeFactory _haulType;
    std::function<void(int32_t)> _upgradeCallback;
    rx::CompositeDisposable _upgradeSubscriptions;
};

}  // namespace airport
