#pragma once
// Number texts with .NET's rules (invariant culture unless one is given).
//
// Standard formats (a letter and an optional precision):
//   G/g  general; without precision a double/float gives its shortest round-trip digits and
//        switches to E-notation when the decimal exponent is >= 15 (float: >= 7, or more when
//        the shortest digits are longer) or < -5: 1e15 -> "1E+15", 1e-5 -> "1E-05"
//        (exponent with a sign and at least two digits). "G17" etc. give that many digits.
//   R/r  round trip: as "G" without precision.
//   F/f  fixed point, N/n with group separators, P/p percent (x100, the culture's pattern),
//        E/e scientific ("1.234560E+003"), D/d and X/x for integers only.
//   Without precision F/N use the culture's decimal digits (2), E uses 6.
// Doubles and floats are rounded from their exact binary value, halves away from zero (as
// .NET Core 3.0+): 2.5 F0 -> "3", 0.125 F2 -> "0.13", 1.005 F2 -> "1.00" (1.005 is stored below
// the half). A negative value that rounds to zero keeps its sign, as .NET Core 3.0+ does:
// -0.001 F2 -> "-0.00", -0.0 -> "-0" (integers and decimals never print "-0").
// Custom formats ("0", "0.0", "#,##0.00", "0%", "0.00E+00", sections with ';', '...' literals,
// \x escapes) follow .NET's picture rules; doubles go through 15 significant digits first
// (floats 7), as .NET does for custom formats.
// NaN, +inf and -inf print the culture's symbols ("NaN", "Infinity", "-Infinity").
// A malformed or unsupported format throws FormatException.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace airport {

struct CultureInfo;
class Decimal;

// As .NET's NumberStyles (same bits).
enum class NumberStyles : uint32_t {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Integer = 7,    // white space and a leading sign
    Number = 111,   // Integer + trailing sign, decimal point, thousands
    Float = 167,    // Integer + decimal point and exponent
    Any = 511,      // everything but hexadecimal
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(NumberStyles styles, NumberStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

template <class T>
concept FormattableInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

class NumberFormat {
public:
    template <FormattableInteger T>
    static std::string Format(T value, std::string_view format = {}) {
        return FormatInteger(value < 0, Magnitude(value), sizeof(T), format, nullptr);
    }
    template <FormattableInteger T>
    static std::string Format(T value, std::string_view format, const CultureInfo& culture) {
        return FormatInteger(value < 0, Magnitude(value), sizeof(T), format, &culture);
    }
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(double value, std::string_view format, const CultureInfo& culture);
    static std::string Format(float value, std::string_view format = {});
    static std::string Format(float value, std::string_view format, const CultureInfo& culture);
    static std::string Format(const Decimal& value, std::string_view format = {});
    static std::string Format(const Decimal& value, std::string_view format, const CultureInfo& culture);

    // Parsing (invariant culture unless one is given). Integers default to
    // NumberStyles::Integer, floating point to Float | AllowThousands (as .NET's Parse).
    // An integer text with a decimal point (when allowed) must have only zeros after it.
    // Floating point is correctly rounded; out of range gives +-Infinity (as .NET Core 3.0+);
    // "NaN", "Infinity", "-Infinity" are read case-insensitively. Try* give none on any
    // failure; Parse* throw FormatException or, for an integer out of range, std::overflow_error.
    static std::optional<int32_t> TryParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static std::optional<int32_t> TryParseInt32(std::string_view text, NumberStyles styles, const CultureInfo& culture);
    static std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyles styles, const CultureInfo& culture);
    static std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles = kFloatDefault);
    static std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles, const CultureInfo& culture);
    static std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles = kFloatDefault);
    static std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles, const CultureInfo& culture);
    static int32_t ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static double ParseDouble(std::string_view text, NumberStyles styles = kFloatDefault);
    static float ParseFloat(std::string_view text, NumberStyles styles = kFloatDefault);
    static double ParseDouble(std::string_view text, NumberStyles styles, const CultureInfo& culture);

    static constexpr NumberStyles kFloatDefault = NumberStyles::Float | NumberStyles::AllowThousands;

private:
    template <class T>
    static uint64_t Magnitude(T value) {
        if constexpr (std::is_signed_v<T>) {
            return value < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    }
    // culture null: the invariant culture.
    static std::string FormatInteger(bool negative, uint64_t magnitude, size_t byteSize, std::string_view format,
                                     const CultureInfo* culture);
};

}  // namespace airport
