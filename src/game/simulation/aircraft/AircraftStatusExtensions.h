#pragma once
// The status texts shown to the player.
#include <string>

#include "game/simulation/aircraft/AircraftStatus.h"

namespace airport {

class AircraftStatusExtensions {
public:
    static constexpr const char* kKeyPrefix = "AircraftStatus/";
    // Both stair-truck waits show one text (the key's spelling is the content's).
    static constexpr const char* kWaitingForStairTruckKey = "AircraftStatus/WatingForStairTruck";
    static constexpr const char* kStatusNotFoundError = "Aircraft status not found!";

    // The translation of "AircraftStatus/" + the status name, for Approaching to Gone; any other
    // value logs "Aircraft status not found!" and gives "".
    static std::string StatusToString(AircraftStatus status);
};

}  // namespace airport
