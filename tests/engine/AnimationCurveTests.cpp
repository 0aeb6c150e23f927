/*
 * Checks curves and colour gradients, which both look up a value between sorted keys, against
 * results worked out by hand. The curve tests build keys, evaluate inside and outside their range,
 * then edit the key list and follow the indices it returns. The gradient tests show that colour
 * and alpha have separate key lists, looked up at the same time and joined in one colour. Both
 * types sort the keys they are given and hold the end values outside the range, unless a curve's
 * wrap mode says otherwise.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/AnimationCurve.h"
#include "engine/Gradient.h"

namespace airport::engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ServicesCurve, HermiteValuesMatchHandComputation) {
    // Segment of length 2: tangents are scaled by it. Values worked out from the Hermite basis.
    struct Case {
        float outTangent0, inTangent1, time, expected;
    };
    const std::vector<Case> cases{
        {1.0f, 0.0f, 1.0f, 2.25f},      // s = 0.5: 0.125*2*1 + 0.5*4
        {1.0f, 0.0f, 0.5f, 0.90625f},   // s = 0.25: 0.140625*2*1 + 0.15625*4
        {1.0f, -2.0f, 1.0f, 2.75f},     // + (-0.125)*2*(-2)
        {1.0f, -2.0f, 0.5f, 1.09375f},  // + (-0.046875)*2*(-2)
        {0.0f, 0.0f, 1.5f, 3.375f},     // s = 0.75, flat: h01 = 0.84375 -> 0.84375*4
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 2.0f, 4.0f},
    };
    for (const auto& c : cases) {
        // The first key's value is 0, so its term drops out. What remains is h10 * 2 * outTangent0
        // + h01 * 4 + h11 * 2 * inTangent1. The outer tangents lie outside the segment and play no
        // part.
        const AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, c.outTangent0), Keyframe(2.0f, 4.0f, c.inTangent1, 0.0f)};
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected) << "t=" << c.time << " out0=" << c.outTangent0;
    }
}

TEST(ServicesCurve, FactoriesClampingAndSteps) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 5.0f);
    // The slope is 5 / 10 = 0.5, so 2.5 gives 1.25 and 7 gives 3.5.
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 1.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(7.0f), 3.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-3.0f), 0.0f);  // clamped before
    EXPECT_FLOAT_EQ(linear.Evaluate(30.0f), 5.0f);  // clamped after

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Both tangents are flat, which leaves 3s² - 2s³. At s = 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);

    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 3.0f, 7.0f);
    for (float t : {-1.0f, 0.0f, 1.3f, 3.0f, 9.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 7.0f);

    // An infinite out-tangent holds the left key's value over the whole segment. The next key
    // takes over exactly at its own time, so 0.99 still gives 1 and 1.0 gives 5.
    const AnimationCurve step{Keyframe(0.0f, 1.0f, 0.0f, kInf), Keyframe(1.0f, 5.0f), Keyframe(2.0f, 9.0f, kInf, 0.0f)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 5.0f);  // infinite in-tangent of the next key also steps
    EXPECT_FLOAT_EQ(step.Evaluate(2.0f), 9.0f);

    // A curve without keys evaluates to 0, and one with a single key gives that key's value at any
    // time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    const AnimationCurve single{Keyframe(4.0f, 2.0f)};
    EXPECT_FLOAT_EQ(single.Evaluate(-10.0f), 2.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(10.0f), 2.0f);
    // Equal start and end times make a curve of one key, which avoids a segment of zero length.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 3.0f).length(), 1);
}

TEST(ServicesCurve, LoopAndPingPongWrap) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.SetPostWrapMode(WrapMode::Loop);
    curve.SetPreWrapMode(WrapMode::PingPong);
    // Loop drops whole periods: 1.25 becomes 0.25 and 3.5 becomes 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
    // PingPong reflects at each end: -0.25 is read at 0.25, and -1.25 runs back from the far end
    // to 2 - 1.25 = 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.25f), 0.75f);
}

TEST(ServicesCurve, KeysStaySorted) {
    AnimationCurve curve;
    // AddKey returns the index where the key lands after sorting: 3 comes first, 1 goes before it,
    // and 2 goes between them at index 1.
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 20.0f, 1.0f, 1.0f)), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 99.0f), -1);  // a key already sits there
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[1].value, 20.0f);
    EXPECT_EQ(curve[2].time, 3.0f);

    // The moved key is sorted again and its new index returned: times 1, 2, 3 become 2, 3, 5, so
    // the key ends at 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, 50.0f)), 2);
    EXPECT_EQ(curve[2].value, 50.0f);
    // Moving onto a time that another key holds is refused with -1, and the key keeps its old
    // place instead of being lost.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 0.0f)), -1);
    EXPECT_EQ(curve.length(), 3);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
    EXPECT_THROW(curve[-1], std::out_of_range);

    curve.SetKeys({Keyframe(4.0f, 1.0f), Keyframe(0.0f, 2.0f), Keyframe(4.0f, 3.0f)});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].value, 1.0f);  // the first of two keys at one time wins

    AnimationCurve smooth{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 4.0f)};
    // With weight 0 both tangents become the mean of the neighbouring slopes: (1 + 3) / 2 = 2.
    smooth.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(smooth[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(smooth[1].outTangent, 2.0f);
}

void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(ServicesGradient, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    ExpectColor(g.Evaluate(0.3f), 1, 1, 1, 1);  // the default is plain white
    g.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // A quarter of the way red is 0.75 and blue 0.25, while alpha falls on its own keys from 1 to
    // 0.75.
    ExpectColor(g.Evaluate(0.25f), 0.75f, 0.0f, 0.25f, 0.75f);
    ExpectColor(g.Evaluate(-2.0f), 1, 0, 0, 1);
    ExpectColor(g.Evaluate(5.0f), 0, 0, 1, 0);

    // Sorted, the keys are red 0.2, green 0.6 and blue 1.0, so 0.4 and 0.8 are midpoints. The
    // single alpha key holds at all times.
    g.SetKeys({{Color::green, 0.6f}, {Color::red, 0.2f}, {Color::blue, 1.0f}}, {{0.5f, 0.5f}});
    ExpectColor(g.Evaluate(0.1f), 1, 0, 0, 0.5f);  // before the first key: the first key
    ExpectColor(g.Evaluate(0.4f), 0.5f, 0.5f, 0.0f, 0.5f);
    ExpectColor(g.Evaluate(0.8f), 0.0f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(g.colorKeys()[0].time, 0.2f);  // sorted
}

TEST(ServicesGradient, FixedTakesTheNextKey) {
    Gradient g;
    g.SetMode(GradientMode::Fixed);
    // Fixed takes the first key at or after the time, for colour and alpha apart. At 0.3 the
    // colour comes from the key at 0.6 and the alpha from the one at 0.5. At 0.6 the colour key is
    // hit exactly, while alpha has moved on to 1.0.
    g.SetKeys({{Color::red, 0.2f}, {Color::green, 0.6f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.2f, 0.5f}, {0.4f, 1.0f}});
    struct Case {
        float t;
        Color color;
        float alpha;
    };
    for (const Case& c : {Case{0.0f, Color::red, 1.0f}, Case{0.2f, Color::red, 0.2f}, Case{0.3f, Color::green, 0.2f},
                          Case{0.6f, Color::green, 0.4f}, Case{0.61f, Color::blue, 0.4f}, Case{1.0f, Color::blue, 0.4f}}) {
        ExpectColor(g.Evaluate(c.t), c.color.r, c.color.g, c.color.b, c.alpha);
    }
}

TEST(ServicesGradient, AtMostEightKeysOfEachKind) {
    Gradient g;
    std::vector<GradientColorKey> eight;
    for (int i = 0; i < 8; ++i) eight.push_back({Color::black, i / 7.0f});
    EXPECT_NO_THROW(g.SetKeys(eight, {{1.0f, 0.0f}}));
    ExpectColor(g.Evaluate(0.5f), 0, 0, 0, 1);

    auto nine = eight;
    nine.push_back({Color::white, 1.0f});
    // The count is checked before anything is stored, so a refused call leaves both lists as they
    // were.
    EXPECT_THROW(g.SetKeys(nine, {{1.0f, 0.0f}}), std::invalid_argument);
    EXPECT_THROW(g.SetAlphaKeys(std::vector<GradientAlphaKey>(9)), std::invalid_argument);
    EXPECT_EQ(g.colorKeys().size(), 8u);  // unchanged by the failed calls
    EXPECT_EQ(g.alphaKeys().size(), 1u);

    // Empty lists are accepted and bring back the opaque white of a new gradient.
    g.SetKeys({}, {});
    ExpectColor(g.Evaluate(0.5f), 1, 1, 1, 1);
}

}  // namespace
}  // namespace airport::engine
