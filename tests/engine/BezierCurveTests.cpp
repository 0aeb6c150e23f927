/*
 * Evaluates quadratic and cubic curves at chosen parameters and compares position and unit
 * direction with values worked out by hand. One table feeds both checks, so each row states a
 * curve, a parameter and the two vectors expected there. The parameter is held to the range 0 to
 * 1, and NaN counts as the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/BezierCurve.h"

namespace airport::engine {
namespace {

// An absolute tolerance, because many expected components are 0 and the directions are written out
// to six decimals.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

struct Case {
    const char* name;
    BezierCurve curve;
    float t;
    Vector3 point;
    Vector3 direction;
};

// Each part of a unit vector at 45 degrees, the slope at both ends of the arch.
const float kHalfRoot2 = std::sqrt(0.5f);
// Quadratic arch in the vertical plane: up from the origin, down to (4, 0, 0).
const BezierCurve kArch({0, 0, 0}, {2, 2, 0}, {4, 0, 0});
// Cubic S bend on the ground: leaves along +z, ends along +z one bend to the side.
const BezierCurve kBend({0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 6});

TEST(BezierCurveTest, PointAndDirectionAlongTheCurveAndHeldAtItsEnds) {
    // The arch at 0.25 weighs its points 0.5625, 0.375 and 0.0625, giving x = 0.75 + 0.25 = 1 and
    // y = 0.75. Its derivative there is (4, 2, 0), which has the unit direction (0.894427,
    // 0.447214, 0).
    const std::vector<Case> cases = {
        {"quadratic start", kArch, 0.0f, {0, 0, 0}, {kHalfRoot2, kHalfRoot2, 0}},
        {"quadratic quarter", kArch, 0.25f, {1, 0.75f, 0}, {0.894427f, 0.447214f, 0}},
        {"quadratic middle", kArch, 0.5f, {2, 1, 0}, {1, 0, 0}},
        {"quadratic end", kArch, 1.0f, {4, 0, 0}, {kHalfRoot2, -kHalfRoot2, 0}},
        {"quadratic past the end", kArch, 1.5f, {4, 0, 0}, {kHalfRoot2, -kHalfRoot2, 0}},
        {"quadratic before the start", kArch, -0.5f, {0, 0, 0}, {kHalfRoot2, kHalfRoot2, 0}},
        {"cubic start", kBend, 0.0f, {0, 0, 0}, {0, 0, 1}},
        {"cubic quarter", kBend, 0.25f, {0.46875f, 0, 1.78125f}, {0.514496f, 0, 0.857493f}},
        {"cubic middle", kBend, 0.5f, {1.5f, 0, 3}, {kHalfRoot2, 0, kHalfRoot2}},
        {"cubic end", kBend, 1.0f, {3, 0, 6}, {0, 0, 1}},
        {"cubic far past the end", kBend, 7.0f, {3, 0, 6}, {0, 0, 1}},
        {"cubic NaN held at the start", kBend, std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}, {0, 0, 1}},
        // Handles laid on their end points: the tangent there is the limit of the curve's tangent.
        {"start handle on the start", BezierCurve({0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 4}), 0.0f, {0, 0, 0},
         {1, 0, 0}},
        {"end handle on the end", BezierCurve({0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 4}), 1.0f, {4, 0, 4},
         {1, 0, 0}},
        {"quadratic handle on the end", BezierCurve({0, 0, 0}, {0, 0, 2}, {0, 0, 2}), 1.5f, {0, 0, 2}, {0, 0, 1}},
        {"all points together", BezierCurve({1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}), 0.5f, {1, 2, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.curve.GetPoint(c.t), c.point, std::string(c.name) + ": point");
        // The direction has length 1, except when all points coincide. Then there is no tangent
        // and the zero vector is expected, not NaN.
        ExpectNear(c.curve.GetDirection(c.t), c.direction, std::string(c.name) + ": direction");
    }
}

}  // namespace
}  // namespace airport::engine
