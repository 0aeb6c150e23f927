#pragma once
// The decimal digits of a number as the formatters work on them (internal to src/base).
#include <cstdint>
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
};

// What a formatter needs of a value: its exact digits and, for floating point, its shortest
// round-trip digits (used by "G"/"R" without precision; E-notation only once the exponent
// reaches max(digit count, roundTripDigits): 15 for double, 7 for float) and the number of
// significant digits custom formats first round to (15 / 7; 0 keeps all).
struct NumberSource {
    NumberBuffer exact;
    const NumberBuffer* shortest = nullptr;
    int roundTripDigits = 0;
    int customDigits = 0;
};

std::string FormatNumber(const NumberSource& source, std::string_view format, const CultureInfo& culture);

}  // namespace airport::detail
