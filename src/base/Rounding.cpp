#include "base/Rounding.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace airport {
namespace {

constexpr double kPowers10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kRoundLimit = 1e16;  // beyond this every double is an integer at 10^digits scale

double RoundWithMode(double value, MidpointRounding mode) {
    switch (mode) {
        case MidpointRounding::ToEven: return Rounding::Round(value);
        case MidpointRounding::AwayFromZero: return std::round(value);
        case MidpointRounding::ToZero: return std::trunc(value);
        case MidpointRounding::ToNegativeInfinity: return std::floor(value);
        case MidpointRounding::ToPositiveInfinity: return std::ceil(value);
    }
    throw std::invalid_argument("The value " + std::to_string(static_cast<int>(mode)) +
                                " is not valid for MidpointRounding.");
}

[[noreturn]] void ThrowOverflow(const char* type) {
    throw std::overflow_error(std::string("Value was either too large or too small for an ") + type + ".");
}

}  // namespace

double Rounding::Round(double value) {
    // Exact: floor is exact and so is value - floor(value) for any finite double.
    // The sign of a zero result follows the input (-0.4 gives -0), as the hardware rounding does.
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result;
    if (diff < 0.5) result = lower;
    else if (diff > 0.5) result = lower + 1.0;
    else result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

double Rounding::Round(double value, MidpointRounding mode) { return RoundWithMode(value, mode); }

double Rounding::Round(double value, int digits) { return Round(value, digits, MidpointRounding::ToEven); }

double Rounding::Round(double value, int digits, MidpointRounding mode) {
    if (digits < 0 || digits > 15)
        throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive (got " + std::to_string(digits) + ").");
    if (std::fabs(value) < kRoundLimit) {
        const double power10 = kPowers10[digits];
        value = RoundWithMode(value * power10, mode) / power10;
    } else {
        (void)RoundWithMode(0.0, mode);  // still validates the mode
    }
    return value;
}

// A float widens to double exactly, and a rounded float is an integer that a float holds exactly,
// so the double forms give the float results without any second rounding.
float Rounding::Round(float value) { return static_cast<float>(Round(static_cast<double>(value))); }
float Rounding::Truncate(float value) { return std::trunc(value); }
int64_t Rounding::CastToInt64(float value) { return CastToInt64(static_cast<double>(value)); }
int64_t Rounding::RoundToInt64(float value, MidpointRounding mode) { return RoundToInt64(static_cast<double>(value), mode); }

double Rounding::Floor(double value) { return std::floor(value); }
double Rounding::Ceiling(double value) { return std::ceil(value); }
double Rounding::Truncate(double value) { return std::trunc(value); }

int32_t Rounding::SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t Rounding::SaturateToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t Rounding::CastToInt32(double value) {
    // The open interval (-2^31 - 1, 2^31) truncates into range; everything else (and NaN) is INT32_MIN.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int64_t Rounding::CastToInt64(double value) {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(value);
}

int32_t Rounding::ConvertToInt32(double value) { return RoundToInt32(value, MidpointRounding::ToEven); }
int64_t Rounding::ConvertToInt64(double value) { return RoundToInt64(value, MidpointRounding::ToEven); }

int32_t Rounding::RoundToInt32(double value, MidpointRounding mode) {
    const double rounded = RoundWithMode(value, mode);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) ThrowOverflow("Int32");
    return static_cast<int32_t>(rounded);
}

int64_t Rounding::RoundToInt64(double value, MidpointRounding mode) {
    const double rounded = RoundWithMode(value, mode);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) ThrowOverflow("Int64");
    return static_cast<int64_t>(rounded);
}

}  // namespace airport
