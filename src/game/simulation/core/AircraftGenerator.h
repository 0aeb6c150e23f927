#pragma once
// Makes the aircraft twins of flights: the one that lands live and the one the offline replay
// advances. A live landing lists its twin in SimulationEngine's aircraft, which gives it its scene
// object (the scene's aircraft generator follows the listings).
#include <functional>
#include <memory>

#include "engine/Vector3.h"

namespace airport {

class IEngineAircraft;
class IFlight;

class AircraftGenerator {
public:
    // Replaces the landing itself (no twin is made): for tests of when landings are called.
    using LandingHandler = std::function<void(IFlight&)>;
    static void SetLandingHandler(LandingHandler handler);
    // Creates the twin, starts its landing at the current game time and lists it (owned by
    // LiveAircraftTwins); gives it. Null, with the issue reported, for a flight of no known kind;
    // null too when the landing could not start (its action moved to a retry, which makes a new
    // twin): such a twin is never listed.
    static IEngineAircraft* CreateAircraftAndStartLanding(IFlight& flight);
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
