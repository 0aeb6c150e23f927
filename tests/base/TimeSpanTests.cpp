/*
 * Covers the text forms, parsing and arithmetic of TimeSpan, which counts ticks of 100 nanoseconds
 * in a signed 64-bit range. Formatting and parsing are tied together by a round trip: text from
 * the standard formats must parse back to the same ticks. Failures are kept apart by type:
 * malformed text or formats raise FormatException, results or components out of range
 * std::overflow_error, and NaN operands std::invalid_argument. Several tests share kSpan, a
 * constant whose parts all differ, so mixed-up components are noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/FormatException.h"
#include "base/TimeSpan.h"

namespace airport {
namespace {

// The number of constructor arguments sets their meaning: one is ticks, three are hours, minutes
// and seconds, four put days in front, and five add milliseconds at the end.
const TimeSpan kSpan(1, 2, 3, 4, 5);  // 1.02:03:04.005

TEST(TimeSpanTest, StandardFormats) {
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    // "c" leaves out days and fraction when they are zero, but otherwise writes seven fraction
    // digits. "g" also omits zero days and cuts trailing zeros, so 5 ms is .005. "G" writes days
    // and all seven digits even for zero. MinValue is one tick larger in magnitude than MaxValue,
    // so its digits can't be obtained by simply negating the 64-bit count.
    const Case cases[] = {
        {kSpan, "", "1.02:03:04.0050000"},
        {kSpan, "c", "1.02:03:04.0050000"},
        {kSpan, "t", "1.02:03:04.0050000"},
        {kSpan, "g", "1:2:03:04.005"},
        {kSpan, "G", "1:02:03:04.0050000"},
        {-kSpan, "c", "-1.02:03:04.0050000"},
        {-kSpan, "g", "-1:2:03:04.005"},
        {-kSpan, "G", "-1:02:03:04.0050000"},
        {TimeSpan(0, 0, 5), "c", "00:00:05"},
        {TimeSpan(0, 0, 5), "g", "0:00:05"},
        {TimeSpan(0, 0, 5), "G", "0:00:00:05.0000000"},
        {TimeSpan::Zero, "c", "00:00:00"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan(1), "g", "0:00:00.0000001"},
        {TimeSpan(25, 0, 0), "c", "1.01:00:00"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format << " " << c.value.Ticks();
    EXPECT_EQ(kSpan.ToString(), "1.02:03:04.0050000");
    // The culture's decimal separator applies to "g" but not to "c", whose text is the same in all
    // cultures.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("g", CultureInfo::GetCultureInfo("fr-FR")), "0:00:01,5");
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("c", CultureInfo::GetCultureInfo("fr-FR")), "00:00:01.5000000");
}

TEST(TimeSpanTest, CustomFormats) {
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    // Lower-case f keeps trailing zeros and F drops them: for .005, "FF" looks at the digits 00
    // and writes nothing. Digits beyond the requested count are cut, not rounded. A single
    // specifier needs the % prefix, since a lone letter is looked up as a standard format.
    const Case cases[] = {
        {kSpan, "dd'd'hh'h'mm'm'ss", "01d02h03m04"},
        {kSpan, "hh\\:mm\\:ss", "02:03:04"},
        {kSpan, "d\\.hh\\:mm\\:ss\\.fff", "1.02:03:04.005"},
        {kSpan, "%d", "1"},
        {kSpan, "%h", "2"},
        {kSpan, "ddd", "001"},
        {kSpan, "dddddddd", "00000001"},
        {kSpan, "h' 'm\\ s", "2 3 4"},
        {kSpan, "fff", "005"},
        {kSpan, "fffffff", "0050000"},
        {kSpan, "FFF", "005"},
        {kSpan, "FF", ""},
        {kSpan, "\"days\"d", "days1"},
        // A custom text of a negative span has no sign, unless the format writes one.
        {-kSpan, "hh\\:mm\\:ss", "02:03:04"},
        {-kSpan, "\\-hh\\:mm", "-02:03"},
        {TimeSpan::MinValue, "%d", "10675199"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    // The long runs are one over the limit: two for h, m and s, eight for d, seven for f and F.
    // Separators such as ':' or a space must be escaped or quoted, and an open quote or a trailing
    // backslash is an error.
    for (const char* bad : {"hhh", "mmm", "sss", "ddddddddd", "ffffffff", "FFFFFFFF", "x", "d", "hh:mm", "hh.mm", "h m", "'open",
                            "hh\\", "%", "%%"})
        EXPECT_THROW(kSpan.ToString(bad), FormatException) << bad;
}

TEST(TimeSpanTest, ParseForms) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    // The number of parts decides how they are read: a lone number is days, two parts are hours
    // and minutes, and four colon-separated parts start with days. A fraction is filled up on the
    // right to seven digits, so .5 is 5,000,000 ticks or 500 ms.
    const Case cases[] = {
        {"1.02:03:04.005", kSpan},
        {"1.02:03:04.0050000", kSpan},
        {"02:03", TimeSpan(2, 3, 0)},
        {"2:3", TimeSpan(2, 3, 0)},
        {"02:03:04", TimeSpan(2, 3, 4)},
        {"-00:00:01", TimeSpan(0, 0, -1)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"1.02:03", TimeSpan(1, 2, 3, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"1:02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {"  12:00:00  ", TimeSpan(12, 0, 0)},
        {"00:00:00.1234567", TimeSpan(1'234'567)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected) << c.text;
        // TryParse returns an optional, and an empty one never equals a value, so a failed parse
        // fails here too.
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(TimeSpan::Parse("0:00:01,5", CultureInfo::GetCultureInfo("fr-FR")), TimeSpan::FromSeconds(1.5));
    // MinValue and the single tick are the hard cases: the first needs the full negative range,
    // the second all seven fraction digits.
    for (const TimeSpan value : {kSpan, -kSpan, TimeSpan::MaxValue, TimeSpan::MinValue, TimeSpan(1)}) {
        EXPECT_EQ(TimeSpan::Parse(value.ToString()), value);
        EXPECT_EQ(TimeSpan::Parse(value.ToString("g")), value);
        EXPECT_EQ(TimeSpan::Parse(value.ToString("G")), value);
    }
}

TEST(TimeSpanTest, ParseFailures) {
    for (const char* bad : {"", "   ", "abc", "1:2:3:4:5", "1.2.3", "1:", ":1", "1::2", "--1", "1:02:03x", "1 2"}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(TimeSpan::Parse(bad), FormatException) << bad;
    }
    // Components out of range are overflows, not format errors.
    for (const char* big : {"10:60", "24:00", "00:00:60", "00:00:00.12345678", "10675200", "10675199.02:48:05.4775808"}) {
        EXPECT_FALSE(TimeSpan::TryParse(big).has_value()) << big;
        EXPECT_THROW(TimeSpan::Parse(big), std::overflow_error) << big;
    }
}

// Ties go to the even tick: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
TEST(TimeSpanTest, MultiplyAndDivideRoundTicksHalfToEven) {
    EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
    EXPECT_EQ((TimeSpan(7) * 0.5).Ticks(), 4);
    EXPECT_EQ((0.5 * TimeSpan(-5)).Ticks(), -2);
    EXPECT_EQ((TimeSpan(5) / 2.0).Ticks(), 2);
    EXPECT_EQ((TimeSpan(3) / 2.0).Ticks(), 2);
    EXPECT_EQ(TimeSpan(0, 1, 0) * 1.5, TimeSpan(0, 1, 30));
    // Dividing by another TimeSpan gives a plain ratio, not a span.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30) / TimeSpan(0, 1, 0), 1.5);
    // Dividing by zero yields infinity in floating point, which is then reported as a result out
    // of range; NaN is caught as a bad argument instead.
    EXPECT_THROW(TimeSpan(5) / 0.0, std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, std::overflow_error);
    EXPECT_THROW(TimeSpan(5) * std::numeric_limits<double>::quiet_NaN(), std::invalid_argument);
    EXPECT_THROW(TimeSpan(5) / std::numeric_limits<double>::quiet_NaN(), std::invalid_argument);
}

TEST(TimeSpanTest, CheckedArithmeticAndCompare) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The negative range reaches one tick further than the positive one, so MinValue has no
    // counterpart, and Duration fails for the same reason.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_EQ((-kSpan).Duration(), kSpan);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan(1), TimeSpan(2)), -1);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan(2), TimeSpan(2)), 0);
    EXPECT_EQ(TimeSpan(3).CompareTo(TimeSpan(2)), 1);
    // Evaluated at compile time, so the constructor, + and == must stay constexpr. The constructor
    // accepts 90 minutes and carries them over, unlike Parse, which refuses "10:60".
    static_assert(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0) == TimeSpan(0, 90, 0));
}

TEST(TimeSpanTest, FromUnitsRoundToTheMillisecond) {
    // 0.0005 s is half a millisecond and goes away from zero to 1 ms, on the negative side too.
    // This differs from multiplication, where half a tick goes to the even neighbour.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005), TimeSpan(0, 0, 0, 0, 1));
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005), TimeSpan(0, 0, 0, 0, -1));
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

}  // namespace
}  // namespace airport
