#pragma once
// Whether the airport can serve a haul type at all.
#include "game/data/core/HaulType.h"

namespace airport {

class AirportUtils {
public:
    // False without a runway. Otherwise: some unlocked airline record's airline serves the haul
    // type, and the first runway accepts it now. For general aviation the airline half has no
    // answer: false (a passenger haul type is what the callers pass).
    static bool IsEligible(HaulType type);
};

}  // namespace airport
