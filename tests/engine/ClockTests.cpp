/*
 * Exercises a process-wide clock that runs on system time or stands at a manually set moment. The
 * moment is kept in UTC, and local dates are derived from it through the local offset. Since the
 * clock, the offset and the source of today's date are shared state, the tests set what they
 * depend on, and a registry reset puts the system clock back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"

namespace airport::engine {
namespace {

// Counted in ticks of 100 nanoseconds from the start of year 1.
constexpr int64_t kYear2020Ticks = 637'134'336'000'000'000;  // 2020-01-01 00:00 UTC

TEST(ServicesClock, SystemClockIsTheDefaultAndMovesForward) {
    EXPECT_FALSE(Clock::IsManual());
    const int64_t a = Clock::UtcNowTicks();
    const int64_t b = Clock::UtcNowTicks();
    EXPECT_GT(a, kYear2020Ticks);
    // Two readings may fall on the same tick, so equal values are allowed.
    EXPECT_GE(b, a);
    // Advancing needs a manual clock; on the system clock it throws.
    EXPECT_THROW(Clock::Advance(TimeSpan(0, 0, 1)), std::logic_error);
}

TEST(ServicesClock, ManualClockStandsStillUntilAdvanced) {
    Clock::SetManualTicks(kYear2020Ticks);
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::UtcNowTicks(), kYear2020Ticks);
    EXPECT_EQ(Clock::UtcNowTicks(), kYear2020Ticks);
    Clock::Advance(TimeSpan(1, 2, 3, 4, 5));
    EXPECT_EQ(Clock::UtcNowTicks(), kYear2020Ticks + TimeSpan(1, 2, 3, 4, 5).Ticks());
    Clock::Advance(-TimeSpan(1, 0, 0, 0));  // going back (a device clock set back) is allowed
    // The span was 1 day, 2:03:04.005, so taking the day off leaves 2:03:04.005 past the start.
    EXPECT_EQ(Clock::UtcNowTicks(), kYear2020Ticks + TimeSpan(0, 2, 3, 4, 5).Ticks());
    Clock::SetManualTicks(Clock::kUnixEpochTicks);
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::kUnixEpochTicks);
}

TEST(ServicesClock, DatesCarryTheirKindAndTheLocalZone) {
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    Clock::SetManual(DateTime(2026, 3, 4, 23, 6, 7, DateTimeKind::Utc));
    const DateTime utc = Clock::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // Equality compares the moment and ignores the kind, which is why the kind is checked on its
    // own.
    EXPECT_EQ(utc, DateTime(2026, 3, 4, 23, 6, 7));
    const DateTime local = Clock::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2026, 3, 5, 1, 6, 7));  // the next day, two hours ahead

    Clock::SetManual(DateTime(2026, 3, 5, 1, 6, 7, DateTimeKind::Local));  // converted to UTC
    EXPECT_EQ(Clock::UtcNow(), utc);
    Clock::SetManual(DateTime(2026, 3, 5, 1, 6, 7));  // Unspecified is taken as UTC
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 5, 1, 6, 7));
    Clock::Advance(TimeSpan::FromMinutes(90));
    // 01:06:07 UTC plus 90 minutes is 02:36:07, and the two-hour offset makes it 04:36:07 local.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 5, 4, 36, 7));
}

TEST(ServicesClock, TodayAndDatelessTextsFollowTheLocalDate) {
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    Clock::SetManual(DateTime(2026, 3, 4, 23, 6, 7, DateTimeKind::Utc));  // already the 5th locally
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 5));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // A text without a date takes the local today, so it lands on the 5th although UTC is still on
    // the 4th.
    EXPECT_EQ(DateTime::Parse("07:08"), DateTime(2026, 3, 5, 7, 8, 0));

    // A test's own source wins until the next reset, which gives the device clock back.
    DateTime::SetTodaySource([] { return DateTime(2030, 1, 2); });
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 1, 2));
    RuntimeRegistry::ResetAll();
    // The reset also dropped the manual clock, so it is set again. At noon the date is the 4th
    // with or without a two-hour offset.
    Clock::SetManual(DateTime(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 4));
}

TEST(ServicesClock, UseSystemAndResetReturnToTheSystemClock) {
    // Tick 0 lies far before 2020, so a later reading above the constant can't come from the
    // manual setting.
    Clock::SetManualTicks(0);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    EXPECT_GT(Clock::UtcNowTicks(), kYear2020Ticks);

    Clock::SetManualTicks(0);
    RuntimeRegistry::ResetAll();
    EXPECT_FALSE(Clock::IsManual());
    EXPECT_GT(Clock::UtcNowTicks(), kYear2020Ticks);
}

}  // namespace
}  // namespace airport::engine
