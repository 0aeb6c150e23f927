#pragma once
// The device clock: the real date and time. The only code that reads the system clock; tests
// switch it to a manual clock that moves only when told.
#include <cstdint>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace airport::engine {

class Clock {
public:
    // Ticks (100 ns) from 0001-01-01 00:00 to the Unix epoch, as the .NET calendar counts them.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The current time, kind Utc.
    static DateTime UtcNow();
    // The current time in the process's local zone (TimeZoneInfo), kind Local.
    static DateTime Now();
    // The current UTC time in ticks since 0001-01-01 00:00 UTC (cheap; safe from any thread).
    static int64_t UtcNowTicks();

    // Manual mode: the clock stands at the given time until advanced or set again. A Local time
    // is converted to UTC first; Utc and Unspecified are taken as UTC.
    static void SetManual(DateTime utc);
    static void SetManualTicks(int64_t utcTicks);
    // Moves the manual clock; a programming error (std::logic_error) on the system clock.
    static void Advance(TimeSpan delta);
    static bool IsManual();
    // Back to the system clock (also what a runtime reset does).
    static void UseSystem();
};

}  // namespace airport::engine
