// The aircraft's and vehicles' position arithmetic: the horizontal arrival test, travel times in
// whole seconds (halves to even) and the point reached on a path travelled at constant speed.
#include "game/data/core/Pathfinding.h"

#include <gtest/gtest.h>

#include <vector>

namespace airport {
namespace {

using engine::Vector3;

TEST(PathfindingTest, EqualsPositionComparesXAndZStrictlyAndIgnoresTheHeight) {
    EXPECT_TRUE(Pathfinding::EqualsPosition({0, 0, 0}, {0.4f, 10, -0.4f}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0.5f, 0, 0}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0, 0, 0.5f}, 0.5f));
    EXPECT_FLOAT_EQ(Pathfinding::FlatDistanceTo({0, 7, 0}, {3, -2, 4}), 5.0f);
}

struct DurationCase {
    const char* name;
    std::vector<Vector3> path;
    float speed;
    int64_t expected;
};

TEST(PathfindingTest, TravelTimesAreTheLengthOverTheSpeedRoundedHalvesToEven) {
    const std::vector<DurationCase> cases{
        {"2.5 s gives 2", {{0, 0, 0}, {5, 0, 0}}, 2, 2},
        {"3.5 s gives 4", {{0, 0, 0}, {7, 0, 0}}, 2, 4},
        {"a polyline: the sum of its legs", {{0, 0, 0}, {3, 0, 4}, {3, 0, 14}}, 1, 15},
        {"3D length", {{0, 0, 0}, {0, 3, 4}}, 1, 5},
        {"one point has no length", {{1, 1, 1}}, 1, 0},
        {"no speed", {{0, 0, 0}, {5, 0, 0}}, 0, 0},
    };
    for (const DurationCase& c : cases) EXPECT_EQ(Pathfinding::GetPathDuration(c.path, c.speed), c.expected) << c.name;
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 5}, 2), 2);
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 7}, 2), 4);
}

TEST(PathfindingTest, ThePositionInAPathIsOnTheFirstSegmentReachingTheDistanceCovered) {
    const std::vector<Vector3> path{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}};  // 100 units in 100 s
    auto [segment, position] = Pathfinding::GetObjectPositionInPath(1030, 1000, 100, path);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(position, Vector3(30, 0, 0));
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1060, 1000, 100, path);
    EXPECT_EQ(segment, 0) << "the end of the first segment is at the distance";
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1080, 1000, 100, path);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(position, Vector3(60, 0, 20));
}

}  // namespace
}  // namespace airport
