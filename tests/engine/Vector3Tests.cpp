// Bounded movement and turning of vectors, and the rotations that look along them: exact landing
// on the target, clamping of a step that overshoots, zero vectors and half turns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport::engine {
namespace {

constexpr float kPi = Mathf::PI;

// Compares with plain float equality, no tolerance, so a result that is off by one rounding step
// fails. The checks are EXPECT, so each differing component is reported under the case's name.
void ExpectExactly(Vector3 actual, Vector3 expected, const char* name) {
    EXPECT_EQ(actual.x, expected.x) << name;
    EXPECT_EQ(actual.y, expected.y) << name;
    EXPECT_EQ(actual.z, expected.z) << name;
}

// The tolerance is absolute and applies to each component on its own. The default suits vectors a
// few units long; angles in degrees are larger numbers and need a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, const char* name, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

TEST(Vector3Test, MoveTowardsLandsExactlyOnTheTargetAndNeverOvershoots) {
    struct Case {
        const char* name;
        Vector3 current, target;
        float step;
        Vector3 expected;
    };
    // The overshoot row uses values such as 1.2f that floats can't hold exactly: adding target
    // minus current back onto current may miss by a rounding step, while returning the target
    // itself can't.
    const std::vector<Case> cases{
        {"short step", {0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {"step equal to the distance", {0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},
        {"overshoot clamps on the target", {1.1f, -2.2f, 3.3f}, {1.2f, -2.3f, 3.4f}, 100, {1.2f, -2.3f, 3.4f}},
        {"already there", {7, 8, 9}, {7, 8, 9}, 0, {7, 8, 9}},
        {"no step", {0, 0, 0}, {10, 0, 0}, 0, {0, 0, 0}},
        {"from zero to zero", {0, 0, 0}, {0, 0, 0}, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) ExpectExactly(Vector3::MoveTowards(c.current, c.target, c.step), c.expected, c.name);
}

TEST(Vector3Test, RotateTowardsTurnsByAtMostTheAngleAndKeepsTheLength) {
    struct Case {
        const char* name;
        Vector3 current, target;
        // maxRadians bounds the turn and maxMagnitude the change of length: from length 1 towards
        // 3 with 1 allowed gives 2, and with 0 the length stays whatever the target's is.
        float maxRadians, maxMagnitude;
        Vector3 expected;
    };
    // Turning {0, 0, 2} by 30 degrees towards +x gives {2 * 0.5, 0, 2 * 0.866}, about {1, 0,
    // 1.73}.
    const float c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
    // Opposite directions span no plane, so the half-turn rows pin down which axis is used: a
    // quarter turn about up takes +z to +x, and one about forward takes +y to -x.
    const std::vector<Case> cases{
        {"part of a quarter turn", {0, 0, 2}, {5, 0, 0}, kPi / 6, 0, {2 * s30, 0, 2 * c30}},
        {"reaches the direction, keeps its length", {0, 0, 2}, {5, 0, 0}, kPi, 0, {2, 0, 0}},
        {"exactly the angle", {0, 0, 1}, {0, 3, 0}, kPi / 2, 0, {0, 1, 0}},
        {"no turn allowed", {0, 0, 1}, {1, 0, 0}, 0, 0, {0, 0, 1}},
        {"same direction, length moves", {0, 0, 1}, {0, 0, 3}, 0.1f, 1, {0, 0, 2}},
        {"half turn about up", {0, 0, 1}, {0, 0, -1}, kPi / 2, 0, {1, 0, 0}},
        {"whole half turn", {0, 0, 1}, {0, 0, -4}, kPi, 0, {0, 0, -1}},
        // Straight up to straight down: about world forward instead.
        {"vertical half turn", {0, 1, 0}, {0, -1, 0}, kPi / 2, 0, {-1, 0, 0}},
        {"zero current moves its length only", {0, 0, 0}, {0, 0, 5}, 1, 2, {0, 0, 2}},
        {"zero target keeps the direction", {0, 0, 3}, {0, 0, 0}, 1, 0, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
        ExpectNear(turned, c.expected, c.name);
    }
}

TEST(Vector3Test, ATurnLandsExactlyOnTheTargetDirection) {
    // The target lies about 27 degrees away, well within the allowed half turn. No change of
    // length is allowed, so the result keeps length 1 and must equal the normalized target bit for
    // bit.
    const Vector3 turned = Vector3::RotateTowards({0, 0, 1}, {1, 0, 2}, kPi, 0);
    ExpectExactly(turned, Vector3(1, 0, 2).Normalized(), "reached");
}

TEST(QuaternionTest, LookRotationFromADirectionHasTheExpectedEulerAngles) {
    struct Case {
        const char* name;
        Vector3 direction;
        // Degrees about x, y and z. A climb is a negative pitch, written here within 0 to 360, so
        // 45 degrees up is 315.
        Vector3 euler;
    };
    const std::vector<Case> cases{
        {"forward", {0, 0, 5}, {0, 0, 0}},
        {"right", {3, 0, 0}, {0, 90, 0}},
        {"back", {0, 0, -1}, {0, 180, 0}},
        {"diagonal on the ground", {1, 0, 1}, {0, 45, 0}},
        {"climbing", {0, 1, 1}, {315, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion look = Quaternion::LookRotation(c.direction, Vector3::up());
        ExpectNear(look.EulerAngles(), c.euler, c.name, 1e-3f);
        ExpectNear(look * Vector3::forward(), c.direction.Normalized(), c.name);
        // The way back: the expected angles, made into a rotation, must give the same turn as the
        // look rotation.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(c.euler), look), 0.0f, 0.05f) << c.name;
    }
    // A zero direction has no heading to look along, and gives the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

}  // namespace
}  // namespace airport::engine
