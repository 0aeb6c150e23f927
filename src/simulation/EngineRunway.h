#pragma once
// The runway's simulation twin and the taxiway link at its end, as far as the scheduled landings
// test them: a landing waits while an aircraft stands on the end link, while the runway is in use
// or until the runway's next free time.
#include <cstdint>
#include <limits>

#include "rx/ReactiveProperty.h"
#include "simulation/IEngineEquipment.h"

namespace airport {

class TaxiwayLink {
public:
    rx::ReactiveProperty<int32_t>& AircraftCount() { return _aircraftCount; }
    bool IsOccupied() const { return _aircraftCount.Value() > 0; }

private:
    rx::ReactiveProperty<int32_t> _aircraftCount{0};
};

class EngineRunway : public IEngineEquipment {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Runway; }
    std::string TypeName() const override { return "EngineRunway"; }

    TaxiwayLink* RunwayEndLink() { return &_runwayEndLink; }
    rx::ReactiveProperty<bool>& IsCurrentlyUsed() { return _isCurrentlyUsed; }
    int64_t NextTimeItIsAvailable() const { return _nextTimeItIsAvailable; }
    void SetNextTimeItIsAvailable(int64_t time) { _nextTimeItIsAvailable = time; }

private:
    TaxiwayLink _runwayEndLink;
    rx::ReactiveProperty<bool> _isCurrentlyUsed{false};
    int64_t _nextTimeItIsAvailable = 0;
};

// A control tower: while one is placed, passenger landings go before general-aviation ones due at
// the same second.
class EngineATC : public IEngineEquipment {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::ATC; }
    std::string TypeName() const override { return "EngineATC"; }
};

}  // namespace airport
