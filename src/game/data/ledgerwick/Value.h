#pragma once
// Values of the program and raw SQL fragments. A value is always rendered as an escaped literal;
// raw SQL can only come from a compile-time constant through Sql, so data never becomes SQL.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ledgerwick {

// A raw SQL fragment (a condition, a column arithmetic, an upsert clause). consteval: only string
// literals and other compile-time constants of the program can make one.
class Sql {
public:
    consteval Sql(const char* text) : text_(text) {}  // NOLINT(google-explicit-constructor)
    std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

class Value {
public:
    enum class Kind { Null, Bool, Int, UInt, Float, Double, Text };

    Value() = default;
    Value(std::nullptr_t) {}  // NOLINT
    Value(bool b) : kind_(Kind::Bool), int_(b ? 1 : 0) {}  // NOLINT
    template <std::signed_integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    Value(I i) : kind_(Kind::Int), int_(static_cast<std::int64_t>(i)) {}  // NOLINT
    template <std::unsigned_integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    Value(I u) : kind_(Kind::UInt), uint_(static_cast<std::uint64_t>(u)) {}  // NOLINT
    // Enumerations are written by their number, as an enumeration-typed field is.
    template <class E>
        requires std::is_enum_v<E>
    Value(E e) : Value(static_cast<std::underlying_type_t<E>>(e)) {}  // NOLINT
    Value(float f) : kind_(Kind::Float), float_(f) {}  // NOLINT
    Value(double d) : kind_(Kind::Double), double_(d) {}  // NOLINT
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
    Value(std::string_view text) : kind_(Kind::Text), text_(text) {}  // NOLINT
    Value(const char* text) : kind_(Kind::Text), text_(text ? text : "") {  // NOLINT
        if (!text) kind_ = Kind::Null;
    }

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool AsBool() const { return int_ != 0; }
    std::int64_t AsInt() const { return int_; }
    std::uint64_t AsUInt() const { return uint_; }
    float AsFloat() const { return float_; }
    double AsDouble() const { return double_; }
    const std::string& AsText() const { return text_; }

    // The value's own text in the invariant culture: True/False, decimal digits, the general text
    // of a float (7 significant digits) or double (15), the text itself; the empty text for null.
    std::string ToInvariantString() const;

private:
    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    float float_ = 0;
    double double_ = 0;
    std::string text_;
};

// A cell as SQLite stores it: what a literal of GetSqlValue becomes once SQLite has parsed it.
// Bound to a prepared statement it stores the same cell as the literal would (the column's
// affinity then applies to both alike). A real keeps the digits of its literal: SQLite's own
// reading of them (not always the nearest double) is what the batch binds.
struct BoundValue {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    static BoundValue Integer(std::int64_t value) {
        BoundValue bound;
        bound.kind = Kind::Integer;
        bound.integer = value;
        return bound;
    }
    static BoundValue Real(double value, std::string digits = {}) {
        BoundValue bound;
        bound.kind = Kind::Real;
        bound.real = value;
        bound.text = std::move(digits);
        return bound;
    }
    static BoundValue Text(std::string value) {
        BoundValue bound;
        bound.kind = Kind::Text;
        bound.text = std::move(value);
        return bound;
    }
    bool operator==(const BoundValue&) const = default;
};

namespace Helper {
// The cell that GetSqlValue(value) stores, without rendering the literal.
BoundValue GetBoundValue(const Value& value);
// The cell of a numeric literal as SQLite reads it: an integer when the text has no '.', 'e' or
// 'E' and fits 64 bits, else a real.
BoundValue ParseNumberLiteral(std::string_view text);
// The cell of a literal text of GetSqlValue or of a row codec (NULL, a quoted text, a number).
BoundValue ParseLiteral(std::string_view literal);
// The cell a float field's literal stores (its round-trip text read as a double, written as the
// double's general text), made without the general-purpose formatter: digits from the float's
// exact binary value, the same rounding and layout. Into `cell`, reusing its text's storage.
void BindFloatCell(float value, BoundValue& cell);
// The SQL text of one value: NULL for no value and for empty or blank texts; booleans 'True' and
// 'False'; integers exactly; floats and doubles as their general text; every other text as a
// quoted literal with its single quotes doubled (a text that looks like a number stays a text).
std::string GetSqlValue(const Value& value);
// A text as a quoted SQL literal, single quotes doubled (no NULL rule).
std::string QuoteText(std::string_view text);
}  // namespace Helper

}  // namespace Ledgerwick
