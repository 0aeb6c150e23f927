/*
 * Checks how binary floating-point values become decimals, and what rounding, narrowing, comparing
 * and printing then do with them. ToDecimal7 and ToDecimal15 first round to 7 or 15 significant
 * digits, and the later steps work on that rounded value, not on the exact binary one. Most
 * results are compared as text, because ToString shows the scale, which equality ignores.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/Decimal.h"

namespace airport {
namespace {

TEST(DecimalTest, FromSingleKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // The smallest step is 28 decimal places, so 1e-28f survives while 1e-30f becomes zero without
    // an error. Too small is not a failure; too large is.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {1.0f, "1"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {1.005f, "1.005"},          // stored as 1.00499999523..., rounded at 7 digits
        {0.49999997f, "0.5"},
        {123456789.0f, "123456800"},  // the float is 123456792
        {1e20f, "100000000000000000000"},
        {0.000001f, "0.000001"},
        {1e-28f, "0.0000000000000000000000000001"},
        {1e-30f, "0"},
        {0.0f, "0"},
        {-0.0f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToDecimal7(c.value).ToString(), c.expected) << c.value;
    EXPECT_EQ(ToDecimal7(0.1f), Decimal::FromParts(1, 0, false, 1));  // (decimal)0.1f == 0.1m
}

TEST(DecimalTest, FromDoubleKeepsFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    // 0.1 + 0.2 is 0.30000000000000004 as a double; the stray 4 is the 17th digit and drops out.
    // The last case keeps 15 digits of a 29-digit number and fills the rest with zeros.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {2.675, "2.675"},
        {1e15, "1000000000000000"},
        {123456789.123456789, "123456789.123457"},
        {-1.5, "-1.5"},
        {1e-20, "0.00000000000000000001"},
        {79228162514264337593543950335.0 / 2, "39614081257132200000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToDecimal15(c.value).ToString(), c.expected) << c.value;
}

TEST(DecimalTest, OutOfRangeConversionsThrow) {
    // The largest decimal is about 7.9e28, so 1e30f fails with either sign, as do values that are
    // no number at all.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, -1e30f})
        EXPECT_THROW(ToDecimal7(bad), std::overflow_error) << bad;
    EXPECT_THROW(ToDecimal15(1e29), std::overflow_error);
    EXPECT_THROW(ToDecimal15(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    // A scale above 28 is a bad argument, not an overflow, hence the other exception type.
    EXPECT_THROW(Decimal::FromParts(1, 0, false, 29), std::out_of_range);
}

// ReallyRoundToInt: through the 7-digit decimal, then halves away from zero.
TEST(DecimalTest, RoundingAndIntegerConversion) {
    struct Case {
        float value;
        int32_t toEven, awayFromZero;
    };
    // 0.49999997f becomes 0.5 at 7 digits and only then rounds, so away from zero gives 1 although
    // the float is below one half. 16777216 has 8 digits and is already 16777220 before Round sees
    // it.
    const Case cases[] = {
        {2.5f, 2, 3},  {-2.5f, -2, -3}, {3.5f, 4, 4}, {0.49999997f, 0, 1},
        {1.4f, 1, 1},  {-1.6f, -2, -2}, {0.0f, 0, 0}, {16777216.0f, 16777220, 16777220},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDecimal7(c.value).Round(0).ToInt32(), c.toEven) << c.value;
        EXPECT_EQ(ToDecimal7(c.value).Round(0, MidpointRounding::AwayFromZero).ToInt32(), c.awayFromZero) << c.value;
    }
    EXPECT_EQ(ToDecimal15(2.345).Round(2).ToString(), "2.34");
    EXPECT_EQ(ToDecimal15(2.345).Round(2, MidpointRounding::AwayFromZero).ToString(), "2.35");
    // ToInt64 cuts the fraction off towards zero; rounding has to be asked for with Round first.
    EXPECT_EQ(ToDecimal15(-7.9).ToInt64(), -7);
    EXPECT_THROW(ToDecimal15(1e20).ToInt64(), std::overflow_error);
    // 3e9 would fit 64 bits but is past the 32-bit maximum of 2147483647.
    EXPECT_THROW(ToDecimal15(3e9).ToInt32(), std::overflow_error);
}

TEST(DecimalTest, TextComparisonAndBackToDouble) {
    const Decimal tenth(Decimal::FromParts(10, 0, false, 2));  // 0.10m
    EXPECT_EQ(tenth.ToString(), "0.10");
    // Equality compares the numbers: 10 at scale 2 equals 1 at scale 1, though they print
    // differently.
    EXPECT_EQ(tenth, ToDecimal7(0.1f));
    EXPECT_LT(ToDecimal7(0.1f), ToDecimal7(0.2f));
    EXPECT_LT(ToDecimal7(-0.2f), ToDecimal7(-0.1f));
    EXPECT_GT(Decimal(2), ToDecimal15(1.999999));
    EXPECT_EQ(Decimal::FromParts(0, 0, true, 3), Decimal(0));
    EXPECT_EQ(Decimal::FromParts(5, 0, true, 3).ToString(), "-0.005");
    EXPECT_EQ(Decimal(-12).ToString(), "-12");
    // Going through 7 digits gives the double nearest to 0.1; widening the float directly would
    // give 0.10000000149011612.
    EXPECT_EQ(ToDecimal7(0.1f).ToDouble(), 0.1);
    EXPECT_EQ(ToDecimal7(1.0f / 3).ToDouble(), 0.3333333);
    EXPECT_EQ(ToDecimal15(-2.675).ToDouble(), -2.675);
    // With all 96 bits set, the low 64 and the high 32, this is the largest decimal.
    EXPECT_EQ(Decimal::FromParts(UINT64_MAX, UINT32_MAX, false, 0).ToString(), "79228162514264337593543950335");
    EXPECT_EQ(tenth.ToString("F3"), "0.100");
    EXPECT_EQ(ToDecimal15(1234.5).ToString("N1", CultureInfo::GetCultureInfo("de-DE")), "1.234,5");
    // Formatting rounds halves away from zero, unlike Round(0), which gives 2 for 2.5.
    EXPECT_EQ(ToDecimal15(2.5).ToString("F0"), "3");
    EXPECT_EQ(Decimal::FromParts(1, 0, true, 3).ToString("F2"), "0.00");  // decimals have no "-0"
}

}  // namespace
}  // namespace airport
