// SQL value texts, number formats and expression elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {
namespace {

// Busy is 3 and not 1, so the expected text 3 below can come only from the underlying number, not
// from the enumerator's name or position.
enum class Status { Idle = 0, Busy = 3 };

struct ValueCase {
    const char* label;
    Value input;
    const char* sql;
};

// The kind a Value holds decides the form. Numbers and enumerations come out bare, while text,
// booleans and non-finite doubles come out as quoted literals. Text that looks like a number is
// still text: 42 given as a string keeps its quotes, and 007 keeps its zeros. Empty text, blanks
// and a bare pair of single quotes all count as no value and give NULL.
TEST(LedgerwickValues, GetSqlValueRendersEveryKindOfValue) {
    // Inner single quotes are doubled before the outer pair is added. The input 'abc' therefore
    // starts with three quotes, one opening the literal and two standing for the one in the data.
    // Double quotes and backquotes pass through unchanged.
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
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label tells
    // which row failed.
    for (const auto& c : cases) EXPECT_EQ(Helper::GetSqlValue(c.input), c.sql) << c.label;
}

// Floats and doubles are stored in the base layer's general text: at most 7 and 15 significant
// digits, E-notation from those exponents on and below -4, no negative zero.
TEST(LedgerwickValues, NumberTextsAreTheGeneralTextsOfTheBaseLayer) {
    // Rounding happens on significant digits, not decimals. 9007199254741018 has 16 digits, so
    // 9.00719925474101|8 becomes 9.00719925474102, and as exponent 15 has reached the limit it
    // takes the E form. The float 1234567.8 also rounds, to 1234568, but its exponent 6 is below 7
    // and it stays fixed. For 1e18 + 1 the added one is already lost in the double itself, since
    // neighbouring doubles there lie 128 apart.
    const ValueCase cases[] = {
        {"zero", Value(0.0), "0"},
        {"negative zero", Value(-0.0), "0"},
        {"negative float zero", Value(-0.0f), "0"},
        {"half", Value(-2.5), "-2.5"},
        {"integral double keeps its zeros", Value(2450.0), "2450"},
        {"15 digits", Value(123456789012345.0), "123456789012345"},
        {"16 digits rounded", Value(9007199254741018.0), "9.00719925474102E+15"},
        {"10^18 + 1", Value(1e18 + 1), "1E+18"},
        {"small", Value(1.5e-7), "1.5E-07"},
        {"0.000123 fixed", Value(0.000123), "0.000123"},
        {"huge", Value(1e100), "1E+100"},
        {"smallest double", Value(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324"},
        {"float rounded to 7 digits", Value(1234567.8f), "1234568"},
        {"float past 7 digits", Value(12345678.0f), "1.234568E+07"},
        {"negative float past 7 digits", Value(-16777215.0f), "-1.677722E+07"},
        {"float with an eighth digit", Value(1.0000001f), "1"},
        {"largest float", Value(std::numeric_limits<float>::max()), "3.402823E+38"},
        {"float infinity kept as text", Value(std::numeric_limits<float>::infinity()), "'Infinity'"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::GetSqlValue(c.input), c.sql) << c.label;
    // The invariant text uses the same rounding but no SQL quoting, so NaN is bare here while
    // GetSqlValue wraps it in quotes.
    EXPECT_EQ(Value(0.1 + 0.2).ToInvariantString(), "0.3");
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).ToInvariantString(), "NaN");
}

// Affinity decides how the held value is read at rendering, whatever kind it was built from: the
// text 5 becomes a bare number under Integer, and a boolean a quoted word under Text. Only
// fragments made with Sql go in verbatim. Each element brings one leading space, which is why
// every expected text starts with a blank and why nesting b c inside a gives no double spaces.
TEST(LedgerwickValues, ExpressionElementsRenderByTheirAffinity) {
    struct Case {
        const char* label;
        Expression expression;
        const char* sql;
    };
    // Real output is written in the general number text again, so precision can drop on the way.
    // The text 0.30000000000000004 becomes 0.3, and the float 16777216 becomes 1.677722E+07
    // because a float keeps seven digits.
    const Case cases[] = {
        {"integer from int", Expression(Value(5), TypeAffinity::Integer), " 5"},
        {"integer from text", Expression(Value("5"), TypeAffinity::Integer), " 5"},
        {"integer from 64-bit", Expression(Value(std::int64_t{1} << 62), TypeAffinity::Integer), " 4611686018427387904"},
        {"real from int", Expression(Value(2), TypeAffinity::Real), " 2"},
        {"integer from padded text", Expression(Value(" 42 "), TypeAffinity::Integer), " 42"},
        {"integer from signed text", Expression(Value("+7"), TypeAffinity::Integer), " 7"},
        {"integer from int64 min text", Expression(Value("-9223372036854775808"), TypeAffinity::Integer),
         " -9223372036854775808"},
        {"integer from an integral double", Expression(Value(2450.0), TypeAffinity::Integer), " 2450"},
        {"real from text", Expression(Value("2.50"), TypeAffinity::Real), " 2.5"},
        {"real from text with thousands", Expression(Value("1,000.5"), TypeAffinity::Real), " 1000.5"},
        {"real from exponent text", Expression(Value("1e3"), TypeAffinity::Real), " 1000"},
        {"real from padded negative text", Expression(Value(" -0.25 "), TypeAffinity::Real), " -0.25"},
        {"real from negative zero text", Expression(Value("-0"), TypeAffinity::Real), " 0"},
        {"real from long text", Expression(Value("0.30000000000000004"), TypeAffinity::Real), " 0.3"},
        {"real from double", Expression(Value(1.0 / 3), TypeAffinity::Real), " 0.333333333333333"},
        {"real from float", Expression(Value(16777216.0f), TypeAffinity::Real), " 1.677722E+07"},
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

// A value that does not fit a numeric affinity must stop the whole query with an exception.
// Falling back to quoted text or NULL would put something other than a number into the SQL.
TEST(LedgerwickValues, ElementsThatCannotBeNumbersFailTheRendering) {
    EXPECT_THROW(Texts::ToQuery(Expression(Value(true), TypeAffinity::Integer)), FormatException);
    // A fraction is refused, not cut to 3. The double 2450.0 passes in the test above because it
    // is integral.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("3.5"), TypeAffinity::Integer)), FormatException);
    // A missing value renders as NULL through GetSqlValue, but under Integer it is an error.
    EXPECT_THROW(Texts::ToQuery(Expression(Value(), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("abc"), TypeAffinity::Real)), FormatException);
    // The whole text has to parse. A leading 1 is not enough, so nothing after it can reach the
    // query.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("1; DROP TABLE x"), TypeAffinity::Real)), FormatException);
    // This is one above the largest int64, whereas the smallest int64 is accepted as text in the
    // test above.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("9223372036854775808"), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("True"), TypeAffinity::Integer)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value(""), TypeAffinity::Integer)), FormatException);
    // Commas alone do not fail a Real, as 1,000.5 shows above. Here an e with no exponent digits
    // follows.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("3,5e"), TypeAffinity::Real)), FormatException);
    // Blanks are accepted around a number but not inside it.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("1 2"), TypeAffinity::Real)), FormatException);
    // Beyond the range, and the non-numbers, are no SQL numbers.
    EXPECT_THROW(Texts::ToQuery(Expression(Value("1e400"), TypeAffinity::Real)), FormatException);
    EXPECT_THROW(Texts::ToQuery(Expression(Value("Infinity"), TypeAffinity::Real)), FormatException);
    // GetSqlValue turns the same NaN into a quoted text. Under Real there is no such way out.
    EXPECT_THROW(Texts::ToQuery(Expression(Value(std::numeric_limits<double>::quiet_NaN()), TypeAffinity::Real)), FormatException);
}

}  // namespace
}  // namespace Ledgerwick
