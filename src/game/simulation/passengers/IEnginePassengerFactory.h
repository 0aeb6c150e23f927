#pragma once
// Who makes the passenger twins of the running game: the scene's passenger generator, which also
// gives them their scene objects. The simulation (the arrivals by density, the arrival flows)
// asks it through this, so that it never knows the scene.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Vector3.h"

namespace airport {

class EnginePassenger;
class PAXFlight;

class IEnginePassengerFactory {
public:
    virtual ~IEnginePassengerFactory() = default;
    // A new twin of the flight (see PassengerGenerator::CreateEnginePassenger).
    virtual EnginePassenger* MakeEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture, int32_t passengerIndex,
                                                 engine::Vector3 position) = 0;

    // The factory of the running game, or null while there is none. The scene tier sets the
    // lookup once per program (PassengerGenerator.cpp); unset, there is never a factory.
    static std::function<IEnginePassengerFactory*()>& Lookup() {
        static std::function<IEnginePassengerFactory*()> lookup;
        return lookup;
    }
    static IEnginePassengerFactory* Current() { return Lookup() ? Lookup()() : nullptr; }

    // A flight lets go of its departing passengers (its boarding list is emptied): from then on
    // only the world and the scene may hold them, so the maker may free those that left. Set by
    // the scene tier with the lookup; unset, nothing is told.
    static std::function<void(const std::vector<EnginePassenger*>&)>& FlightReleased() {
        static std::function<void(const std::vector<EnginePassenger*>&)> released;
        return released;
    }

    // A chunk of the offline replay ended and let go of its lists, aircraft, flights and desks:
    // each twin made during the replay that is neither in the world nor in `stillHeld` (the
    // arrival flows of the aircraft handed to play) is over for the replay. Set by the scene tier
    // with the lookup; unset, nothing is told.
    static std::function<void(const std::vector<const EnginePassenger*>& stillHeld)>& ReplayChunkEnded() {
        static std::function<void(const std::vector<const EnginePassenger*>&)> ended;
        return ended;
    }
};

}  // namespace airport
