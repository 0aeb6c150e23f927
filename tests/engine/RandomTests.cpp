/*
 * Checks the random numbers at three levels: the exact sequence of a seeded generator, the bounds
 * of each range, and the spread of many draws. Random is one shared static sequence, so the tests
 * seed it or set its state before drawing, and any extra draw shifts all that follow.
 * RandomGenerator objects carry their own state and leave the shared one alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/Random.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport::engine {
namespace {

// Mixes the three kinds of draw, so a change in how many steps one of them takes shows up too.
// Draw(50) returns 150 numbers; the integers stay below 1000 and fit a float exactly.
std::vector<float> Draw(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return out;
}

TEST(ServicesRandom, SeedGivesTheDocumentedXorshiftSequence) {
    // Pinned: saved games and replays depend on these never changing.
    RandomGenerator g(42);
    EXPECT_EQ(g.state().s0, 42u);
    // Unsigned arithmetic wraps modulo 2^32: 42 * 1812433253 + 1 is 76122196627, which leaves
    // 3107752595.
    EXPECT_EQ(g.state().s1, 42u * 1812433253u + 1u);
    const std::vector<uint32_t> expected{0xf3001c1bu, 0xae3578fau, 0x6556926bu, 0x9c365c9bu};
    for (uint32_t e : expected) EXPECT_EQ(g.NextUInt(), e);

    RandomGenerator negative(-1);
    EXPECT_EQ(negative.NextUInt(), 0x0695a888u);
    EXPECT_EQ(negative.NextUInt(), 0x56897250u);
}

TEST(ServicesRandom, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(1234);
    const auto first = Draw(50);
    Random::InitState(1234);
    EXPECT_EQ(Draw(50), first);
    Random::InitState(1235);
    EXPECT_NE(Draw(50), first);

    Random::InitState(7);
    Draw(3);
    // Saved after some draws, so restoring must return to the middle of the sequence, not to the
    // seed.
    const Random::State saved = Random::state();
    const auto afterSave = Draw(20);
    Random::SetState(saved);
    EXPECT_EQ(Draw(20), afterSave);

    // The reset re-seeds with a fixed seed, so a test that never seeds is reproducible.
    RuntimeRegistry::ResetAll();
    const auto afterReset = Draw(5);
    Random::InitState(Random::kResetSeed);
    EXPECT_EQ(Draw(5), afterReset);
}

TEST(ServicesRandom, IntRangeIsHalfOpen) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // This span is 4294967295 wide, more than an int32_t can hold, so a signed max - min would
        // overflow.
        const int32_t wide = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
}

TEST(ServicesRandom, FloatRangeIsClosedAtBothEnds) {
    // States crafted so the next draw is exactly 0 and exactly 1 (x = 0, w ^ (w >> 19) = 0x7FFFFF).
    const Random::State zero{0, 1, 1, 0};
    // With x = 0 the next draw is w ^ (w >> 19). Here 0x7FFFF0 >> 19 is 0xF, which fills the low
    // four bits and gives 0x7FFFFF.
    const Random::State one{0, 1, 1, 0x7FFFF0};
    struct Case {
        float a, b;
    };
    // The ends must come out exactly, even where b - a is rounded, as between 1e-7 and 1e7. Each
    // draw moves the state on, so it is set again before every check.
    for (const Case c : {Case{0.1f, 0.3f}, Case{-3.7f, 12.9f}, Case{2.0f, 1.0f}, Case{1e-7f, 1e7f}}) {
        Random::SetState(zero);
        EXPECT_EQ(Random::Range(c.a, c.b), c.a);
        Random::SetState(one);
        EXPECT_EQ(Random::Range(c.a, c.b), c.b);
    }
    Random::SetState(one);
    EXPECT_EQ(Random::value(), 1.0f);

    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(2.0f, 1.0f);  // reversed bounds still give a value between
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
}

TEST(ServicesRandom, ValuesSpreadEvenly) {
    Random::InitState(2024);
    double sum = 0;
    int low = 0;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::value();
        sum += v;
        low += v < 0.25f;
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves ample room, and the fixed
    // seed gives the same result in every run.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    EXPECT_NEAR(static_cast<double>(low) / n, 0.25, 0.015);
}

TEST(ServicesRandom, PointsInAndOnUnitShapes) {
    Random::InitState(11);
    float maxRadius = 0.0f, sumX = 0.0f;
    int inInnerHalf = 0;
    constexpr int n = 4000;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        maxRadius = std::max(maxRadius, r);
        inInnerHalf += r < 0.5f;
        sumX += p.x;
        const Vector3 s = Random::onUnitSphere();
        ASSERT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-5f);
        const Vector3 b = Random::insideUnitSphere();
        ASSERT_LE(b.x * b.x + b.y * b.y + b.z * b.z, 1.0f + 1e-5f);
    }
    EXPECT_LE(maxRadius, 1.0f + 1e-6f);
    // The circle of half the radius covers 0.5 * 0.5 = 0.25 of the area. Drawing the radius evenly
    // would put half of the points there and crowd the centre.
    EXPECT_NEAR(static_cast<double>(inInnerHalf) / n, 0.25, 0.03);  // uniform over the area
    EXPECT_NEAR(sumX / n, 0.0f, 0.05f);

    Random::InitState(11);
    const Vector2 first = Random::insideUnitCircle();
    Random::InitState(11);
    const Vector2 again = Random::insideUnitCircle();
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);
}

TEST(ServicesRandom, GeneratorsAreIndependent) {
    RandomGenerator a, b;  // freshly seeded from entropy
    std::vector<uint32_t> sa, sb;
    for (int i = 0; i < 4; ++i) {
        sa.push_back(a.NextUInt());
        sb.push_back(b.NextUInt());
    }
    // Compares four 32-bit numbers from each, so a match by chance is practically impossible.
    EXPECT_NE(sa, sb);

    Random::InitState(5);
    const auto shared = Draw(3);
    Random::InitState(5);
    // Has the same seed as the shared sequence, so sharing any state would shift the draws that
    // follow.
    RandomGenerator c(5);
    for (int i = 0; i < 10; ++i) c.NextUInt();  // does not touch the shared sequence
    EXPECT_EQ(Draw(3), shared);

    RandomGenerator d(8);
    for (int i = 0; i < 1000; ++i) {
        const double x = d.NextDouble();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // Like the integer Range, the upper bound is excluded: only 3, 4 and 5 can come out.
        const int k = d.Next(3, 6);
        ASSERT_GE(k, 3);
        ASSERT_LT(k, 6);
    }
    // An all-zero state would be stuck at zero forever.
    d.SetState({});
    EXPECT_NE(d.NextUInt(), 0u);
}

}  // namespace
}  // namespace airport::engine
