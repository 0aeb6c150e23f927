#pragma once
// The decimal digits of a number as the formatters work on them (internal to src/base).
#include <string>
#include <string_view>

namespace airport {
struct CultureInfo;
}

namespace airport::detail {

enum class NumberKind { Integer, Decimal, FloatingPoint };

// value = 0.d1d2d3... x 10^scale; digits has no leading zeros and is empty for zero.
struct NumberBuffer {
    bool negative = false;
    std::string digits;
    int scale = 0;
    NumberKind kind = NumberKind::Integer;
    // The significant digits the value was taken with, which "G0" rounds to: 15 or 17 for a
    // double, 7 or 9 for a float, 29 for a decimal.
    int precision = 0;
};

// Integers reach this only for formats other than "G"/"D" without precision and "X".
std::string FormatNumber(NumberBuffer number, std::string_view format, const CultureInfo& culture);

}  // namespace airport::detail
