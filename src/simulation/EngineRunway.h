#pragma once
// The runway's simulation twin and the taxiway link at its end, as far as the scheduled landings
// test them: a landing waits while an aircraft stands on the end link, while the runway is in use
// or until the runway's next free time.
#include <cstdint>
#include <limits>

#include "foundation/config/EquipmentInfo.h"
#include "foundation/config/HaulTypeCompatibilityInfo.h"
#include "rx/ReactiveProperty.h"
#include "simulation/equipment/EngineEquipment.h"
#include "simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"

namespace airport {

class TaxiwayLink {
public:
    rx::ReactiveProperty<int32_t>& AircraftCount() { return _aircraftCount; }
    bool IsOccupied() const { return _aircraftCount.Value() > 0; }

private:
    rx::ReactiveProperty<int32_t> _aircraftCount{0};
};

// Of its upgrades it holds the haul-type compatibility; asphalt, wear reduction and the upgrades'
// daily costs come with the runway's own simulation; until then it costs its base daily cost.
class EngineRunway : public EngineEquipment<EquipmentInfo> {
public:
    using HaulTypeFactory =
        UpgradeFactory<EngineEquipmentHaulTypeCompatibility, HaulTypeCompatibilityInfo, HaulTypeCompatibilityUpgradeLevel>;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::Runway; }
    std::string TypeName() const override { return "EngineRunway"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }

    // The haul-type upgrade's configuration, from the runway's configuration; handed over by the
    // placed runway before InitializeUpgrades.
    void SetHaulTypeCompatibilityInfo(HaulTypeCompatibilityInfo* info) { _haulTypeInfo = info; }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override {
        EngineEquipment<airport::EquipmentInfo>::InitializeUpgrades(upgradeCallback);
        if (_haulTypeInfo) _haulTypeFactory.Initialize(_haulTypeInfo, UID());
    }
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override {
        EngineEquipment<airport::EquipmentInfo>::RestoreUpgrades(row);
        if (_haulTypeInfo) _haulTypeFactory.SetUpgradeTimes(SavedTimesOf(row, _haulTypeInfo->Id()));
    }
    // Null without a haul-type configuration.
    EngineEquipmentHaulTypeCompatibility* HaulTypeCompatibility() const { return _haulTypeFactory.UpgradeInstance(UID()); }
    // Whether medium-haul aircraft may use the runway's medium-haul start: its haul-type upgrade
    // index is above 1. (The placed runway answers this once it exists.)
    bool HasMediumHaulUpgrade() const {
        const EngineEquipmentHaulTypeCompatibility* haulTypes = HaulTypeCompatibility();
        return haulTypes && haulTypes->GetCurrentUpgradeIndex() > 1;
    }

    TaxiwayLink* RunwayEndLink() { return &_runwayEndLink; }
    int64_t NextTimeItIsAvailable() const { return _nextTimeItIsAvailable; }
    void SetNextTimeItIsAvailable(int64_t time) { _nextTimeItIsAvailable = time; }

private:
    TaxiwayLink _runwayEndLink;
    int64_t _nextTimeItIsAvailable = 0;
    HaulTypeCompatibilityInfo* _haulTypeInfo = nullptr;
    mutable HaulTypeFactory _haulTypeFactory;
};

// A control tower: while one is placed, passenger landings go before general-aviation ones due at
// the same second.
class EngineATC : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::ATC; }
    std::string TypeName() const override { return "EngineATC"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
};

}  // namespace airport
