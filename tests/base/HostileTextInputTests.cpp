#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/FormatException.h"
#include "base/TimeSpan.h"

namespace airport {
namespace {

// Component constructors must reject totals past the tick range instead of overflowing
// (the arithmetic was unchecked signed multiplication).
TEST(TimeSpanInputTest, ComponentConstructorsRejectOutOfRangeTotals) {
    EXPECT_THROW(TimeSpan(INT_MAX, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MIN, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MAX, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MIN, 0, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(10675199, 2, 48, 5, 478), std::out_of_range);  // 1 ms past MaxValue
    // The largest whole spans still fit, and mixed signs are summed first.
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477).Ticks(), INT64_MAX / TimeSpan::TicksPerMillisecond * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan(-10675199, -2, -48, -5, -477).Ticks(), -(INT64_MAX / TimeSpan::TicksPerMillisecond) * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan(256204778, 48, 5).Ticks(), 922337203685 * TimeSpan::TicksPerSecond);
    EXPECT_THROW(TimeSpan(256204778, 48, 6), std::out_of_range);
    EXPECT_EQ(TimeSpan(1, -30, 0).Ticks(), 30 * TimeSpan::TicksPerMinute);
}

// The Try* parsers promise none on failure; a malformed pattern must not escape as an exception.
TEST(DateTimeParseInputTest, TryParseExactGivesNoneForMalformedPatterns) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    for (const char* format : {"yyyy'", "yyyy\"MM", "'abc\\"}) {
        SCOPED_TRACE(format);
        std::optional<DateTime> result;
        EXPECT_NO_THROW(result = DateTime::TryParseExact("2020", format, inv));
        EXPECT_FALSE(result.has_value());
        EXPECT_THROW(DateTime::ParseExact("2020", format, inv), FormatException);
    }
}

// Long numeric tokens read many digits: too many must fail cleanly, never wrap into a valid year.
TEST(DateTimeParseInputTest, LongNumericTokensDoNotOverflow) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    EXPECT_FALSE(DateTime::TryParseExact("000004294969296", "yyyyyyyyyyyyyyy", inv).has_value());  // 2^32 + 2000
    EXPECT_FALSE(DateTime::TryParseExact("99999999999999999999", "yyyyyyyyyyyyyyyyyyyy", inv).has_value());
    const auto padded = DateTime::TryParseExact("0000002024", "yyyyyyyyyy", inv);
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ(padded->Year(), 2024);
}

}  // namespace
}  // namespace airport
