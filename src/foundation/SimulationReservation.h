#pragma once
// A time slot taken on a piece of equipment, in game seconds: from FromTime up to ToTime.
#include <cstdint>

namespace airport {

struct SimulationReservation {
    int64_t FromTime = 0;
    int64_t ToTime = 0;
};

}  // namespace airport
