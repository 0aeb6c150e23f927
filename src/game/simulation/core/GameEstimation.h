#pragma once
// Estimates over the planned flights: the fuel a time window needs (the fuel depot's popup) and
// when a fuel stock runs out (the low-fuel notification).
#include <cstdint>
#include <optional>

#include "base/DateTime.h"

namespace airport {

class GameEstimation {
public:
    // The fuel of the planned flights whose theoretical landing start lies in [fromDateLong,
    // toDateLong), game seconds; a sum beyond 32 bits is held at the 32-bit limit.
    static int32_t GetRequiredFuel(int64_t fromDateLong, int64_t toDateLong);
    // The UTC landing date of the first upcoming flight (landing at or after the current game
    // time, in landing order) after which the running sum of fuel, in single precision, exceeds
    // the stock; none when it never does.
    static std::optional<DateTime> GetDateForFuelConsumption(float fuelConsumption);
};

}  // namespace airport
