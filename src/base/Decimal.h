#pragma once
// A minimal .NET-style decimal: a 96-bit unsigned mantissa, a sign and a power-of-ten scale
// (0..28); value = (-1)^sign x mantissa / 10^scale. It exists for the conversions the game
// relies on: (decimal)floatValue keeps 7 significant digits (0.1f -> 0.1, 1/3f -> 0.3333333),
// (decimal)doubleValue 15, then rounding and conversion back. No arithmetic beyond that.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Rounding.h"

namespace airport {

struct CultureInfo;

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    explicit Decimal(int64_t value);
    // Throws std::out_of_range for a scale outside 0..28.
    static Decimal FromParts(uint64_t low64, uint32_t high32, bool negative, int scale);

    // As .NET's (decimal) casts: the value rounded to 7 (float) or 15 (double) significant
    // digits, half to even on the scaled value, trailing zeros dropped; magnitudes too small
    // for the scale become 0. NaN, infinities and values of 2^96 or more throw std::overflow_error.
    static Decimal FromSingle(float value);
    static Decimal FromDouble(double value);

    bool IsNegative() const { return negative_; }
    bool IsZero() const { return low_ == 0 && high_ == 0; }
    int Scale() const { return scale_; }
    uint64_t Low64() const { return low_; }
    uint32_t High32() const { return high_; }
    // The mantissa in decimal digits ("0" for zero).
    std::string MantissaDigits() const;

    // As .NET's decimal.ToString(): every digit of the scale is kept ("0.10"), invariant.
    // With a format: the number formats of NumberFormat ("F2", "N0", "0.##", ...).
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // As .NET's (double)decimal.
    double ToDouble() const;
    // (long)/(int) casts: truncate toward zero; out of range throws std::overflow_error.
    int64_t ToInt64() const;
    int32_t ToInt32() const;
    // Math.Round(decimal, decimals, mode); decimals 0..28 else std::out_of_range.
    Decimal Round(int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven) const;

    // Numeric comparison: 0.1 == 0.10, and -0 == 0.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b);

private:
    uint64_t low_ = 0;
    uint32_t high_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};

// The usual names of the two conversions: a float keeps 7 digits, a double 15.
inline Decimal ToDecimal7(float value) { return Decimal::FromSingle(value); }
inline Decimal ToDecimal15(double value) { return Decimal::FromDouble(value); }

}  // namespace airport
