#pragma once
// What the airport is worth: the settings' base cost, plus the price of every active buildable
// (its configuration's price), plus the worth of every unlocked airline (its record's worth curve
// at the current relationship), passed through a single-precision float as the worth is shown.
#include <cstdint>

namespace airport {

class AirportWorthInfo;

class AirportWorth {
public:
    // Without settings the base cost and the airlines' variance count as 0 and 1.
    static int64_t GetTotalAirportWorth(const AirportWorthInfo* info);
};

}  // namespace airport
