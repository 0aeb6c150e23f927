#pragma once
// Rounding and float-to-integer conversions with the .NET semantics the game's numbers rely on
// (Math.Round, MidpointRounding, C# casts, Convert.ToInt32). Everything is deterministic: no
// dependence on the FPU rounding mode and no undefined behaviour for NaN or out-of-range input.
#include <cstdint>

namespace airport {

// As .NET's MidpointRounding (same numbers).
enum class MidpointRounding : int {
    ToEven = 0,             // banker's rounding: 2.5 -> 2, 3.5 -> 4 (Math.Round's default)
    AwayFromZero = 1,       // 2.5 -> 3, -2.5 -> -3
    ToZero = 2,             // truncation
    ToNegativeInfinity = 3, // floor
    ToPositiveInfinity = 4, // ceiling
};

class Rounding {
public:
    // Math.Round(value): nearest integer, halves to even. NaN and infinities come back as is.
    static double Round(double value);
    // Math.Round(value, mode).
    static double Round(double value, MidpointRounding mode);
    // Math.Round(value, digits[, mode]) with .NET's algorithm: the value is scaled by 10^digits in
    // double precision, rounded, and scaled back; so Round(2.675, 2) is 2.68: 2.675 is stored as
    // 2.67499999..., but 2.675 * 100 rounds to exactly 267.5, whose half goes to the even 268.
    // Values of magnitude 1e16 or more come back unchanged.
    // digits must be 0..15, else std::out_of_range.
    static double Round(double value, int digits);
    static double Round(double value, int digits, MidpointRounding mode);

    // The single-precision forms, for figures the game computes in floats (durations, progress):
    // the same rules, the value never leaving single precision before it is rounded.
    static float Round(float value);
    static float Truncate(float value);
    // (long)value of a float: truncation toward zero; NaN and out of range give INT64_MIN.
    static int64_t CastToInt64(float value);
    // The float rounded with the rule (halves to even by default), as a 64-bit integer; NaN or
    // out of range throws std::overflow_error.
    static int64_t RoundToInt64(float value, MidpointRounding mode = MidpointRounding::ToEven);

    static double Floor(double value);
    static double Ceiling(double value);
    static double Truncate(double value);

    // C# cast (int)value / (long)value: truncates toward zero. Unchecked C# leaves NaN and
    // out-of-range values to the hardware (int.MinValue on x86); here they are defined to give
    // INT32_MIN / INT64_MIN.
    static int32_t CastToInt32(double value);
    // Toward zero like the cast, but clamped to the 32-bit limits; NaN gives 0. For figures that
    // must neither wrap nor turn into INT32_MIN (money columns, walking and service times).
    static int32_t SaturateToInt32(double value);
    static int32_t SaturateToInt32(int64_t value);
    static int64_t CastToInt64(double value);

    // Convert.ToInt32(double) / Convert.ToInt64(double): nearest integer, halves to even; NaN or
    // out of range throws std::overflow_error.
    static int32_t ConvertToInt32(double value);
    static int64_t ConvertToInt64(double value);

    // Rounded to an integer with the given rule, then converted; NaN or out of range throws
    // std::overflow_error.
    static int32_t RoundToInt32(double value, MidpointRounding mode = MidpointRounding::ToEven);
    static int64_t RoundToInt64(double value, MidpointRounding mode = MidpointRounding::ToEven);
};

}  // namespace airport
