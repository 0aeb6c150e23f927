#pragma once
// Durations: constants, display texts and the device's Unix time.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace Tinkerholt::Extensions::Times {

inline constexpr int64_t OneDayInMinutes = 1440;
inline constexpr int64_t OneDayInSeconds = 86400;
inline constexpr int64_t OneWeekInSeconds = 604800;
inline constexpr int64_t OneMonthInSeconds = 2419200;  // 28 days

// The span through DurationFormatter with the given format (square brackets mark optional sections).
std::string ToDurationString(const airport::TimeSpan& timeSpan, std::string_view format);
// "dd'd'hh'h'mm'm'ss" with days, else "hh'h'mm'm'ss" (whole days are then not shown at all).
std::string DisplayTimeFromSeconds(int64_t seconds, bool displayDays);
// "dd'd'hh'h'mm" or "hh'h'mm".
std::string DisplayTimeFromSecondsWithoutSeconds(int64_t seconds, bool displayDays);
std::string DisplayTimeFromMinutesWithoutSeconds(int64_t minutes, bool displayDays);
// The device's current time in UTC as Unix seconds.
int64_t GetCurrentIrlTimestamp();

}  // namespace Tinkerholt::Extensions::Times
