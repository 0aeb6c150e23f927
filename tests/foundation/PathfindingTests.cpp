// Closed-form travel on straight polylines: the drive's duration (rounded halves to even) and the
// position on the path at a time.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Pathfinding.h"

namespace airport {
namespace {

using engine::Vector3;

TEST(PathfindingTest, ThePathDurationIsItsLengthOverTheSpeedRoundedHalvesToEven) {
    struct Case {
        std::vector<Vector3> path;
        float speed;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}, 5, 3},  // 15 / 5
        {{{0, 0, 0}, {5, 0, 0}}, 2, 2},               // 2.5 -> 2
        {{{0, 0, 0}, {7, 0, 0}}, 2, 4},               // 3.5 -> 4
        {{{0, 0, 0}}, 2, 0},                          // a single point has no length
        {{}, 2, 0},
        {{{0, 0, 0}, {7, 0, 0}}, 0, 0},  // no speed: nothing to time
    };
    for (const Case& c : cases) EXPECT_EQ(Pathfinding::GetPathDuration(c.path, c.speed), c.expected);
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {3, 4, 0}, 2), 2);  // 2.5 -> 2
}

TEST(PathfindingTest, ThePositionOnThePathFollowsTheTimeAndStaysOnThePath) {
    const std::vector<Vector3> path = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    struct Case {
        int64_t now;
        int segment;
        Vector3 at;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 0}},  {5, 0, {5, 0, 0}},  {10, 0, {10, 0, 0}}, {15, 1, {10, 0, 5}},
        {20, 1, {10, 0, 10}}, {-5, 0, {0, 0, 0}}, {30, 1, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const auto [segment, at] = Pathfinding::GetObjectPositionInPath(c.now, 0, 20, path);
        EXPECT_EQ(segment, c.segment) << c.now;
        EXPECT_EQ(at, c.at) << c.now;
    }
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(5, 0, 0, path).second, Vector3(10, 0, 10)) << "no duration: the end";
}

}  // namespace
}  // namespace airport
