// SQL value texts, number formats and expression elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "save/ledgerwick/Expression.h"
#include "save/ledgerwick/Formatting.h"
#include "save/ledgerwick/Value.h"

namespace Ledgerwick {
namespace {

// Busy skips to 3 so that its number differs from its position in the list, which would be 1.
enum class Status { Idle = 0, Busy = 3 };

struct ValueCase {
    const char* label;
    Value input;
    const char* sql;
};

// Texts that are empty, blank or just two single quotes become NULL. Any other text is quoted with
// its inner single quotes doubled, so 'abc' with its own quotes becomes '''abc'''. Finite numbers
// stay unquoted.
TEST(LedgerwickValues, GetSqlValueRendersEveryKindOfValue) {
    // The large integers would lose digits on a detour through double, whose neighbours near 1e18
    // are 128 apart. The sum 0.1 + 0.2 is 0.30000000000000004 as a double, and 15 significant
    // digits bring it back to 0.3.
    const ValueCase cases[] = {
        {"no value", Value(), "NULL"},
        {"empty text", Value(""), "NULL"},
        {"blanks", Value("   "), "NULL"},
        {"two single quotes", Value("''"), "NULL"},
        {"plain text", Value("abc"), "'abc'"},
        {"single quote doubled", Value("it's"), "'it''s'"},
        {"injection stays a literal", Value("x'); DROP TABLE currency; --"), "'x''); DROP TABLE currency; --'"},
        {"numeric text stays text", Value("42"), "'42'"},
        {"leading zeros kept", Value("007"), "'007'"},
        {"thousands text stays text", Value("1,000"), "'1,000'"},
        {"backquotes are no raw SQL", Value("`x + 1`"), "'`x + 1`'"},
        {"quoted text is data", Value("'abc'"), "'''abc'''"},
        {"double-quoted text is data", Value("\"id\""), "'\"id\"'"},
        {"true", Value(true), "'True'"},
        {"false", Value(false), "'False'"},
        {"enumeration by number", Value(Status::Busy), "3"},
        {"negative int", Value(-17), "-17"},
        {"int64 exactly", Value(std::int64_t{1000000000000000001}), "1000000000000000001"},
        {"int64 min", Value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {"uint64 max", Value(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"float 0.1 with 7 digits", Value(0.1f), "0.1"},
        {"double 3.50", Value(3.50), "3.5"},
        {"double 1e15 in exponent form", Value(1e15), "1E+15"},
        {"double below 1e-4", Value(0.00001), "1E-05"},
        {"double 0.0001 fixed", Value(0.0001), "0.0001"},
        {"double rounded to 15 digits", Value(0.1 + 0.2), "0.3"},
        {"NaN kept as text", Value(std::numeric_limits<double>::quiet_NaN()), "'NaN'"},
        {"infinity kept as text", Value(-std::numeric_limits<double>::infinity()), "'-Infinity'"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::GetSqlValue(c.input), c.sql) << c.label;
}

// The exponent form starts when the decimal exponent reaches the precision or falls below -4. With
// 7 digits, 1234567.8 rounds to 1234568 and stays fixed, while 12345678 has exponent 7 and becomes
// 1.234568E+07. The exponent has at least two digits.
TEST(LedgerwickValues, GeneralNumberTextsFollowTheInvariantFormat) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // Negative zero loses its sign. 1e18 + 1 is already equal to 1e18 as a double, before any
    // formatting.
    const Case cases[] = {
        {0, 15, "0"},          {-0.0, 15, "0"},          {1, 15, "1"},
        {-2.5, 15, "-2.5"},    {123456789012345, 15, "123456789012345"},
        {1e18 + 1, 15, "1E+18"}, {1.5e-7, 15, "1.5E-07"}, {1234567.8, 7, "1234568"},
        {12345678, 7, "1.234568E+07"}, {1e100, 15, "1E+100"}, {0.000123, 15, "0.000123"},
    };
    for (const auto& c : cases) EXPECT_EQ(Formatting::FormatGeneral(c.value, c.precision), c.text) << c.value;
    // Seven digits would shorten this float to 1, so the round trip form must use more when they
    // are needed. For 0.1f seven are enough, and no trailing noise appears.
    EXPECT_EQ(Formatting::FormatFloatRoundTrip(1.0000001f), "1.0000001");
    EXPECT_EQ(Formatting::FormatFloatRoundTrip(0.1f), "0.1");
    EXPECT_EQ(Formatting::FormatFloatRoundTrip(3e-7f), "3E-07");
}

// Both parsers accept blanks around the number. Text that is not wholly a number gives an empty
// result, not a partial one or a zero.
TEST(LedgerwickValues, ParsingIsInvariantAndStrict) {
    EXPECT_EQ(Formatting::ParseInt64(" 42 "), 42);
    EXPECT_EQ(Formatting::ParseInt64("+7"), 7);
    EXPECT_EQ(Formatting::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One above the largest 64-bit value: overflow gives no value instead of wrapping or clamping.
    EXPECT_FALSE(Formatting::ParseInt64("9223372036854775808"));
    EXPECT_FALSE(Formatting::ParseInt64("3.5"));
    EXPECT_FALSE(Formatting::ParseInt64("True"));
    EXPECT_FALSE(Formatting::ParseInt64(""));
    // The comma is a group separator and the dot the decimal point, whatever the machine's locale.
    EXPECT_EQ(Formatting::ParseDouble("1,000.5"), 1000.5);
    EXPECT_EQ(Formatting::ParseDouble("1e3"), 1000);
    EXPECT_EQ(Formatting::ParseDouble(" -0.25 "), -0.25);
    // The exponent mark has no digits after it, so the whole text is refused.
    EXPECT_FALSE(Formatting::ParseDouble("3,5e"));
    EXPECT_FALSE(Formatting::ParseDouble("abc"));
    EXPECT_FALSE(Formatting::ParseDouble("1 2"));
}

// Each element puts one space before itself, hence the leading blank in every expected text. The
// affinity decides the form: the text 5 becomes a bare number under Integer, and 2.50 is parsed
// and written again as 2.5 under Real.
TEST(LedgerwickValues, ExpressionElementsRenderByTheirAffinity) {
    struct Case {
        const char* label;
        Expression expression;
        const char* sql;
    };
    const Case cases[] = {
        {"integer from int", Expression(Value(5), TypeAffinity::Integer), " 5"},
        {"integer from text", Expression(Value("5"), TypeAffinity::Integer), " 5"},
        {"integer from 64-bit", Expression(Value(std::int64_t{1} << 62), TypeAffinity::Integer), " 4611686018427387904"},
        {"real from int", Expression(Value(2), TypeAffinity::Real), " 2"},
        {"real from text", Expression(Value("2.50"), TypeAffinity::Real), " 2.5"},
        {"text of a boolean", Expression(Value(true), TypeAffinity::Text), " 'True'"},
        {"blob value is escaped", Expression(Value("a'b"), TypeAffinity::Blob), " 'a''b'"},
        {"raw fragment verbatim", Expression(Sql("counter + 1")), " counter + 1"},
        {"value list", Expression().Append(Identifier("id")).Append(Sql("IN")).Append(ValueList({Value("a"), Value("o'k")})),
         " id IN ('a','o''k')"},
        {"nested expression keeps single spaces",
         Expression().Append(Sql("a")).Append(Expression(Sql("b")).Append(Sql("c"))), " a b c"},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts::ToQuery(c.expression), c.sql) << c.label;
}

// Numbers are rendered without quotes, so a text must parse completely before it may stand there;
// otherwise trailing SQL would become part of the statement. A missing value throws too, although
// GetSqlValue alone would give NULL.
TEST(LedgerwickValues, ElementsThatCannotBeNumbersFailTheRendering) {
    EXPECT_THROW(Texts::ToQuery(Expression(Value(true), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("3.5"), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value(), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("abc"), TypeAffinity::Real)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("1; DROP TABLE x"), TypeAffinity::Real)), FormatException);
}

}  // namespace
}  // namespace Ledgerwick
