#pragma once
// The process-wide local time zone, reduced to a fixed offset from UTC (no daylight saving):
// enough for the conversions the game makes, and deterministic in tests. UTC until set and
// after a runtime reset.
#include "base/TimeSpan.h"

namespace airport {

class TimeZoneInfo {
public:
    static TimeSpan LocalUtcOffset();
    // The offset must be whole minutes within +-14 hours (as .NET offsets); otherwise
    // std::invalid_argument and the zone is unchanged.
    static void SetLocalUtcOffset(TimeSpan offset);
    // Throws std::invalid_argument when the offset is not a valid UTC offset.
    static void ValidateOffset(TimeSpan offset);
};

}  // namespace airport
