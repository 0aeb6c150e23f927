#pragma once
#include <cstdint>

namespace airport {

class LongExtensions {
public:
    // max when above it, else min when below it, else the value.
    static int64_t Clamp(int64_t value, int64_t min, int64_t max) {
        if (value > max) return max;
        if (value < min) return min;
        return value;
    }
};

}  // namespace airport
