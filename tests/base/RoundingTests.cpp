/*
 * Pins down the numeric results of Rounding for double and float input: rounding by mode, rounding
 * to digits, casting and converting to integers. Tables hold the expected values and EXPECT_EQ
 * compares them without a tolerance, so a result one bit off fails. Bad input splits the integer
 * functions in two groups: the casts return the smallest value of the target type, while
 * ConvertToInt32, ConvertToInt64 and RoundToInt64 throw std::overflow_error. The tests share no
 * state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Rounding.h"

namespace airport {
namespace {

TEST(RoundingTest, HalfToEvenAgainstHalfAwayFromZero) {
    struct Case {
        double value, toEven, awayFromZero;
    };
    // Two rows catch an implementation that adds 0.5 and takes the floor. 0.49999999999999994 +
    // 0.5 is rounded up to 1.0 in double, which would give 1 instead of 0. 4503599627370497 is
    // 2^52 + 1, where doubles are 1 apart, so adding 0.5 would end on 4503599627370498.
    const Case cases[] = {
        {0.5, 0, 1},       {1.5, 2, 2},      {2.5, 2, 3},      {3.5, 4, 4},
        {-0.5, -0.0, -1},  {-1.5, -2, -2},   {-2.5, -2, -3},   {2.4, 2, 2},
        {2.6, 3, 3},       {-2.6, -3, -3},   {0.49999999999999994, 0, 0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300, 1e300},
        {40.5, 40, 41},    {39.9, 40, 40},
    };
    for (const auto& c : cases) {
        // The call without a mode has to agree with ToEven, so changing the default breaks this
        // line even if both modes still work.
        EXPECT_EQ(Rounding::Round(c.value), c.toEven) << c.value;
        EXPECT_EQ(Rounding::Round(c.value, MidpointRounding::ToEven), c.toEven) << c.value;
        EXPECT_EQ(Rounding::Round(c.value, MidpointRounding::AwayFromZero), c.awayFromZero) << c.value;
    }
    // -0.0 == 0.0 holds, so the -0.5 row above can't tell the two zeros apart; only the sign bit
    // does.
    EXPECT_TRUE(std::signbit(Rounding::Round(-0.4)));  // -0.4 gives -0, as the hardware does
    // NaN is unequal to itself, so it can't be a row in the table.
    EXPECT_TRUE(std::isnan(Rounding::Round(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(Rounding::Round(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(RoundingTest, OtherMidpointModes) {
    EXPECT_EQ(Rounding::Round(2.7, MidpointRounding::ToZero), 2);
    EXPECT_EQ(Rounding::Round(-2.7, MidpointRounding::ToZero), -2);
    // The directed modes ignore how large the fraction is: -2.1 goes down to -3, where rounding to
    // nearest would give -2.
    EXPECT_EQ(Rounding::Round(-2.1, MidpointRounding::ToNegativeInfinity), -3);
    EXPECT_EQ(Rounding::Round(2.1, MidpointRounding::ToPositiveInfinity), 3);
    // A value that was cast into the enumeration must be refused rather than treated as a default
    // mode.
    EXPECT_THROW(Rounding::Round(1.0, static_cast<MidpointRounding>(9)), std::invalid_argument);
}

// Math.Round(value, digits) scales in double precision first, so the product's rounding counts.
TEST(RoundingTest, RoundToDigitsUsesDotNetScaling) {
    struct Case {
        double value;
        int digits;
        double toEven, awayFromZero;
    };
    // The two result columns differ only where the scaled product is an exact tie between an even
    // lower and an odd upper neighbour: 0.125 * 100 is 12.5, giving 12 or 13. 2.345 * 100 comes
    // out slightly above 234.5, so both modes give 2.35 although the decimal text looks like a
    // tie. In the last row the 0.5 is lost in the literal sum already, because doubles near 1e17
    // are 16 apart.
    const Case cases[] = {
        {2.675, 2, 2.68, 2.68},        // 2.675 * 100 == 267.5 exactly
        {1.005, 2, 1.0, 1.0},          // 1.005 * 100 == 100.49999999999999
        {0.125, 2, 0.12, 0.13},
        {1.15, 1, 1.2, 1.2},
        {2.345, 2, 2.35, 2.35},
        {0.285, 2, 0.28, 0.28},
        {1.255, 2, 1.25, 1.25},
        {-2.675, 2, -2.68, -2.68},
        {123.456789, 4, 123.4568, 123.4568},
        {2.5, 0, 2, 3},
        {1e17 + 0.5, 2, 1e17, 1e17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rounding::Round(c.value, c.digits), c.toEven) << c.value << " " << c.digits;
        EXPECT_EQ(Rounding::Round(c.value, c.digits, MidpointRounding::AwayFromZero), c.awayFromZero) << c.value;
    }
    // A digit count out of range is an error and isn't clamped to the nearest usable one.
    EXPECT_THROW(Rounding::Round(1.0, 16), std::out_of_range);
    EXPECT_THROW(Rounding::Round(1.0, -1), std::out_of_range);
}

TEST(RoundingTest, CastsTruncateAndDefineNaNAndOverflow) {
    struct Case {
        double value;
        int32_t expected;
    };
    // The fraction is dropped before the range matters: 2147483647.9 still fits as 2147483647,
    // while 2147483648.0 doesn't. INT32_MIN is both a real result (-2147483648.9) and the answer
    // for NaN and overflow, so a caller can't tell these apart from the return value.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.99999, 0},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {-2147483648.9, INT32_MIN},
        {2147483648.0, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {3e9, INT32_MIN},
        {-3e9, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MIN},
        {-std::numeric_limits<double>::infinity(), INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(Rounding::CastToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(Rounding::CastToInt32(static_cast<double>(2.5f)), 2);
    // -9.9e18 is below -2^63 and gets the overflow answer; -2^63 itself, two lines down, is in
    // range and gives the same number.
    EXPECT_EQ(Rounding::CastToInt64(-9.9e18), INT64_MIN);
    EXPECT_EQ(Rounding::CastToInt64(9223372036854775807.0), INT64_MIN);  // that double is 2^63
    EXPECT_EQ(Rounding::CastToInt64(-9223372036854775808.0), INT64_MIN);
    // Doubles near 1e18 are 128 apart, so the added 0.5 vanishes before the cast.
    EXPECT_EQ(Rounding::CastToInt64(1e18 + 0.5), 1'000'000'000'000'000'000);
    EXPECT_EQ(Rounding::CastToInt64(std::numeric_limits<double>::quiet_NaN()), INT64_MIN);
}

// Unlike the casts, these functions round first and check the range of the rounded value, which
// decides the inputs near the limits.
TEST(RoundingTest, ConvertRoundsHalfToEvenAndChecksRange) {
    EXPECT_EQ(Rounding::ConvertToInt32(2.5), 2);
    EXPECT_EQ(Rounding::ConvertToInt32(3.5), 4);
    EXPECT_EQ(Rounding::ConvertToInt32(-2.5), -2);
    EXPECT_EQ(Rounding::ConvertToInt32(2.51), 3);
    EXPECT_EQ(Rounding::ConvertToInt32(2147483647.4), INT32_MAX);
    // The tie between -2147483648 and -2147483649 goes to the even one, which is still in range.
    EXPECT_EQ(Rounding::ConvertToInt32(-2147483648.5), INT32_MIN);
    // This tie goes to the even 2147483648, one more than INT32_MAX, whereas 2147483647.4 above
    // rounds down and fits.
    EXPECT_THROW(Rounding::ConvertToInt32(2147483647.5), std::overflow_error);
    EXPECT_THROW(Rounding::ConvertToInt32(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_EQ(Rounding::ConvertToInt64(-1.5), -2);
    EXPECT_THROW(Rounding::ConvertToInt64(1e19), std::overflow_error);
    EXPECT_EQ(Rounding::RoundToInt32(2.5, MidpointRounding::AwayFromZero), 3);
    EXPECT_EQ(Rounding::RoundToInt32(-2.5, MidpointRounding::AwayFromZero), -3);
}

// The negative inputs matter most: Truncate agrees with Ceiling at -1.5 and with Floor at 1.5, so
// swapping two of them shows up on one side of zero.
TEST(RoundingTest, FloorCeilingTruncate) {
    EXPECT_EQ(Rounding::Floor(-1.5), -2);
    EXPECT_EQ(Rounding::Ceiling(-1.5), -1);
    EXPECT_EQ(Rounding::Truncate(-1.5), -1);
    EXPECT_EQ(Rounding::Floor(1.5), 1);
    EXPECT_EQ(Rounding::Ceiling(1.5), 2);
    EXPECT_EQ(Rounding::Truncate(1.5), 1);
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

TEST(RoundingTest, SingleFormsRoundHalvesToEvenAndTruncateWithoutLeavingFloat) {
    struct Case {
        float value, rounded, truncated;
    };
    // 2.4999998f is the float just below 2.5 and must not be taken for a tie. 16777216 is 2^24,
    // from where floats have no fraction left, so it must come back unchanged.
    const Case cases[] = {
        {31.5f, 32, 31},  {32.5f, 32, 32},  {-2.5f, -2, -2},  {0.5f, 0, 0},       {2.4999998f, 2, 2},
        {2.7f, 3, 2},     {-2.7f, -3, -2},  {16777216.0f, 16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rounding::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Rounding::Truncate(c.value), c.truncated) << c.value;
        EXPECT_EQ(Rounding::RoundToInt64(c.value), static_cast<int64_t>(c.rounded)) << c.value;
        EXPECT_EQ(Rounding::CastToInt64(c.value), static_cast<int64_t>(c.truncated)) << c.value;
    }
    EXPECT_TRUE(std::isnan(Rounding::Round(std::numeric_limits<float>::quiet_NaN())));
    // The float overloads keep the same split as the double ones: the cast answers NaN with
    // INT64_MIN, and the rounding conversion throws for infinity.
    EXPECT_EQ(Rounding::CastToInt64(std::numeric_limits<float>::quiet_NaN()), INT64_MIN);
    EXPECT_THROW(Rounding::RoundToInt64(std::numeric_limits<float>::infinity()), std::overflow_error);
}

TEST(RoundingTest, ADurationProductComputedInFloatRoundsAsTheFloatIt_Is) {
    // A duration times a float factor, rounded to whole seconds: the float product decides. 110 ×
    // 1.05f is just below 115.5 in float (115, where the double product 115.5000... gives 116);
    // 70 × 1.05f is 73.5 exactly and goes to the even 74; 10 × 1.05f stays below 10.5.
    struct Case {
        int64_t seconds, expected;
    };
    const Case cases[] = {{100, 105}, {10, 10}, {70, 74}, {110, 115}};
    // The product has to be rounded to float before it is judged. 1.05f is slightly below 1.05, so
    // 70 × 1.05f held in double would be about 73.4999967 and give 73; rounded to float it is 73.5
    // and gives 74.
    for (const Case& c : cases)
        EXPECT_EQ(Rounding::RoundToInt64(static_cast<float>(c.seconds) * 1.05f), c.expected) << c.seconds;
    EXPECT_EQ(Rounding::RoundToInt64(110.0 * 1.05), 116) << "the double product rounds the other way";
}

}  // namespace
}  // namespace airport
