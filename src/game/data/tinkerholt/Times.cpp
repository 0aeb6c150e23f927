/*
 * Turns counts of seconds or minutes into display texts and reads the current Unix time. The
 * display functions convert their count to a TimeSpan, choose one of four fixed formats and pass
 * both to ToDurationString, which hands them to DurationFormatter. The clock function works on raw
 * ticks and shares nothing with them.
 */
#include "game/data/tinkerholt/Times.h"

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "game/data/tinkerholt/DurationFormatter.h"

namespace Tinkerholt::Extensions::Times {
namespace {

// Quoted letters are literal text. No format has square brackets, so no section is optional.
constexpr const char* kWithDays = "dd'd'hh'h'mm'm'ss";
constexpr const char* kWithoutDays = "hh'h'mm'm'ss";
constexpr const char* kWithDaysNoSeconds = "dd'd'hh'h'mm";
constexpr const char* kWithoutDaysNoSeconds = "hh'h'mm";

// The product must fit in int64_t.
airport::TimeSpan FromSeconds(int64_t seconds) { return airport::TimeSpan(seconds * airport::TimeSpan::TicksPerSecond); }

}  // namespace

std::string ToDurationString(const airport::TimeSpan& timeSpan, std::string_view format) {
    return DurationFormatter::Format(format, timeSpan);
}

// 90000 seconds is one day and one hour; without days only the hour part remains.
std::string DisplayTimeFromSeconds(int64_t seconds, bool displayDays) {
    return ToDurationString(FromSeconds(seconds), displayDays ? kWithDays : kWithoutDays);
}

std::string DisplayTimeFromSecondsWithoutSeconds(int64_t seconds, bool displayDays) {
    return ToDurationString(FromSeconds(seconds), displayDays ? kWithDaysNoSeconds : kWithoutDaysNoSeconds);
}

std::string DisplayTimeFromMinutesWithoutSeconds(int64_t minutes, bool displayDays) {
    return ToDurationString(airport::TimeSpan(minutes * airport::TimeSpan::TicksPerMinute),
                            displayDays ? kWithDaysNoSeconds : kWithoutDaysNoSeconds);
}

int64_t GetCurrentIrlTimestamp() {
    // Integer division truncates toward zero, so negative ticks are negated, rounded up and
    // negated back. One tick before the epoch gives -1, where plain division would give 0.
    const int64_t ticks = airport::engine::Clock::UtcNowTicks() - airport::DateTime::UnixEpochTicks;
    // Whole seconds, rounded down also before the epoch.
    return ticks >= 0 ? ticks / airport::TimeSpan::TicksPerSecond
                      : -((-ticks + airport::TimeSpan::TicksPerSecond - 1) / airport::TimeSpan::TicksPerSecond);
}

}  // namespace Tinkerholt::Extensions::Times
