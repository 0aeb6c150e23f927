#pragma once
// Random values outside the shared (reproducible) generator.
#include <cstdint>

namespace airport {

class RandomUtils {
public:
    // A value in [min, max) from a freshly seeded generator: min + |v mod (max - min)| for eight
    // random bytes v; max when min equals max. The caller keeps min <= max.
    static int64_t LongRange(int64_t min, int64_t max);
};

}  // namespace airport
