#include "game/data/core/RandomUtils.h"

#include <random>

namespace airport {

int64_t RandomUtils::LongRange(int64_t min, int64_t max) {
    if (min == max) return max;
    std::random_device seed;  // a fresh automatic seed, as a new generator gets
    std::mt19937_64 generator(static_cast<uint64_t>(seed()) << 32 | seed());
    const auto v = static_cast<int64_t>(generator());
    // In 128 bits so that neither the range nor the remainder can overflow.
    const __int128 range = static_cast<__int128>(max) - min;
    __int128 remainder = static_cast<__int128>(v) % range;
    if (remainder < 0) remainder = -remainder;
    return static_cast<int64_t>(min + remainder);
}

}  // namespace airport
