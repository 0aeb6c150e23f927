#pragma once
// Random numbers. `Random` is the engine's shared generator (static, reproducible from a seed,
// its state can be saved and restored); `RandomGenerator` is a private generator, by default
// freshly seeded from the device clock and the system's entropy source.
//
// Algorithm (both): Marsaglia's xorshift128 on four 32-bit words
//   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); result w
// seeded from a 32-bit seed as s0 = seed, s1 = s0 * 1812433253 + 1, s2 = s1 * 1812433253 + 1,
// s3 = s2 * 1812433253 + 1 (unsigned 32-bit arithmetic). From a draw u:
//   value in [0, 1], both ends included: (u & 0x7FFFFF) / 8388607
//   Range(int min, int max): min + u % (max - min), computed in 64 bits; min when max <= min
//   Range(float a, float b): (1 - v) * a + v * b with v = value, kept inside [min(a,b), max(a,b)]
#include <cstdint>

namespace airport::engine {

struct Vector2;
struct Vector3;

class RandomGenerator {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    // Seeded from the device clock and std::random_device: each instance gives another sequence.
    RandomGenerator();
    explicit RandomGenerator(int32_t seed) { InitState(seed); }

    void InitState(int32_t seed);
    const State& state() const { return state_; }
    // An all-zero state would only ever give zeros; it is replaced by the seed-0 state.
    void SetState(const State& state);

    uint32_t NextUInt();
    float value();
    float Range(float min, float max);
    int32_t Range(int32_t min, int32_t max);
    // Uniform over the disc of radius 1 (angle from one draw, radius the square root of another).
    Vector2 insideUnitCircle();
    // Uniform over the sphere's surface (z from one draw, angle from another) / its volume.
    Vector3 onUnitSphere();
    Vector3 insideUnitSphere();

    // As the .NET generator's shape, for code written against it: [0, maxExclusive),
    // [minInclusive, maxExclusive) (minInclusive when the range is empty) and [0, 1).
    int32_t Next(int32_t maxExclusive) { return Range(0, maxExclusive); }
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) { return Range(minInclusive, maxExclusive); }
    double NextDouble();

private:
    State state_;
};

// The shared generator. At process start it is seeded from entropy; a runtime reset re-seeds it
// with kResetSeed so that tests that do not seed it are still reproducible.
class Random {
public:
    using State = RandomGenerator::State;
    static constexpr int32_t kResetSeed = 0x5eed;

    static void InitState(int32_t seed);
    static State state();
    static void SetState(const State& state);

    static float value();
    static float Range(float min, float max);
    static int32_t Range(int32_t min, int32_t max);
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Vector3 insideUnitSphere();

    // The generator itself, for code that wants the shared sequence through a generator API.
    static RandomGenerator& Shared();
};

}  // namespace airport::engine
