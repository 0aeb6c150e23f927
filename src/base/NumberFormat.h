#pragma once
// Number texts with the rules of the classic .NET Framework runtime (invariant culture unless one
// is given).
//
// A double is first taken to 15 significant digits (a float to 7), rounded half away from zero
// on its exact binary value; every format works on those digits, so 0.1 + 0.2 -> "0.3" and
// 1.005 "F2" -> "1.01". Formats that ask for more digits pad with zeros ("F14" of 128.73 ->
// "128.73000000000000"), except "G16"+ / "E15"+ (float "G8"+ / "E7"+), which take 17 digits
// (float 9) first.
//
// Standard formats (a letter and an optional precision of at most two digits; "F100" is a
// picture format):
//   G/g  general: at most the precision's significant digits (without one: 15, float 7), in
//        E-notation when the decimal exponent reaches that count or is below -4:
//        9007199254741018.0 -> "9.00719925474102E+15", 1e-5 -> "1E-05" (an exponent with a
//        sign and at least two digits). An integer without precision is its decimal digits.
//   R/r  round trip, doubles and floats only: the "G" text of 15 digits (float 7) when it reads
//        back to the same value, else of 17 (float 9); always an upper-case "E".
//   F/f  fixed point, N/n with group separators, P/p percent (x100, the culture's pattern),
//        E/e scientific ("1.234560E+003"), D/d and X/x for integers only.
//   Without precision F/N use the culture's decimal digits (2), E uses 6.
// No format writes a negative zero: -0.0 -> "0", -0.001 "F2" -> "0.00".
// Custom formats ("0", "0.0", "#,##0.00", "0%", "0.00E+00", sections with ';', '...' literals,
// \x escapes) follow .NET's picture rules.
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
    // Floating point is correctly rounded from the first 50 significant digits; a float is read
    // as a double, then narrowed. A value beyond the range fails (no infinity); one too small for
    // it, and "-0", read as 0. Besides numbers, only the culture's own NaN and infinity symbols
    // are read, in their exact case, blanks around allowed. Try* give none on any failure;
    // Parse* throw FormatException or, for a value out of range, std::overflow_error.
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
