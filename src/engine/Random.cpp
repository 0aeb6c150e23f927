/*
 * Draws reproducible pseudo-random numbers from a four-word xorshift state. NextUInt is the one
 * step that advances the state, and the other draws are shaped from its output, so the number and
 * order of draws decide what a seeded sequence yields. The Random functions forward to one lazily
 * made generator, which takes no lock; an extra draw by one caller shifts the results of the
 * others.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport::engine {
namespace {

constexpr uint32_t kSeedMultiplier = 1812433253u;
constexpr float kTwoPi = 6.28318548f;

int32_t EntropySeed() {
    // Opened once a thread: opening the device costs several times the draw (a generator is made
    // for each replayed passenger's satisfaction), and each draw is as fresh either way.
    thread_local std::random_device device;
    const uint64_t ticks = static_cast<uint64_t>(Clock::UtcNowTicks());
    // Folds both halves of the clock into the device's draw, so the fast-changing low ticks and
    // the slow high ones both count.
    return static_cast<int32_t>(device() ^ static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

RandomGenerator& SharedGenerator() {
    static RandomGenerator generator(EntropySeed());
    return generator;
}

const RuntimeReset kReset("engine.Random", [] { SharedGenerator().InitState(Random::kResetSeed); });

}  // namespace

RandomGenerator::RandomGenerator() { InitState(EntropySeed()); }

void RandomGenerator::InitState(int32_t seed) {
    state_.s0 = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zero: seed 0 gives s1 = 1.
    state_.s1 = state_.s0 * kSeedMultiplier + 1u;
    state_.s2 = state_.s1 * kSeedMultiplier + 1u;
    state_.s3 = state_.s2 * kSeedMultiplier + 1u;
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

// The low 23 bits fit a float exactly, and the largest, 8388607, gives exactly 1.
float RandomGenerator::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomGenerator::Range(float min, float max) {
    const float v = value();
    const float r = (1.0f - v) * min + v * max;
    // Rounding may step a hair outside; the range is closed, so keep it there.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    // Widened because the span of two int32 values can exceed int32. For Range(5, 8) the span is
    // 3, and a draw of 10 gives 5 + 10 % 3 = 6.
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min});
    return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(NextUInt() % span));
}

Vector2 RandomGenerator::insideUnitCircle() {
    const float angle = value() * kTwoPi;
    // Area grows with the radius squared: a draw of 0.25 gives radius 0.5, whose disc holds a
    // quarter of the area.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomGenerator::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * kTwoPi;
    // Clamped so that rounding cannot put a negative number under the root.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube: a draw of 0.125 gives radius 0.5.
    const float radius = std::cbrt(value());
    return {direction.x * radius, direction.y * radius, direction.z * radius};
}

double RandomGenerator::NextDouble() {
    // 53 bits from two draws: uniform over [0, 1).
    const uint64_t high = NextUInt() >> 5;  // 27 bits
    const uint64_t low = NextUInt() >> 6;   // 26 bits
    // The largest joined value is 2^53 - 1, so the quotient stays below 1.
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

void Random::InitState(int32_t seed) { SharedGenerator().InitState(seed); }
Random::State Random::state() { return SharedGenerator().state(); }
void Random::SetState(const State& state) { SharedGenerator().SetState(state); }
float Random::value() { return SharedGenerator().value(); }
float Random::Range(float min, float max) { return SharedGenerator().Range(min, max); }
int32_t Random::Range(int32_t min, int32_t max) { return SharedGenerator().Range(min, max); }
Vector2 Random::insideUnitCircle() { return SharedGenerator().insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return SharedGenerator().onUnitSphere(); }
Vector3 Random::insideUnitSphere() { return SharedGenerator().insideUnitSphere(); }
RandomGenerator& Random::Shared() { return SharedGenerator(); }

}  // namespace airport::engine
