/*
 * Renders a typed value either as SQL literal text or as a value bound to a statement. Both forms
 * follow the same rules, so a cell comes out alike whichever is used: blank text becomes NULL,
 * booleans become the texts True and False, and non-finite numbers become texts. ParseLiteral goes
 * from literal text to a bound value and shares its number reading with the binding path. A change
 * to one form has to be made in the other too.
 */
#include "save/ledgerwick/Value.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "base/NumberFormat.h"

namespace Ledgerwick {

std::string Value::ToInvariantString() const {
    switch (kind_) {
        // Null and an empty text give the same result here, so a caller that must tell them apart
        // has to look at the kind.
        case Kind::Null: return {};
        case Kind::Bool: return int_ ? "True" : "False";
        case Kind::Int: return std::to_string(int_);
        case Kind::UInt: return std::to_string(uint_);
        case Kind::Float: return airport::NumberFormat::Format(float_);
        case Kind::Double: return airport::NumberFormat::Format(double_);
        case Kind::Text: return text_;
    }
    return {};
}

namespace Helper {

// Doubling the quote is enough, since SQLite string literals have no backslash escapes: it's
// becomes 'it''s'.
std::string QuoteText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string GetSqlValue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return "NULL";
        case Value::Kind::Bool: return value.AsBool() ? "'True'" : "'False'";
        case Value::Kind::Int: return std::to_string(value.AsInt());
        case Value::Kind::UInt: return std::to_string(value.AsUInt());
        case Value::Kind::Float:
        case Value::Kind::Double: {
            std::string text = value.ToInvariantString();
            // NaN and the infinities are no SQL numbers: keep them as texts that read back.
            const char last = text.back();
            if (last < '0' || last > '9') return QuoteText(text);
            return text;
        }
        case Value::Kind::Text: {
            const std::string& text = value.AsText();
            // A text made only of blanks and quote characters counts as no value, while " a " is
            // kept with its blanks. IsBlankText tests the same characters for the bound form.
            const auto meaningful = text.find_first_not_of(" \"'");
            if (meaningful == std::string::npos) return "NULL";
            return QuoteText(text);
        }
    }
    return "NULL";
}

namespace {

bool IsBlankText(const std::string& text) { return text.find_first_not_of(" \"'") == std::string::npos; }

BoundValue FloatingCell(std::string text) {
    // NaN and the infinities are quoted texts in the literal form.
    const char last = text.back();
    if (last < '0' || last > '9') return BoundValue::Text(std::move(text));
    // A finite text without point or exponent, such as "3", becomes an integer cell even though
    // the value was floating, just as the bare literal would.
    return ParseNumberLiteral(text);
}

}  // namespace

BoundValue ParseNumberLiteral(std::string_view text) {
    // The C parsing functions need a terminated string, which a view does not promise.
    const std::string copy(text);
    if (copy.find_first_of(".eE") == std::string::npos) {
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // be mistaken for a new one. An overflow such as 9223372036854775808 falls through to the
        // real number below, as SQLite itself treats such a literal.
        errno = 0;
        char* end = nullptr;
        const long long integer = std::strtoll(copy.c_str(), &end, 10);
        if (errno == 0 && end == copy.c_str() + copy.size()) return BoundValue::Integer(integer);
    }
    return BoundValue::Real(std::strtod(copy.c_str(), nullptr), copy);
}

BoundValue GetBoundValue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return BoundValue::Text(value.AsBool() ? "True" : "False");
        case Value::Kind::Int: return BoundValue::Integer(value.AsInt());
        case Value::Kind::UInt:
            if (value.AsUInt() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return BoundValue::Integer(static_cast<std::int64_t>(value.AsUInt()));
            // Values above the signed maximum do not fit an SQLite integer, so they end up as a
            // real that carries its decimal text along.
            return ParseNumberLiteral(std::to_string(value.AsUInt()));
        case Value::Kind::Float:
        case Value::Kind::Double: return FloatingCell(value.ToInvariantString());
        case Value::Kind::Text:
            if (IsBlankText(value.AsText())) return {};
            return BoundValue::Text(value.AsText());
    }
    return {};
}

BoundValue ParseLiteral(std::string_view literal) {
    if (literal.empty() || literal == "NULL") return {};
    if (literal.size() >= 2 && literal.front() == '\'' && literal.back() == '\'') {
        std::string text;
        text.reserve(literal.size() - 2);
        // The outer quotes are left out, and the second of each doubled quote is skipped, which
        // undoes QuoteText: 'it''s' gives it's.
        for (size_t i = 1; i + 1 < literal.size(); ++i) {
            text += literal[i];
            if (literal[i] == '\'' && literal[i + 1] == '\'') ++i;
        }
        return BoundValue::Text(std::move(text));
    }
    return ParseNumberLiteral(literal);
}

}  // namespace Helper
}  // namespace Ledgerwick
