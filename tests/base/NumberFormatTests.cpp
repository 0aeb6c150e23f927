/*
 * Checks how numbers turn into text and back. Formatting a double or float first rounds it to 15
 * or 7 significant digits, or 17 or 9 when a format needs more, and the format letter or picture
 * then works on those digits, so halves are judged on the decimal text and not on the binary
 * value. Integers keep all their digits unless a precision asks for fewer. Parsing goes the other
 * way under a style and a culture; the Try functions return none where the Parse functions throw.
 * The tables hold value, format and expected text, and the last test joins both directions through
 * "R".
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "base/CultureInfo.h"
#include "base/Decimal.h"
#include "base/FormatException.h"
#include "base/NumberFormat.h"

namespace airport {
namespace {

// Holds values as int64_t, so the table always formats at 64 bits; narrower and unsigned types,
// where the width changes the text, have their own test.
struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, IntegerStandardFormats) {
    // "D" pads the digits and does not count the sign: -42 with D5 is a minus and five digits. "G"
    // switches to E-notation once the exponent reaches the precision: 2450 has exponent 3, so G2
    // and G3 give it an exponent and G4 does not. The case of the letter carries over to the E and
    // to the hex digits. "E" writes at least three exponent digits, "G" at least two. INT64_MIN is
    // listed because its magnitude does not fit an int64_t.
    const IntCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {1234567, "n0", "1,234,567"},
        {1234567, "N", "1,234,567.00"},
        {1234567, "N2", "1,234,567.00"},
        {-1234567, "N0", "-1,234,567"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {0, "N2", "0.00"},
        {1234567, "F0", "1234567"},
        {1234567, "F2", "1234567.00"},
        {-5, "F1", "-5.0"},
        {1234567, "D", "1234567"},
        {1234567, "D10", "0001234567"},
        {-42, "D5", "-00042"},
        {7, "D2", "07"},
        {1234567, "G", "1234567"},
        {1234567, "", "1234567"},
        {-1234567, "", "-1234567"},
        // Without precision an integer is its digits, trailing zeros and all; a precision rounds.
        {2450, "", "2450"},
        {2450, "G", "2450"},
        {2450, "G0", "2450"},
        {10, "G", "10"},
        {-100, "g", "-100"},
        {1000000000000000000, "", "1000000000000000000"},
        {2450, "G2", "2.5E+03"},
        {2450, "g3", "2.45e+03"},
        {2450, "G4", "2450"},
        {12345, "G2", "1.2E+04"},
        {123, "E2", "1.23E+002"},
        {0, "E", "0.000000E+000"},
        {1234567, "X", "12D687"},
        {1234567, "x8", "0012d687"},
        {5, "P0", "500 %"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {INT64_MAX, "D", "9223372036854775807"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, IntegerWidthMattersForHexAndTypesConvert) {
    // Hex prints the two's complement at the width of the argument's own type, so -1 gives 8, 16
    // or 4 digits. Widening the argument before the call would change the text.
    EXPECT_EQ(NumberFormat::Format(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int16_t{-1}, "x"), "ffff");
    EXPECT_EQ(NumberFormat::Format(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(INT32_MIN, "D"), "-2147483648");
    EXPECT_EQ(NumberFormat::Format(42u), "42");
    // All 20 digits must appear; the 15-digit rounding of doubles does not apply to integers.
    EXPECT_EQ(NumberFormat::Format(UINT64_MAX, "G"), "18446744073709551615");
    EXPECT_EQ(NumberFormat::Format(INT64_MIN, "G0"), "-9223372036854775808");
}

// Round trip is for binary floating point only.
TEST(NumberFormatTest, RoundTripFormatRefusesIntegersAndDecimals) {
    // Refused in either case of the letter, with or without a precision, and for signed, unsigned
    // and decimal values alike.
    EXPECT_THROW(NumberFormat::Format(5, "R"), FormatException);
    EXPECT_THROW(NumberFormat::Format(int64_t{-5}, "r"), FormatException);
    EXPECT_THROW(NumberFormat::Format(uint8_t{5}, "R2"), FormatException);
    EXPECT_THROW(NumberFormat::Format(Decimal(12), "R"), FormatException);
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Kept apart from DoubleCase because widening would select 15 digits instead of 7: 0.1f stored as
// a double prints 0.100000001490116.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// The doubles just under 10 and 1 need more than 15 digits to be told from them, so they show
// whether a format works on 15 digits or on 17.
const double kBelowTen = std::nextafter(10.0, 0.0);     // 9.9999999999999982...
const double kBelowOne = std::nextafter(1.0, 0.0);      // 0.99999999999999988...
const double kMaxDouble = std::numeric_limits<double>::max();
// For floating-point types min() is the smallest positive normal value, not the most negative one.
const double kMinNormal = std::numeric_limits<double>::min();
// The smallest value above zero; it carries a single significant bit, so a short text is enough to
// read it back.
const double kMinDenormal = std::numeric_limits<double>::denorm_min();
const float kMaxFloat = std::numeric_limits<float>::max();
const float kMinFloatDenormal = std::numeric_limits<float>::denorm_min();

// The default format, "G" and "G0": 15 significant digits, E-notation from an exponent of 15
// and below -4.
TEST(NumberFormatTest, GeneralTextOfDoublesHasFifteenDigits) {
    // The exponent is taken after rounding. 9.9999 with G2 rounds to 10, exponent 1, and stays
    // plain; with G1 the same exponent reaches the precision and gives 1E+01. Rounding also
    // happens twice when the precision is below 15: 0.15 is first 0.150000000000000 and then 0.2,
    // where a single step from the binary value would give 0.1. A precision of 16 or more starts
    // from 17 digits, so 0.1 with G16 rounds back to 0.1 while G17 shows the final 1.
    const DoubleCase cases[] = {
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.333333333333333"},
        {0.1 + 0.2, "", "0.3"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {123456789012345.0, "", "123456789012345"},
        {999999999999999.0, "", "999999999999999"},
        {1234567890123456.0, "", "1.23456789012346E+15"},
        {9007199254741018.0, "", "9.00719925474102E+15"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {1.5e15, "G", "1.5E+15"},
        {1e100, "", "1E+100"},
        {1e-5, "", "1E-05"},
        {1.5e-5, "G0", "1.5E-05"},
        {0.0001, "", "0.0001"},
        {0.00012345, "", "0.00012345"},
        {kMinDenormal, "", "4.94065645841247E-324"},
        {kMinNormal, "", "2.2250738585072E-308"},
        {kMaxDouble, "", "1.79769313486232E+308"},
        {-123.45, "", "-123.45"},
        {100.0, "", "100"},
        {2450.0, "", "2450"},
        {-60.0, "G", "-60"},
        // Rounding to 15 digits carries into the next power of ten.
        {kBelowTen, "", "10"},
        {kBelowOne, "", "1"},
        {9.9999, "", "9.9999"},
        {999999999999999.9, "", "1E+15"},
        {1e20, "g", "1e+20"},
        {0.1, "G15", "0.1"},
        {1.0 / 3, "G15", "0.333333333333333"},
        {1e15, "G15", "1E+15"},
        {1234.0, "G3", "1.23E+03"},
        {0.0001234, "G2", "0.00012"},
        {0.00001234, "G2", "1.2E-05"},
        {2.5, "G1", "3"},
        {0.15, "G1", "0.2"},  // 0.149999... is 0.150000000000000 in 15 digits
        {9.9999, "G2", "10"},
        {9.9999, "G1", "1E+01"},
        // Past 15 digits 17 are taken; "G" does not pad them.
        {0.1, "G16", "0.1"},
        {0.1, "G17", "0.10000000000000001"},
        {0.1, "G20", "0.10000000000000001"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {0.1 + 0.2, "G17", "0.30000000000000004"},
        {kBelowTen, "G16", "9.999999999999998"},
        {kBelowTen, "G17", "9.9999999999999982"},
        {9007199254741018.0, "G17", "9007199254741018"},
        {kMaxDouble, "G17", "1.7976931348623157E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// "R": the 15-digit text when it reads back, else the 17-digit one.
TEST(NumberFormatTest, RoundTripTextOfDoubles) {
    // 1.0 / 3 in 15 digits reads back as a different double, so it gets 17; the smallest denormal
    // reads back from 15 and stays short. The switch to E-notation follows the digit count in use:
    // 1e15 passes with 15 digits and becomes 1E+15, while 12345678901234567 needs 17 and is still
    // written plainly at exponent 16. At exponent 17 the next case turns to E-notation.
    const DoubleCase cases[] = {
        {0.1, "R", "0.1"},
        {100.0, "R", "100"},
        {1e15, "R", "1E+15"},
        {1e20, "r", "1E+20"},  // always an upper-case E
        {123456789012345.0, "R", "123456789012345"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {kBelowTen, "R", "9.9999999999999982"},
        {kBelowOne, "r", "0.99999999999999989"},
        {9007199254741018.0, "R", "9007199254741018"},
        {12345678901234567.0, "R", "12345678901234568"},
        {123456789012345678.0, "R", "1.2345678901234568E+17"},
        {kMaxDouble, "R", "1.7976931348623157E+308"},
        {kMinNormal, "R", "2.2250738585072014E-308"},
        {kMinDenormal, "R", "4.94065645841247E-324"},
        {-7.25e-100, "R", "-7.25E-100"},
        {-0.0, "R", "0"},
        {1.5, "R5", "1.5"},  // a precision is ignored
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// Floats work the same way with 7 digits (9 when a format asks for more).
TEST(NumberFormatTest, FloatsHaveSevenDigits) {
    // "G8" takes 9 digits, 0.100000001, and rounds them to 8, which leaves 0.1; G9 keeps the last
    // 1. "F" and "N" never go past 7 digits however many places they ask for, so F10 pads 0.1 with
    // zeros and -64026.71484375 becomes 64,026.71 before its padding. "E" shows one digit more
    // than its precision: E6 still fits in 7 digits, E7 moves to 9 and rounds to 8, and E10 shows
    // all 9 followed by zeros.
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.3f, "", "0.3"},
        {1.0f / 3, "", "0.3333333"},
        {1.0000001f, "", "1"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {16777216.0f, "", "1.677722E+07"},
        {-16777215.0f, "", "-1.677722E+07"},
        {1e7f, "", "1E+07"},
        {1e-5f, "", "1E-05"},
        {kMaxFloat, "", "3.402823E+38"},
        {kMinFloatDenormal, "", "1.401298E-45"},
        {-2.5f, "", "-2.5"},
        {0.1f, "G9", "0.100000001"},
        {0.1f, "G8", "0.1"},
        {0.1f, "G12", "0.100000001"},
        {0.1f, "R", "0.1"},
        {1.0f / 3, "R", "0.333333343"},
        {1.0000001f, "R", "1.00000012"},
        {16777215.0f, "R", "16777215"},
        {kMaxFloat, "R", "3.40282347E+38"},
        {kMinFloatDenormal, "R", "1.401298E-45"},
        {0.1f, "F10", "0.1000000000"},
        {1.005f, "F2", "1.01"},
        {16777216.0f, "N0", "16,777,220"},
        {-64026.71484375f, "N9", "-64,026.710000000"},
        {2.5f, "F0", "3"},
        {0.5f, "0", "1"},
        {0.1f, "E", "1.000000E-001"},
        {0.1f, "E6", "1.000000E-001"},
        {0.1f, "E7", "1.0000000E-001"},
        {0.1f, "E8", "1.00000001E-001"},
        {0.1f, "E10", "1.0000000100E-001"},
        {-0.0f, "", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// F, N, P and E round the 15 digits, halves away from zero, and pad with zeros past them.
TEST(NumberFormatTest, OtherFormatsRoundFifteenDigitsThenPad) {
    // 1.005 is stored slightly below its text, yet 15 digits make it 1.00500000000000, so F2
    // rounds up to 1.01. A carry can add a digit in front: 999.5 gives 1000, and 999999.995 gains
    // a group separator. 128.73 with F14 needs 16 digits; the 15 known ones are followed by a zero
    // instead of binary noise. "P" multiplies by 100 before it rounds, so 0.00005 is 0.005 and
    // prints as 0.01 %. Without a precision F, N and P use two places and "E" six.
    const DoubleCase cases[] = {
        {0.5, "F0", "1"},      {1.5, "F0", "2"},      {2.5, "F0", "3"},       {-2.5, "F0", "-3"},
        {3.5, "F0", "4"},      {0.125, "F2", "0.13"}, {-0.125, "F2", "-0.13"}, {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"}, {1.115, "F2", "1.12"}, {0.045, "F2", "0.05"},  {1.25, "F1", "1.3"},
        {1.35, "F1", "1.4"},   {1.45, "F1", "1.5"},   {0.0, "F2", "0.00"},    {123.456, "F", "123.46"},
        {1e-10, "F2", "0.00"}, {9.995, "F2", "10.00"}, {9.9951, "F2", "10.00"}, {999.5, "F0", "1000"},
        {9.9999, "F2", "10.00"}, {9.9999, "F0", "10"}, {9.9999, "N3", "10.000"}, {kBelowTen, "F14", "10.00000000000000"},
        {128.73, "F14", "128.73000000000000"},
        {0.1, "F20", "0.10000000000000000000"},
        {1e20, "F0", "100000000000000000000"},
        {123456789012345678.0, "F0", "123456789012346000"},
        {123456789012345678.0, "N0", "123,456,789,012,346,000"},
        {1234.5, "N", "1,234.50"},
        {1234567.891, "N2", "1,234,567.89"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {999999.995, "N2", "1,000,000.00"},
        {0.256, "P0", "26 %"},
        {0.256, "P", "25.60 %"},
        {-0.5, "P0", "-50 %"},
        {0.00005, "P2", "0.01 %"},
        {1234.5678, "E", "1.234568E+003"},
        {0.000123, "e2", "1.23e-004"},
        {5.0, "E0", "5E+000"},
        {9.9999, "E2", "1.00E+001"},
        {1e100, "E2", "1.00E+100"},
        {1e-300, "e0", "1e-300"},
        {kMaxDouble, "E", "1.797693E+308"},
        {kMinDenormal, "E3", "4.941E-324"},
        // "E" counts precision + 1 digits: past 15, 17 are taken and the rest padded with zeros.
        {0.1, "E14", "1.00000000000000E-001"},
        {0.1, "E15", "1.000000000000000E-001"},
        {0.1, "E16", "1.0000000000000001E-001"},
        {0.1, "E20", "1.00000000000000010000E-001"},
        {1.0 / 3, "E16", "3.3333333333333331E-001"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// No format writes a negative zero, whether the value is -0.0 or rounds to zero.
TEST(NumberFormatTest, NoFormatWritesNegativeZero) {
    // The sign is decided after rounding: -0.005 with F2 becomes -0.01 and keeps it, while
    // -0.00053 becomes 0.00 and loses it. Picture sections follow the same rule. A negative value
    // that rounds to zero leaves the parenthesised section and uses the zero section if there is
    // one, else the first. -1e-20 in the default format is not rounded to zero, so its minus
    // stays.
    const DoubleCase cases[] = {
        {-0.0, "", "0"},
        {-0.0, "G", "0"},
        {-0.0, "G17", "0"},
        {-0.0, "F2", "0.00"},
        {-0.0, "N", "0.00"},
        {-0.0, "E", "0.000000E+000"},
        {-0.0, "P0", "0 %"},
        {-0.0, "0.0", "0.0"},
        {-0.00053, "F2", "0.00"},
        {-0.001, "0.00", "0.00"},
        {-0.4, "F0", "0"},
        {-0.4, "0", "0"},
        {-0.001, "P0", "0 %"},
        {-0.001, "0.00;(0.00)", "0.00"},
        {-0.001, "0.00;(0.00);zero", "zero"},
        {-0.0004, "N3", "0.000"},
        {-1e-20, "", "-1E-20"},
        {-0.5, "0", "-1"},
        {-0.005, "F2", "-0.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, NonFiniteValuesPrintTheCulturesSymbols) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Declared as an object, not a reference, so the changed symbols belong to this test's own
    // copy.
    CultureInfo german = CultureInfo::GetCultureInfo("de-DE");
    german.nanSymbol = "n. def.";
    german.positiveInfinitySymbol = "+unendlich";
    german.negativeInfinitySymbol = "-unendlich";
    // The format has no say for these values. "X" is in the list although it throws for a finite
    // double, which means the check for NaN and infinity has to come before the format is judged.
    for (const char* format : {"", "R", "F2", "N0", "E", "0.00", "X"}) {
        EXPECT_EQ(NumberFormat::Format(nan, format), "NaN");
        EXPECT_EQ(NumberFormat::Format(inf, format), "Infinity");
        EXPECT_EQ(NumberFormat::Format(-inf, format), "-Infinity");
        EXPECT_EQ(NumberFormat::Format(nan, format, german), "n. def.");
        EXPECT_EQ(NumberFormat::Format(inf, format, german), "+unendlich");
        // A float goes through the same symbols as a double.
        EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity(), format, german), "-unendlich");
    }
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::quiet_NaN(), "R"), "NaN");
}

TEST(NumberFormatTest, CustomFormats) {
    // A comma after the last digit place divides by 1000, so "0," turns 1234567 into 1235 and two
    // commas leave 1. "%" multiplies by 100. The second section supplies its own mark for
    // negatives, so no minus is added: -5 gives (5). The third section also takes values that
    // round to zero in the first, such as 0.001. "#" prints nothing for a zero, which makes the
    // whole text empty. Quotes and a backslash turn a placeholder into plain text. The long run of
    // "#" has room for more digits than a double supplies, and none appear.
    const DoubleCase cases[] = {
        {1234.5678, "0", "1235"},
        {1234.5678, "0.0", "1234.6"},
        {5.0, "00", "05"},
        {2.5, "0", "3"},
        {0.05, "0.0", "0.1"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.0, "#", ""},
        {0.0, "0", "0"},
        {0.256, "0%", "26%"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.0e0", "1.2e-4"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {0.001, "0;(0);zero", "zero"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {1234567.0, "0,", "1235"},
        {1234567.0, "#,##0,,", "1"},
        {-12.5, "0.0", "-12.5"},
        {3.14159, "00.000", "03.142"},
        // Custom formats round the 15 significant digits too: 1.005 is 1.00500000000000 there.
        {1.005, "0.00", "1.01"},
        {9.9999, "0.00", "10.00"},
        {0.1 + 0.2, "0.0################", "0.3"},
        {0.125, "0.00", "0.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    // Pictures apply to integers and floats as well, with the sign put in front when there is no
    // section for negatives.
    EXPECT_EQ(NumberFormat::Format(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(NumberFormat::Format(-5, "0"), "-5");
    EXPECT_EQ(NumberFormat::Format(42, "000000"), "000042");
    EXPECT_EQ(NumberFormat::Format(0.5f, "0"), "1");
}

TEST(NumberFormatTest, CultureSeparators) {
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    const CultureInfo& frFr = CultureInfo::GetCultureInfo("fr-FR");
    const CultureInfo& deDe = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(NumberFormat::Format(1234567.891, "N2", enUs), "1,234,567.89");
    // The French group separator is a no-break space; an ordinary space in the expected text would
    // not match.
    EXPECT_EQ(NumberFormat::Format(1234567.891, "N2", frFr), "1\u00A0234\u00A0567,89");
    EXPECT_EQ(NumberFormat::Format(1234567.891, "N2", deDe), "1.234.567,89");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", deDe), "1.234.567");
    EXPECT_EQ(NumberFormat::Format(0.5, "F1", deDe), "0,5");
    EXPECT_EQ(NumberFormat::Format(0.1, "", deDe), "0,1");
    // The exponent is still written in full, and a one-digit mantissa needs no decimal separator.
    EXPECT_EQ(NumberFormat::Format(1e-5, "", frFr), "1E-05");
    EXPECT_EQ(NumberFormat::Format(1234.5, "#,##0.0", deDe), "1.234,5");
    // The place of the percent sign belongs to the culture: en-US puts it directly after the
    // number, de-DE and the invariant culture leave a space.
    EXPECT_EQ(NumberFormat::Format(0.5, "P1", enUs), "50.0%");
    EXPECT_EQ(NumberFormat::Format(-0.5, "P0", enUs), "-50%");
    EXPECT_EQ(NumberFormat::Format(0.5, "P0", deDe), "50 %");
}

TEST(NumberFormatTest, CurrentCultureIsPassedExplicitly) {
    // Format does not look up the current culture by itself, so a caller that wants text for the
    // user has to hand it over.
    CultureInfo::SetCurrentCulture("de-DE");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0"), "1,234,567");  // no culture: invariant
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", CultureInfo::CurrentCulture()), "1.234.567");
}

TEST(NumberFormatTest, BadFormatsThrow) {
    // "D" and "X" are for integers only; a single letter with no meaning for the type is an error
    // and not a picture.
    for (const char* format : {"D2", "X", "Q", "C"}) EXPECT_THROW(NumberFormat::Format(1.5, format), FormatException) << format;
    EXPECT_THROW(NumberFormat::Format(15, "Q"), FormatException);
    // A precision has at most two digits; a longer one makes a picture format.
    EXPECT_EQ(NumberFormat::Format(15, "N100"), "N115");
    // 1.5 rounds to 2, and the two digit places write it as 02 after the plain text F1.
    EXPECT_EQ(NumberFormat::Format(1.5, "F100"), "F102");
    // 99 is still a precision: a zero, the point and 99 places make 101 characters.
    EXPECT_EQ(NumberFormat::Format(0.5, "F99").size(), 101u);
    EXPECT_EQ(NumberFormat::Format(0.5, "F05"), "0.50000");
}

TEST(NumberFormatTest, ParseIntegers) {
    struct Case {
        const char* text;
        NumberStyles styles;
        std::optional<int32_t> expected;
    };
    // Integer allows white space around the number and a leading sign. Number adds group
    // separators, a trailing sign and a decimal point, but the fraction must be zero: 1.0 is 1 and
    // 1.5 is refused. Any adds parentheses for negatives and an exponent. Both ends of the 32-bit
    // range are tested with the first value beyond each, and a text far too long must fail instead
    // of wrapping into range.
    const Case cases[] = {
        {"123", NumberStyles::Integer, 123},
        {" -42 ", NumberStyles::Integer, -42},
        {"+7", NumberStyles::Integer, 7},
        {"007", NumberStyles::Integer, 7},
        {"2147483647", NumberStyles::Integer, INT32_MAX},
        {"-2147483648", NumberStyles::Integer, INT32_MIN},
        {"2147483648", NumberStyles::Integer, std::nullopt},
        {"-2147483649", NumberStyles::Integer, std::nullopt},
        {"99999999999999999999999", NumberStyles::Integer, std::nullopt},
        {"12a", NumberStyles::Integer, std::nullopt},
        {"", NumberStyles::Integer, std::nullopt},
        {"   ", NumberStyles::Integer, std::nullopt},
        {"-", NumberStyles::Integer, std::nullopt},
        {"1,000", NumberStyles::Integer, std::nullopt},
        {"1.0", NumberStyles::Integer, std::nullopt},
        {"1,000", NumberStyles::Number, 1000},
        {"1.0", NumberStyles::Number, 1},
        {"1.5", NumberStyles::Number, std::nullopt},
        {"5-", NumberStyles::Number, -5},
        {"(5)", NumberStyles::Any, -5},
        {"(5", NumberStyles::Any, std::nullopt},
        {"- 5", NumberStyles::Integer, std::nullopt},  // no white space after the sign
        {"1e3", NumberStyles::Any, 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::TryParseInt32(c.text, c.styles), c.expected) << '"' << c.text << '"';
    // The minimum has a magnitude one above the maximum, so it must not be read as a positive
    // number and negated afterwards.
    EXPECT_EQ(NumberFormat::TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(NumberFormat::TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberFormat::ParseInt32("17"), 17);
    EXPECT_THROW(NumberFormat::ParseInt32("x"), FormatException);
    // The throwing form tells the two failures apart, which the Try form cannot: text that is no
    // number gives FormatException, a number too large gives overflow_error.
    EXPECT_THROW(NumberFormat::ParseInt32("99999999999"), std::overflow_error);
    // The point is the group separator in de-DE, so this is one thousand and not one.
    EXPECT_EQ(NumberFormat::TryParseInt32("1.000", NumberStyles::Number, CultureInfo::GetCultureInfo("de-DE")), 1000);
}

TEST(NumberFormatTest, ParseFloatingPoint) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Too small and too large are treated differently: 1e-400 quietly becomes 0 while 1e400 fails.
    // 1.79769313486232E+308 is what the default format prints for the largest double; it was
    // rounded up past the range, so that text cannot be read back, and the 17-digit text above it
    // can. An exponent mark needs digits on both sides, which rules out 1e and e5.
    const Case cases[] = {
        {"1.5", 1.5},
        {"-1.5e3", -1500.0},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"5.", 5.0},
        {" 2 ", 2.0},
        {"0.1", 0.1},
        {"1E-05", 1e-5},
        {"1.7976931348623157E+308", kMaxDouble},
        {"4.94065645841247E-324", kMinDenormal},
        {"1e-400", 0.0},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        // Beyond the range is a failure, not an infinity.
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1.79769313486232E+308", std::nullopt},
        // Only the culture's own symbols, in their exact case.
        {"Infinity", std::numeric_limits<double>::infinity()},
        {" -Infinity\t", -std::numeric_limits<double>::infinity()},
        {"infinity", std::nullopt},
        {"-infinity", std::nullopt},
        {"+Infinity", std::nullopt},
        {"INF", std::nullopt},
        {"nan", std::nullopt},
        {"\u221E", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    // NaN does not equal itself, so it cannot be a row in the table.
    EXPECT_TRUE(std::isnan(*NumberFormat::TryParseDouble(" NaN ")));
    EXPECT_EQ(NumberFormat::TryParseFloat("0.1"), 0.1f);
    // 16777217 lies midway between two floats, and the tie goes to the even one, 16777216.
    EXPECT_EQ(NumberFormat::TryParseFloat("16777217"), 16777216.0f);
    const CultureInfo& fr = CultureInfo::GetCultureInfo("fr-FR");
    EXPECT_EQ(NumberFormat::TryParseDouble("1,5", NumberFormat::kFloatDefault, fr), 1.5);
    EXPECT_EQ(NumberFormat::TryParseDouble("1\u00A0234,5", NumberFormat::kFloatDefault, fr), 1234.5);
    // A point is neither the decimal nor the group separator in fr-FR, so the text fails instead
    // of being read as 15.
    EXPECT_EQ(NumberFormat::TryParseDouble("1.5", NumberFormat::kFloatDefault, fr), std::nullopt);
    EXPECT_EQ(NumberFormat::TryParseDouble("(1.5)", NumberStyles::Any), -1.5);
    // The Float style has no group separators, so the comma that the default style accepts is an
    // error here.
    EXPECT_EQ(NumberFormat::TryParseDouble("1,5", NumberStyles::Float), std::nullopt);
    EXPECT_THROW(NumberFormat::ParseDouble("nope"), FormatException);
    EXPECT_THROW(NumberFormat::ParseDouble("1e400"), std::overflow_error);
    // The limit is that of the target type: this value would fit a double.
    EXPECT_THROW(NumberFormat::ParseFloat("-1e39"), std::overflow_error);
}

TEST(NumberFormatTest, ParsedZeroHasNoSign) {
    // The sign must go by every route that ends in zero: a signed zero, one with an exponent, an
    // underflow and parentheses.
    for (const char* text : {"-0", "-0.000", " -0e10 ", "-1e-400", "(0)"}) {
        const auto value = NumberFormat::TryParseDouble(text, NumberStyles::Any);
        // Ends the test when nothing was parsed, since the lines below read the value.
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0) << text;
        // 0.0 and -0.0 compare equal, so only the sign bit shows the difference.
        EXPECT_FALSE(std::signbit(*value)) << text;
    }
    EXPECT_FALSE(std::signbit(*NumberFormat::TryParseFloat("-0")));
}

TEST(NumberFormatTest, ParseFloatsThroughDoubles) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // The text is read as a double and then narrowed, so the range is checked on the narrowed
    // result: a finite number that turns into an infinity fails, while the word Infinity is
    // accepted. Too small a value narrows to zero without failing, as it does for doubles.
    const Case cases[] = {
        {"3.40282347E+38", kMaxFloat},
        {"3.40282356E+38", kMaxFloat},  // below the halfway point to the next power of two
        {"3.4028235677973366E+38", std::nullopt},  // the halfway point: narrows to an infinity
        {"3.4028236E+38", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"1.401298E-45", kMinFloatDenormal},
        {"1e-50", 0.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"infinity", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::TryParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberFormatTest, ParseReadsTheCulturesOwnSymbols) {
    // A separate object again, so that replacing the symbols leaves the culture used by other
    // tests as it is.
    CultureInfo german = CultureInfo::GetCultureInfo("de-DE");
    german.nanSymbol = "n. def.";
    german.positiveInfinitySymbol = "+unendlich";
    german.negativeInfinitySymbol = "-unendlich";
    EXPECT_TRUE(std::isnan(*NumberFormat::TryParseDouble(" n. def. ", NumberFormat::kFloatDefault, german)));
    // The plus is part of the symbol, so the text has to match as a whole before a leading sign is
    // split off.
    EXPECT_EQ(NumberFormat::TryParseDouble("+unendlich", NumberFormat::kFloatDefault, german), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberFormat::TryParseFloat("-unendlich", NumberFormat::kFloatDefault, german), -std::numeric_limits<float>::infinity());
    // Replaced symbols are no longer understood, and the new ones must match in exact case.
    for (const char* text : {"NaN", "Infinity", "-Infinity", "+Unendlich", "N. def."})
        EXPECT_EQ(NumberFormat::TryParseDouble(text, NumberFormat::kFloatDefault, german), std::nullopt) << text;
    // Changing the symbols does not affect ordinary numbers, which keep the German separators.
    EXPECT_EQ(NumberFormat::ParseDouble("1.234,5", NumberFormat::kFloatDefault, german), 1234.5);
}

// Significant digits past the 50th are dropped before rounding: the halfway point between 1 and
// the next double, followed by a 1 in the 55th place, reads as 1.
TEST(NumberFormatTest, ParseKeepsFiftySignificantDigits) {
    // This is 1 + 2^-53 written out in full, 54 significant digits. With the extra 1 it is just
    // above the midpoint and would round up if every digit counted.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(NumberFormat::ParseDouble(halfway + "1"), 1.0);
    // Here 31 digits already place the value above the midpoint, none are dropped, and it rounds
    // to the next double.
    EXPECT_EQ(NumberFormat::ParseDouble("1.000000000000000111022302462516"), std::nextafter(1.0, 2.0));
    // Leading zeros are not significant: if the 60 of them used up the fifty digits, the 15 would
    // be lost and the result would be 0.
    EXPECT_EQ(NumberFormat::ParseDouble("0." + std::string(60, '0') + "15"), 1.5e-61);
}

// Every "R" text reads back to its value (and the general text of a float always does as a double).
TEST(NumberFormatTest, RoundTripTextsReadBack) {
    // Mixes values that need 15 digits with values that need 17, and takes both ends of the range,
    // where rounding the text could overflow or lose the value.
    for (double v : {0.1, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 1e15, 1e-5, 123.456, kMinDenormal, kMinNormal, kMaxDouble, kBelowTen,
                     kBelowOne, -7.25e-100, 9007199254741018.0}) {
        // The comparison is exact on purpose; a text that is one step off the original double must
        // fail.
        EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::Format(v, "R")), v) << NumberFormat::Format(v, "R");
    }
    // The same for the choice between 7 and 9 digits, which has to hold after the detour through a
    // double as well.
    for (float v : {0.1f, 1.0f / 3, 16777215.0f, 16777216.0f, kMaxFloat, kMinFloatDenormal, 1.0000001f, -64026.71484375f}) {
        EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::Format(v, "R")), v) << NumberFormat::Format(v, "R");
    }
    // A fixed pseudo-random spread of bit patterns over the whole range.
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps at 2^64, which this generator relies on. The start value is
        // fixed, so a failure comes back with the same numbers on the next run.
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Taking the bits as they are, instead of converting the number, reaches very large, very
        // small and negative doubles alike.
        const double d = std::bit_cast<double>(state);
        // Some patterns are NaN, which would fail the comparison even when parsed correctly, or an
        // infinity; both are covered by tests of their own.
        if (std::isfinite(d)) {
            EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::Format(d, "R")), d) << NumberFormat::Format(d, "R");
        }
        // Uses the upper half because the low bits of such a generator repeat after short periods.
        const float f = std::bit_cast<float>(static_cast<uint32_t>(state >> 32));
        if (std::isfinite(f)) {
            EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::Format(f, "R")), f) << NumberFormat::Format(f, "R");
        }
    }
}

}  // namespace
}  // namespace airport
