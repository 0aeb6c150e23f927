#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/CultureInfo.h"
#include "base/FormatException.h"
#include "base/NumberFormat.h"

namespace airport {
namespace {

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, IntegerStandardFormats) {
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
    EXPECT_EQ(NumberFormat::Format(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int16_t{-1}, "x"), "ffff");
    EXPECT_EQ(NumberFormat::Format(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(INT32_MIN, "D"), "-2147483648");
    EXPECT_EQ(NumberFormat::Format(42u), "42");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Fixed point rounds the exact binary value, halves away from zero.
TEST(NumberFormatTest, FixedPointRoundsExactValueHalfAwayFromZero) {
    const DoubleCase cases[] = {
        {0.5, "F0", "1"},      {1.5, "F0", "2"},      {2.5, "F0", "3"},       {-2.5, "F0", "-3"},
        {3.5, "F0", "4"},      {0.125, "F2", "0.13"}, {-0.125, "F2", "-0.13"}, {1.005, "F2", "1.00"},
        {2.675, "F2", "2.67"}, {1.115, "F2", "1.11"}, {0.045, "F2", "0.04"},  {1.25, "F1", "1.3"},
        {1.35, "F1", "1.4"},   {1.45, "F1", "1.4"},   {0.0, "F2", "0.00"},    {123.456, "F", "123.46"},
        {1e-10, "F2", "0.00"}, {9.995, "F2", "9.99"}, {9.9951, "F2", "10.00"}, {999.5, "F0", "1000"},
        {1e20, "F0", "100000000000000000000"},
        {0.1, "F20", "0.10000000000000000555"},
        {1234.5, "N", "1,234.50"},
        {1234567.891, "N2", "1,234,567.89"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {999999.995, "N2", "999,999.99"},
        {0.256, "P0", "26 %"},
        {0.256, "P", "25.60 %"},
        {-0.5, "P0", "-50 %"},
        {1234.5678, "E", "1.234568E+003"},
        {0.000123, "e2", "1.23e-004"},
        {5.0, "E0", "5E+000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// .NET Core 3.0+ keeps the sign of a negative value that rounds to zero; we do the same.
TEST(NumberFormatTest, NegativeZeroKeepsItsSign) {
    EXPECT_EQ(NumberFormat::Format(-0.001, "F2"), "-0.00");
    EXPECT_EQ(NumberFormat::Format(-0.4, "F0"), "-0");
    EXPECT_EQ(NumberFormat::Format(-0.0), "-0");
    EXPECT_EQ(NumberFormat::Format(-0.001, "0.00"), "-0.00");
    EXPECT_EQ(NumberFormat::Format(0.0), "0");
}

TEST(NumberFormatTest, FloatsRoundTheirOwnExactValue) {
    EXPECT_EQ(NumberFormat::Format(0.1f, "F2"), "0.10");
    EXPECT_EQ(NumberFormat::Format(2.5f, "F0"), "3");
    EXPECT_EQ(NumberFormat::Format(0.125f, "F2"), "0.13");
    EXPECT_EQ(NumberFormat::Format(1.005f, "F2"), "1.00");
    EXPECT_EQ(NumberFormat::Format(16777216.0f, "N0"), "16,777,216");
    EXPECT_EQ(NumberFormat::Format(0.1f, "F10"), "0.1000000015");
}

TEST(NumberFormatTest, ShortestRoundTripDoubles) {
    const DoubleCase cases[] = {
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.3333333333333333"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {123456789012345.0, "", "123456789012345"},
        // E-notation starts past max(15, digit count): long shortest texts stay plain.
        {1234567890123456.0, "", "1234567890123456"},
        {12345678901234567.0, "", "12345678901234568"},
        {1.5e15, "", "1.5E+15"},
        {1e16, "", "1E+16"},
        {1e100, "", "1E+100"},
        {1e-5, "", "1E-05"},
        {1.5e-5, "", "1.5E-05"},
        {0.0001, "", "0.0001"},
        {0.00012345, "", "0.00012345"},
        {5e-324, "", "5E-324"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {-123.45, "", "-123.45"},
        {100.0, "", "100"},
        {-60.0, "", "-60"},
        {1.0 / 3, "R", "0.3333333333333333"},
        {1e15, "R", "1E+15"},
        {1e20, "g", "1e+20"},
        {0.1, "G", "0.1"},
        {0.1, "G17", "0.10000000000000001"},
        {0.1, "G15", "0.1"},
        {1.0 / 3, "G15", "0.333333333333333"},
        {1e15, "G15", "1E+15"},
        {123456789012345678.0, "G15", "1.23456789012346E+17"},
        {1234.0, "G3", "1.23E+03"},
        {0.0001234, "G2", "0.00012"},
        {0.00001234, "G2", "1.2E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, ShortestRoundTripFloats) {
    struct FloatCase {
        float value;
        const char* expected;
    };
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f / 3, "0.33333334"},
        {16777216.0f, "16777216"},
        {12345678.0f, "12345678"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value), c.expected) << c.value;
    EXPECT_EQ(NumberFormat::Format(0.1f, "G9"), "0.100000001");
}

TEST(NumberFormatTest, NonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"", "F2", "N0", "E", "0.00"}) {
        EXPECT_EQ(NumberFormat::Format(nan, format), "NaN");
        EXPECT_EQ(NumberFormat::Format(inf, format), "Infinity");
        EXPECT_EQ(NumberFormat::Format(-inf, format), "-Infinity");
    }
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(NumberFormatTest, CustomFormats) {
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
        // Custom formats go through 15 significant digits first, then round half up: 1.005 is
        // 1.00500000000000 there, so it rounds up (unlike "F2").
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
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
    EXPECT_EQ(NumberFormat::Format(1234567.891, "N2", frFr), "1\u00A0234\u00A0567,89");
    EXPECT_EQ(NumberFormat::Format(1234567.891, "N2", deDe), "1.234.567,89");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", deDe), "1.234.567");
    EXPECT_EQ(NumberFormat::Format(0.5, "F1", deDe), "0,5");
    EXPECT_EQ(NumberFormat::Format(0.1, "", deDe), "0,1");
    EXPECT_EQ(NumberFormat::Format(1e-5, "", frFr), "1E-05");
    EXPECT_EQ(NumberFormat::Format(1234.5, "#,##0.0", deDe), "1.234,5");
    EXPECT_EQ(NumberFormat::Format(0.5, "P1", enUs), "50.0%");
    EXPECT_EQ(NumberFormat::Format(-0.5, "P0", enUs), "-50%");
    EXPECT_EQ(NumberFormat::Format(0.5, "P0", deDe), "50 %");
}

TEST(NumberFormatTest, CurrentCultureIsPassedExplicitly) {
    CultureInfo::SetCurrentCulture("de-DE");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0"), "1,234,567");  // no culture: invariant
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", CultureInfo::CurrentCulture()), "1.234.567");
}

TEST(NumberFormatTest, BadFormatsThrow) {
    for (const char* format : {"D2", "X", "Q", "C"}) EXPECT_THROW(NumberFormat::Format(1.5, format), FormatException) << format;
    EXPECT_THROW(NumberFormat::Format(15, "Q"), FormatException);
    EXPECT_THROW(NumberFormat::Format(15, "N1000"), FormatException);
}

TEST(NumberFormatTest, ParseIntegers) {
    struct Case {
        const char* text;
        NumberStyles styles;
        std::optional<int32_t> expected;
    };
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
    EXPECT_EQ(NumberFormat::TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(NumberFormat::TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberFormat::ParseInt32("17"), 17);
    EXPECT_THROW(NumberFormat::ParseInt32("x"), FormatException);
    EXPECT_THROW(NumberFormat::ParseInt32("99999999999"), std::overflow_error);
    EXPECT_EQ(NumberFormat::TryParseInt32("1.000", NumberStyles::Number, CultureInfo::GetCultureInfo("de-DE")), 1000);
}

TEST(NumberFormatTest, ParseFloatingPoint) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {"-1.5e3", -1500.0},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"5.", 5.0},
        {" 2 ", 2.0},
        {"0.1", 0.1},
        {"1E-05", 1e-5},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(std::isnan(*NumberFormat::TryParseDouble("NaN")));
    EXPECT_EQ(NumberFormat::TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(NumberFormat::TryParseFloat("16777217"), 16777216.0f);
    const CultureInfo& fr = CultureInfo::GetCultureInfo("fr-FR");
    EXPECT_EQ(NumberFormat::TryParseDouble("1,5", NumberFormat::kFloatDefault, fr), 1.5);
    EXPECT_EQ(NumberFormat::TryParseDouble("1\u00A0234,5", NumberFormat::kFloatDefault, fr), 1234.5);
    EXPECT_EQ(NumberFormat::TryParseDouble("1.5", NumberFormat::kFloatDefault, fr), std::nullopt);
    EXPECT_EQ(NumberFormat::TryParseDouble("(1.5)", NumberStyles::Any), -1.5);
    EXPECT_EQ(NumberFormat::TryParseDouble("1,5", NumberStyles::Float), std::nullopt);
    EXPECT_THROW(NumberFormat::ParseDouble("nope"), FormatException);
}

TEST(NumberFormatTest, ShortestTextsReadBackExactly) {
    for (double v : {0.1, 1.0 / 3, 2.0 / 3, 1e15, 1e-5, 123.456, 5e-324, 1.7976931348623157e308, -7.25e-100}) {
        EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::Format(v)), v) << NumberFormat::Format(v);
        EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::Format(v, "R")), v);
    }
    for (float v : {0.1f, 1.0f / 3, 16777216.0f, 3.4028235e38f, 1e-45f}) EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::Format(v)), v);
}

}  // namespace
}  // namespace airport
