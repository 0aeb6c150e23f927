#pragma once
// Time arithmetic that clamps instead of overflowing: a delay of TimeSpan::MaxValue means
// "practically never", not an overflow error or a wrapped, negative time.
#include <cstdint>
#include <limits>

#include "base/TimeSpan.h"

namespace airport::rx::detail {

inline TimeSpan SaturatingAdd(TimeSpan a, TimeSpan b) {
    int64_t sum;
    if (__builtin_add_overflow(a.Ticks(), b.Ticks(), &sum))
        return b.Ticks() > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    return TimeSpan(sum);
}

// A tick count held as a double (the timer queues' axis) back to ticks, clamped to the range.
inline TimeSpan TicksToSpan(double ticks) {
    // 2^63 is exactly representable as a double and is the first value out of range.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(ticks < kLimit)) return TimeSpan::MaxValue;  // also NaN
    if (ticks <= -kLimit) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace airport::rx::detail
