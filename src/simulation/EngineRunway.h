#pragma once
// The runway's simulation twin and the taxiway link at its end, as far as the scheduled landings
// test them: a landing waits while an aircraft stands on the end link, while the runway is in use
// or until the runway's next free time.
#include <cstdint>
#include <limits>

#include "rx/ReactiveProperty.h"
#include "foundation/config/EquipmentInfo.h"
#include "simulation/equipment/EngineEquipment.h"

namespace airport {

class TaxiwayLink {
public:
    rx::ReactiveProperty<int32_t>& AircraftCount() { return _aircraftCount; }
    bool IsOccupied() const { return _aircraftCount.Value() > 0; }

private:
    rx::ReactiveProperty<int32_t> _aircraftCount{0};
};

// Its upgrades (haul types, asphalt, wear reduction) and their daily costs come with the
// runway's own simulation; until then it costs its base daily cost.
class EngineRunway : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Runway; }
    std::string TypeName() const override { return "EngineRunway"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }

    TaxiwayLink* RunwayEndLink() { return &_runwayEndLink; }
    int64_t NextTimeItIsAvailable() const { return _nextTimeItIsAvailable; }
    void SetNextTimeItIsAvailable(int64_t time) { _nextTimeItIsAvailable = time; }

private:
    TaxiwayLink _runwayEndLink;
    int64_t _nextTimeItIsAvailable = 0;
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
