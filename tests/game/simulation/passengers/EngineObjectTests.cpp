// The engine objects every simulated thing derives from: the per-frame step towards a destination
// (frame time × speed × game speed), facing a point, and the booked point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/Mathf.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {
namespace {

using engine::Quaternion;
using engine::Vector3;

struct Mover : EngineObjectWithRotation {
    explicit Mover(Vector3 position) : EngineObjectWithRotation(position) {}
};

// Bit-exact: the step must land on the destination itself, not merely near it.
void ExpectExactly(Vector3 actual, Vector3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

class EngineObjectTest : public ::testing::Test {
protected:
    // One frame of 0.25 s, so that the step is speed × game speed / 4.
    void SetUp() override { engine::EngineLoop::Step(1, 0.25); }
};

struct MoveCase {
    const char* name;
    int gameSpeed;
    Vector3 from;
    Vector3 to;
    float speed;
    Vector3 expected;
};

TEST_F(EngineObjectTest, MoveToStepsByFrameTimeSpeedAndGameSpeedAndLandsExactlyOnTheDestination) {
    const std::vector<MoveCase> cases{
        {"one unit", 1, {0, 0, 0}, {10, 0, 0}, 4, {1, 0, 0}},
        {"game speed 2 covers twice", 2, {0, 0, 0}, {10, 0, 0}, 4, {2, 0, 0}},
        {"paused", 0, {0, 0, 0}, {10, 0, 0}, 4, {0, 0, 0}},
        {"step exactly the distance", 1, {0, 0, 0}, {3, 0, 4}, 20, {3, 0, 4}},
        {"step longer than the distance", 60, {1.1f, 2.2f, 3.3f}, {1.2f, 2.3f, 3.4f}, 4, {1.2f, 2.3f, 3.4f}},
        {"already there", 1, {5, 1, 5}, {5, 1, 5}, 4, {5, 1, 5}},
    };
    for (const MoveCase& c : cases) {
        GameEngine::SetSpeed(c.gameSpeed);
        Mover mover(c.from);
        mover.MoveTo(c.to, c.speed, false);
        ExpectExactly(mover.Position(), c.expected);
        EXPECT_EQ(mover.Rotation(), Quaternion::identity()) << c.name << ": no turn asked";
    }
}

TEST_F(EngineObjectTest, MoveToTurnsTowardsTheRestOfTheWayByAtMostTheStepInRadians) {
    GameEngine::SetSpeed(1);
    // Facing +z, heading for a point far along +x: a 90° turn, of which one step (0.5 rad) is done.
    Mover mover({0, 0, 0});
    mover.MoveTo({1000, 0, 0}, 2, true);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), mover.Forward()) * engine::Mathf::Deg2Rad, 0.5f, 1e-4f);
    EXPECT_NEAR(mover.Forward().y, 0.0f, 1e-6f) << "a ground turn stays level";
    EXPECT_NEAR(mover.Forward().Magnitude(), 1.0f, 1e-5f);
    // A step wider than the remaining angle faces the destination.
    Mover wide({0, 0, 0});
    wide.MoveTo({1000, 0, 0}, 20, true);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), wide.Forward()), 0.0f, 1e-3f);
    // Right behind: the turn goes about world up, by one step.
    Mover behind({0, 0, 0});
    behind.MoveTo({0, 0, -1000}, 2, true);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), behind.Forward()) * engine::Mathf::Deg2Rad, 0.5f, 1e-4f);
    EXPECT_NEAR(behind.Forward().y, 0.0f, 1e-6f);
}

TEST_F(EngineObjectTest, LookAtFacesThePointAndKeepsTheRotationForItsOwnPosition) {
    Mover mover({2, 0, 2});
    mover.LookAt({2, 0, 2});
    EXPECT_EQ(mover.Rotation(), Quaternion::identity());
    mover.LookAt({12, 0, 2});
    EXPECT_NEAR(Vector3::Angle(mover.Forward(), Vector3::right()), 0.0f, 1e-3f);
    const Quaternion facing = mover.Rotation();
    mover.LookAt(Vector3(2, 0, 2) + Vector3(1e-6f, 0, 0));  // closer than the equality tolerance
    EXPECT_EQ(mover.Rotation(), facing);
}

TEST(EnginePointTest, ANewPointIsFreeAtEveryPositiveTimeUntilBooked) {
    const EnginePoint point;
    EXPECT_EQ(point.OccupiedUntil(), 0);
    for (int64_t t : {int64_t{1}, int64_t{1'748'851'200}}) EXPECT_LT(point.OccupiedUntil(), t);
    EnginePoint placed({4, 0, 9});
    EXPECT_EQ(placed.Position(), Vector3(4, 0, 9));
    placed.SetOccupiedUntil(500);
    EXPECT_FALSE(placed.OccupiedUntil() < 500) << "booked up to and including 500";
    EXPECT_TRUE(placed.OccupiedUntil() < 501);
}

}  // namespace
}  // namespace airport
