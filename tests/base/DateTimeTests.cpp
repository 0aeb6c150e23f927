/*
 * Checks calendar arithmetic, Unix time conversion and UTC offsets by comparing results with fixed
 * literal dates, tick counts and strings. Larger groups of inputs sit in local case tables that a
 * loop walks, while boundary and failure cases are asserted one at a time. DateTime equality
 * ignores the kind, so the tests assert Kind() separately wherever it matters. The local UTC
 * offset is state shared by the whole process: two tests set it and neither restores it, so the
 * others rely on it being put back to UTC between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/DateTime.h"
#include "base/DateTimeOffset.h"
#include "base/TimeZoneInfo.h"

namespace airport {
namespace {

TEST(DateTimeTest, PartsOfEdgeAndLeapDates) {
    struct Case {
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // The rows pin both ends of the calendar and the leap rules. Day 60 appears twice: 2024-02-29
    // is 31 + 29, while 1900-03-01 is 31 + 28 + 1 because 1900 is not a leap year.
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime::MaxValue, 9999, 12, 31, 365, DayOfWeek::Friday},
        {DateTime(2024, 2, 29), 2024, 2, 29, 60, DayOfWeek::Thursday},
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, DayOfWeek::Sunday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},
        {DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {DateTime(2023, 12, 31), 2023, 12, 31, 365, DayOfWeek::Sunday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
    }
    const DateTime max = DateTime::MaxValue;
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
    EXPECT_EQ(max.Millisecond(), 999);
    // The last valid tick is one less than 3,652,059 days of 864,000,000,000 ticks, so MaxValue is
    // the final 100 ns of year 9999 and not its last whole second.
    EXPECT_EQ(max.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTimeTest, ConstructionValidatesEveryField) {
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // A century year is a leap year only when divisible by 400, so 1900 rejects February 29 while
    // 2000 counts as leap below.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The braced int64_t selects the constructor that takes raw ticks, whose valid range is 0 to
    // MaxTicks inclusive.
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 0), std::out_of_range);
}

TEST(DateTimeTest, KindIsKeptButIgnoredByComparison) {
    const DateTime utc(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    // SpecifyKind relabels the same clock reading without shifting it, which is why the two values
    // still compare equal although one is Utc and the other Local.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Date(), DateTime(2024, 5, 6));
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.TimeOfDay(), TimeSpan(7, 8, 9));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime::Compare(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), 1);
    // Ticks and kind must share eight bytes. MaxTicks is below 2^62, which leaves the top two bits
    // of a 64-bit word free; adding a separate field would break this.
    EXPECT_EQ(sizeof(DateTime), 8u);
}

TEST(DateTimeTest, DoubleAddsRoundToTheMillisecondHalfAwayFromZero) {
    const DateTime start(2024, 1, 1);
    struct Case {
        // A pointer to member lets one table drive the different Add methods, which all take a
        // double and return a new DateTime.
        DateTime (DateTime::*add)(double) const;
        double amount;
        int64_t expectedTicks;
    };
    // Expected values are in ticks, 10,000 to the millisecond. For example, 0.0005 s is 0.5 ms,
    // which rounds to 1 ms or 10,000 ticks, and -1.5 ms rounds away from zero to -2 ms or -20,000
    // ticks.
    const Case cases[] = {
        {&DateTime::AddSeconds, 0.0005, 10'000},
        {&DateTime::AddSeconds, 0.0004, 0},
        {&DateTime::AddSeconds, -0.0005, -10'000},
        {&DateTime::AddSeconds, 1.5, 15'000'000},
        {&DateTime::AddMilliseconds, 0.5, 10'000},
        {&DateTime::AddMilliseconds, 0.49, 0},
        {&DateTime::AddMilliseconds, -1.5, -20'000},
        {&DateTime::AddMinutes, 1.0 / 60000 / 2, 10'000},
        {&DateTime::AddHours, 1.5, 54'000'000'000},
        {&DateTime::AddDays, 0.5, 432'000'000'000},
        {&DateTime::AddDays, -1, -864'000'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(((start.*c.add)(c.amount) - start).Ticks(), c.expectedTicks) << c.amount;
    // AddTicks takes a whole tick count and skips the millisecond rounding, so a single tick
    // survives.
    EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);
}

TEST(DateTimeTest, AddMonthsAndYearsClampTheDay) {
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    // The day is clamped to the length of the target month: March 31 minus one month lands on
    // February 29 in a leap year.
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(1), DateTime(2025, 1, 15));
    // Going back 13 months from January 2024 crosses two year boundaries, so the month index has
    // to borrow correctly for negative totals.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29, 10, 0, 0).AddYears(4), DateTime(2028, 2, 29, 10, 0, 0));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120001), std::out_of_range);
    // 2024 - 2024 gives year 0, one below the first valid year.
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(-2024), std::out_of_range);
}

TEST(DateTimeTest, OutOfRangeArithmeticThrows) {
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddDays(1), std::out_of_range);
    // NaN compares false with everything, so a check that only asks whether the value is too small
    // or too large would let it through. Converting NaN or 1e300 to a 64-bit integer is undefined,
    // so the range test has to come before the cast.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1e300), std::out_of_range);
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
    // The span is two days because 2024 has a February 29 between the two dates.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(2, 0, 0, 0));
}

TEST(DateTimeTest, UniversalAndLocalThroughTheProcessZone) {
    const DateTime clock(2024, 6, 1, 12, 0, 0);
    // UTC by default: conversions only change the kind.
    EXPECT_EQ(clock.ToUniversalTime(), clock);
    EXPECT_EQ(clock.ToUniversalTime().Kind(), DateTimeKind::Utc);

    // From here on local time is two hours ahead of UTC, so going to local adds two hours and
    // going to UTC subtracts them.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const DateTime utc = DateTime::SpecifyKind(clock, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(clock, DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified counts as local going to UTC and as UTC going to local.
    EXPECT_EQ(clock.ToUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(clock.ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
    // Past the calendar's ends the result is clamped.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    // Local MinValue less two hours would fall before year 1. Conversions saturate here, unlike
    // the Add methods and operators, which throw.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);

    // An offset must be whole minutes, which 30 seconds is not, and 15 hours is beyond the
    // accepted range. The check after these two shows that a rejected call leaves the earlier
    // offset in force.
    EXPECT_THROW(TimeZoneInfo::SetLocalUtcOffset(TimeSpan(0, 0, 30)), std::invalid_argument);
    EXPECT_THROW(TimeZoneInfo::SetLocalUtcOffset(TimeSpan(15, 0, 0)), std::invalid_argument);
    EXPECT_EQ(TimeZoneInfo::LocalUtcOffset(), TimeSpan(2, 0, 0));
}

// Only meaningful when run after the test above, which is the default definition order. Run alone
// through a filter, it sees just the initial UTC offset and says nothing about the reset.
TEST(DateTimeTest, LocalZoneIsResetBetweenTests) {
    // Runs after the test above changed the zone: the runtime reset put UTC back.
    EXPECT_EQ(TimeZoneInfo::LocalUtcOffset(), TimeSpan::Zero);
}

TEST(DateTimeOffsetTest, UnixConversionsBothWays) {
    struct Case {
        int64_t seconds;
        DateTime utc;
    };
    // The last two rows are the first and last whole seconds of the calendar. In the 1,700,000,000
    // row, 19,675 full days leave 80,000 seconds, which is 22:13:20.
    const Case cases[] = {
        {0, DateTime(1970, 1, 1)},
        {1, DateTime(1970, 1, 1, 0, 0, 1)},
        {-1, DateTime(1969, 12, 31, 23, 59, 59)},
        {1'700'000'000, DateTime(2023, 11, 14, 22, 13, 20)},
        {-62'135'596'800, DateTime::MinValue},
        {253'402'300'799, DateTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        const DateTimeOffset value = DateTimeOffset::FromUnixTimeSeconds(c.seconds);
        EXPECT_EQ(value.UtcDateTime(), c.utc) << c.seconds;
        EXPECT_EQ(value.UtcDateTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(value.Offset(), TimeSpan::Zero);
        EXPECT_EQ(value.ToUnixTimeSeconds(), c.seconds);
        EXPECT_EQ(value.ToUnixTimeMilliseconds(), c.seconds * 1000);
        EXPECT_EQ(DateTimeOffset(DateTime::SpecifyKind(c.utc, DateTimeKind::Utc)).ToUnixTimeSeconds(), c.seconds);
    }
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).UtcDateTime(), DateTime(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1'500).ToUnixTimeSeconds(), 1);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
    // Milliseconds must be range-checked before being scaled to ticks. INT64_MAX times 10,000
    // wraps to -10,000 in 64 bits, which would pass as a valid time one millisecond before the
    // epoch.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);
    EXPECT_EQ(DateTimeOffset::UnixEpoch.UtcDateTime(), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

// Sub-second times before the epoch floor toward negative infinity.
TEST(DateTimeOffsetTest, UnixTimeFloorsBeforeTheEpoch) {
    // One tick before the epoch separates flooring from integer division, which truncates toward
    // zero and would give 0 instead of -1.
    const DateTimeOffset justBefore(DateTime::UnixEpochTicks - 1, TimeSpan::Zero);
    EXPECT_EQ(justBefore.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(justBefore.ToUnixTimeMilliseconds(), -1);
    const DateTimeOffset halfAfter(DateTime::UnixEpochTicks + 5'000'000, TimeSpan::Zero);
    EXPECT_EQ(halfAfter.ToUnixTimeSeconds(), 0);
    EXPECT_EQ(halfAfter.ToUnixTimeMilliseconds(), 500);
}

TEST(DateTimeOffsetTest, OffsetsAndValidation) {
    const DateTimeOffset paris(DateTime(2024, 6, 1, 14, 0, 0), TimeSpan(2, 0, 0));
    EXPECT_EQ(paris.UtcDateTime(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(paris.DateTime(), DateTime(2024, 6, 1, 14, 0, 0));
    EXPECT_EQ(paris.DateTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(paris.ToUniversalTime().DateTime(), DateTime(2024, 6, 1, 12, 0, 0));
    // Equality compares the instant, so 14:00 at +02:00 equals 12:00 at zero offset. EqualsExact
    // also requires the offsets to match.
    EXPECT_EQ(paris, DateTimeOffset(DateTime(2024, 6, 1, 12, 0, 0), TimeSpan::Zero));
    EXPECT_FALSE(paris.EqualsExact(paris.ToUniversalTime()));
    EXPECT_EQ(paris.ToString(), "06/01/2024 14:00:00 +02:00");
    EXPECT_EQ(paris.ToString("o"), "2024-06-01T14:00:00.0000000+02:00");
    // The "u" format converts to UTC before printing, hence 12:00 and the Z, whereas "o" keeps the
    // clock time and its offset.
    EXPECT_EQ(paris.ToString("u"), "2024-06-01 12:00:00Z");
    EXPECT_EQ((paris + TimeSpan(1, 0, 0)).DateTime(), DateTime(2024, 6, 1, 15, 0, 0));
    EXPECT_EQ(paris - paris.ToUniversalTime(), TimeSpan::Zero);
    // A Utc date paired with a non-zero offset contradicts itself and is refused as an invalid
    // argument.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan(1, 0, 0)), std::invalid_argument);
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan(0, 0, 1)), std::invalid_argument);
    // The clock time is valid, but its UTC instant would be an hour before year 1, so the range
    // check covers the instant too.
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue, TimeSpan(1, 0, 0)), std::out_of_range);
    // Both parts carry the minus sign: -5 hours and -30 minutes make -05:30. Midnight UTC on
    // January 1 therefore reads 18:30 on December 31 locally.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1)).Offset(), TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1, DateTimeKind::Utc)).LocalDateTime(), DateTime(2023, 12, 31, 18, 30, 0));
}

}  // namespace
}  // namespace airport
