#pragma once
// Makes the aircraft of flights: the scene aircraft that lands live, and the simulation twin the
// offline replay advances. The aircraft scene code installs the live handler; until then a live
// landing is only logged.
#include <functional>
#include <memory>

#include "engine/Vector3.h"

namespace airport {

class IEngineAircraft;
class IFlight;

class AircraftGenerator {
public:
    using LandingHandler = std::function<void(IFlight&)>;
    static void SetLandingHandler(LandingHandler handler);
    // Creates the aircraft and starts its landing at once (no runway test).
    static void CreateAircraftAndStartLanding(IFlight& flight);
    // The simulation twin of the flight's aircraft, at the aircraft start position with the
    // configured speeds; null for a flight of no known kind.
    static std::unique_ptr<IEngineAircraft> CreateEngineAircraft(IFlight& flight);
    // Where approaching aircraft appear; the scene's generator sets it (the world origin until it
    // does).
    static engine::Vector3 AircraftStartPosition();
    static void SetAircraftStartPosition(engine::Vector3 position);
    // Where departing aircraft disappear; set like the start position.
    static engine::Vector3 AircraftEndPosition();
    static void SetAircraftEndPosition(engine::Vector3 position);
};

}  // namespace airport
