#include "game/data/ledgerwick/Value.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/NumberFormat.h"

namespace Ledgerwick {

std::string Value::ToInvariantString() const {
    switch (kind_) {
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
    return ParseNumberLiteral(text);
}

}  // namespace

BoundValue ParseNumberLiteral(std::string_view text) {
    const std::string copy(text);
    if (copy.find_first_of(".eE") == std::string::npos) {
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
        for (size_t i = 1; i + 1 < literal.size(); ++i) {
            text += literal[i];
            if (literal[i] == '\'' && literal[i + 1] == '\'') ++i;
        }
        return BoundValue::Text(std::move(text));
    }
    return ParseNumberLiteral(literal);
}

namespace {

// Decimal digits of a float's exact binary value, as the number formatter keeps them: value =
// 0.d1d2... x 10^scale. Only the first kMaxDigits are kept, truncated: rounding to n digits looks
// at digit n + 1 alone (the digits being exact, a 5 or more there is at least half way).
struct FloatDigits {
    static constexpr int kMaxDigits = 10;
    std::array<char, kMaxDigits> digits{};
    int count = 0;
    int scale = 0;
};

// A 192-bit fixed-point fraction (the binary point below bit 188), times ten per digit.
struct Fraction {
    std::array<uint64_t, 3> words{};  // little-endian
    static constexpr int kPoint = 188;
    // Multiplies by ten and takes off the whole part (the next digit).
    int NextDigit() {
        unsigned __int128 carry = 0;
        for (uint64_t& word : words) {
            const unsigned __int128 product = static_cast<unsigned __int128>(word) * 10 + carry;
            word = static_cast<uint64_t>(product);
            carry = product >> 64;
        }
        const int digit = static_cast<int>(words[2] >> (kPoint - 128));
        words[2] &= (uint64_t{1} << (kPoint - 128)) - 1;
        return digit;
    }
    bool IsZero() const { return words[0] == 0 && words[1] == 0 && words[2] == 0; }
};

FloatDigits ExactFloatDigits(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value) & 0x7FFFFFFFu;
    const int biased = static_cast<int>(bits >> 23);
    uint32_t mantissa = bits & 0x7FFFFFu;
    int exponent = -149;
    if (biased != 0) {
        mantissa |= 0x800000u;
        exponent = biased - 150;
    }
    FloatDigits out;
    auto push = [&out](int digit) {
        if (out.count < FloatDigits::kMaxDigits) out.digits[static_cast<size_t>(out.count++)] = static_cast<char>('0' + digit);
    };
    if (exponent >= 0) {
        // A whole number below 2^128.
        unsigned __int128 whole = static_cast<unsigned __int128>(mantissa) << exponent;
        std::array<char, 40> reversed{};
        int length = 0;
        while (whole != 0) {
            reversed[static_cast<size_t>(length++)] = static_cast<char>('0' + static_cast<int>(whole % 10));
            whole /= 10;
        }
        out.scale = length;
        for (int i = length - 1; i >= 0; --i) push(reversed[static_cast<size_t>(i)] - '0');
        return out;
    }
    const int shift = -exponent;  // 1 to 149 bits below the point
    const uint32_t whole = shift < 24 ? mantissa >> shift : 0;
    const uint32_t fraction = shift < 24 ? mantissa & ((uint32_t{1} << shift) - 1) : mantissa;
    if (whole != 0) {
        char text[12];
        const auto end = std::to_chars(text, text + sizeof text, whole).ptr;
        out.scale = static_cast<int>(end - text);
        for (const char* c = text; c < end; ++c) push(*c - '0');
    }
    // fraction / 2^shift as a fixed-point number with the point below bit 188.
    Fraction rest;
    const int up = Fraction::kPoint - shift;  // at least 39
    const unsigned __int128 placed = static_cast<unsigned __int128>(fraction) << (up % 64);
    const size_t word = static_cast<size_t>(up / 64);
    rest.words[word] = static_cast<uint64_t>(placed);
    if (word + 1 < rest.words.size()) rest.words[word + 1] = static_cast<uint64_t>(placed >> 64);
    while (!rest.IsZero() && out.count < FloatDigits::kMaxDigits) {
        const int digit = rest.NextDigit();
        if (out.count == 0 && digit == 0) {
            --out.scale;  // a leading zero of the fraction
            continue;
        }
        push(digit);
    }
    return out;
}

// The digits kept to `position` significant digits, halves rounded away from zero, trailing
// zeros dropped (the formatter's RoundNumber on exact digits).
FloatDigits RoundedTo(FloatDigits number, int position) {
    int i = std::min(position, number.count);
    if (i == position && i < number.count && number.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++number.digits[static_cast<size_t>(i - 1)];
        } else {
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    number.count = i;
    return number;
}

// Whether the digits read as a double, then narrowed, give the float back (as "R" checks).
bool ReadsBackAsFloat(const FloatDigits& number, float magnitude) {
    char text[32] = "0.";
    char* at = text + 2;
    for (int i = 0; i < number.count; ++i) *at++ = number.digits[static_cast<size_t>(i)];
    *at++ = 'e';
    at = std::to_chars(at, text + sizeof text, number.scale).ptr;
    double parsed = 0;
    if (std::from_chars(text, at, parsed).ec != std::errc()) return false;
    if (parsed > std::numeric_limits<float>::max()) return false;
    return static_cast<float>(parsed) == magnitude;
}

// The general text of at most 15 significant digits ("G" of a double), invariant culture.
void AppendGeneral(std::string& out, const FloatDigits& number, bool negative) {
    constexpr int kDoubleDigits = 15;
    if (negative) out += '-';
    int position = number.scale;
    const bool scientific = position > kDoubleDigits || position < -3;
    if (scientific) position = 1;
    int d = 0;
    if (position > 0) {
        do {
            out += d < number.count ? number.digits[static_cast<size_t>(d++)] : '0';
        } while (--position > 0);
    } else {
        out += '0';
    }
    if (d < number.count || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        while (d < number.count) out += number.digits[static_cast<size_t>(d++)];
    }
    if (scientific) {
        int exponent = number.scale - 1;
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        if (exponent < 0) exponent = -exponent;
        if (exponent < 10) out += '0';
        char text[8];
        out.append(text, std::to_chars(text, text + sizeof text, exponent).ptr);
    }
}

}  // namespace

void BindFloatCell(float value, BoundValue& cell) {
    if (value == 0.0f) {
        // The literal 0, whatever its sign (common: a score or a need nobody had).
        cell.kind = BoundValue::Kind::Integer;
        cell.integer = 0;
        cell.real = 0;
        cell.text.clear();
        return;
    }
    if (!std::isfinite(value)) {
        // Rare: the general formatter's own path.
        cell = GetBoundValue(Value(airport::NumberFormat::ParseDouble(airport::NumberFormat::Format(value, "R"))));
        return;
    }
    // The float's round-trip text: 7 significant digits when they read back, else 9. Read as a
    // double and written with 15 significant digits, it keeps those digits (a decimal of at most
    // 15 digits survives the trip through the nearest double), so they are the literal's.
    const FloatDigits exact = ExactFloatDigits(value);
    FloatDigits digits = RoundedTo(exact, 7);
    if (!ReadsBackAsFloat(digits, std::fabs(value))) digits = RoundedTo(exact, 9);
    std::string& text = cell.text;
    text.clear();
    AppendGeneral(text, digits, std::signbit(value));
    // What SQLite reads from that literal: an integer without a point or exponent, else a real.
    if (text.find_first_of(".E") == std::string::npos) {
        int64_t whole = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        cell.kind = BoundValue::Kind::Integer;
        cell.integer = whole;
        cell.real = 0;
        text.clear();
        return;
    }
    cell.kind = BoundValue::Kind::Real;
    cell.integer = 0;
    std::from_chars(text.data(), text.data() + text.size(), cell.real);
}

}  // namespace Helper
}  // namespace Ledgerwick
