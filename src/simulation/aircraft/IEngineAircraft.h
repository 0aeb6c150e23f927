#pragma once
// A simulated aircraft (passenger or general aviation), as the registry and the offline replay
// drive it. The aircraft simulation fills in its event-by-event replay.
#include <cstdint>

#include "rx/ReactiveProperty.h"
#include "simulation/AircraftStatus.h"

namespace airport {

class IFlight;

class IEngineAircraft {
public:
    virtual ~IEngineAircraft() = default;
    virtual IFlight* GetFlight() const = 0;
    virtual rx::ReactiveProperty<AircraftStatus>& Status() = 0;
    virtual bool IsApproaching() const = 0;
    // Advances the aircraft from its planned landing up to now; true when it is still on the
    // airport at now (stopped inside a step).
    virtual bool RunLightSimulation(int64_t saveTime, int64_t now) = 0;
};

}  // namespace airport
