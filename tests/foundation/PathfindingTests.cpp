// The aircraft's and vehicles' position arithmetic: the horizontal arrival test, travel times in
// whole seconds (halves to even) and the point reached on a path travelled at constant speed.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Pathfinding.h"

namespace airport {
namespace {

using engine::Vector3;

// Feeds literal polylines to the static Pathfinding functions and compares what comes back, first
// from tables inside a test body, then through two parameterized suites whose rows carry a name
// for the failure message. Duration tests hand over a path and a speed; position tests hand over a
// time, a start, a duration and a path, and get back a segment index with a point. The tests share
// types but no data, so each can be read alone. Rows placed on a rounding tie, on a corner or
// beyond an end of the path fix the edge rules that callers see.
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
    // The path is 20 long and takes 20 s from time 0, so the time is also the distance covered. At
    // 10 the corner still belongs to segment 0; -5 is held at the first point and 30 at the last,
    // with the last segment's index.
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 0}},  {5, 0, {5, 0, 0}},  {10, 0, {10, 0, 0}}, {15, 1, {10, 0, 5}},
        {20, 1, {10, 0, 10}}, {-5, 0, {0, 0, 0}}, {30, 1, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const auto [segment, at] = Pathfinding::GetObjectPositionInPath(c.now, 0, 20, path);
        // The rows have no name, so the time is printed to tell which one failed.
        EXPECT_EQ(segment, c.segment) << c.now;
        EXPECT_EQ(at, c.at) << c.now;
    }
    // Only the point is compared here; the index returned for a zero duration is checked in
    // PositionInPathLimits.
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(5, 0, 0, path).second, Vector3(10, 0, 10)) << "no duration: the end";
}

using Path = std::vector<engine::Vector3>;

// The row type serves both the parameterized suite and the table in
// TravelTimesAreTheLengthOverTheSpeedRoundedHalvesToEven, so a new member affects both.
struct DurationCase {
    const char* name;
    Path path;
    float speed;
    int64_t expected;
};

class PathDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(PathDuration, IsTheLengthOverTheSpeedRoundedHalvesToEven) {
    const DurationCase& c = GetParam();
    EXPECT_EQ(Pathfinding::GetPathDuration(c.path, c.speed), c.expected) << c.name;
}

// The first row is 300 + 400 = 700 units at speed 10, hence 70. The second is a 30-40-50 triangle
// standing upright: 50 / 10 = 5, where a length that dropped the height would give 4.
INSTANTIATE_TEST_SUITE_P(Cases, PathDuration,
                         ::testing::Values(DurationCase{"two legs add up", {{0, 0, 0}, {0, 0, 300}, {400, 0, 300}}, 10, 70},
                                           DurationCase{"3D length", {{0, 0, 0}, {0, 30, 40}}, 10, 5},
                                           DurationCase{"2.5 rounds to 2", {{0, 0, 0}, {0, 0, 25}}, 10, 2},
                                           DurationCase{"3.5 rounds to 4", {{0, 0, 0}, {0, 0, 35}}, 10, 4},
                                           DurationCase{"one point: no length", {{5, 5, 5}}, 10, 0},
                                           DurationCase{"no point: no length", {}, 10, 0}));

TEST(PathDurationLimits, ASpeedThatIsNotPositiveTimesNothing) {
    // The content pack refuses such speeds; a path is never timed as infinite.
    EXPECT_EQ(Pathfinding::GetPathDuration({{0, 0, 0}, {0, 0, 10}}, 0.0f), 0);
    // A plain division would give 10 / -5 = -2, so the rule has to cover negative speeds as well
    // as zero.
    EXPECT_EQ(Pathfinding::GetPathDuration({{0, 0, 0}, {0, 0, 10}}, -5.0f), 0);
}

// The times are absolute, not counted from the departure: the test that reads the rows starts the
// trip at 1000.
struct PositionCase {
    const char* name;
    int64_t now;
    int expectedSegment;
    engine::Vector3 expectedPosition;
};

class PositionInPath : public ::testing::TestWithParam<PositionCase> {};

// 100 along z, then 300 along x: 400 units in 40 s from t = 1000.
TEST_P(PositionInPath, CoversThePathAtConstantSpeed) {
    const PositionCase& c = GetParam();
    // No speed is passed; it follows from length and duration, here 400 / 40 = 10 a second. At
    // 1020, 200 units are covered: 100 use up the first leg and the other 100 lead to x = 100 on
    // the second.
    const auto [segment, position] = Pathfinding::GetObjectPositionInPath(c.now, 1000, 40, {{0, 0, 0}, {0, 0, 100}, {300, 0, 100}});
    EXPECT_EQ(segment, c.expectedSegment) << c.name;
    // The components are compared within a tolerance, since a point interpolated in floats need
    // not match the literal exactly.
    EXPECT_NEAR(position.x, c.expectedPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(position.y, c.expectedPosition.y, 1e-3f) << c.name;
    EXPECT_NEAR(position.z, c.expectedPosition.z, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionInPath,
                         ::testing::Values(PositionCase{"at the start", 1000, 0, {0, 0, 0}},
                                           PositionCase{"on the first leg", 1005, 0, {0, 0, 50}},
                                           PositionCase{"exactly at the corner: still the first leg", 1010, 0, {0, 0, 100}},
                                           PositionCase{"on the second leg", 1020, 1, {100, 0, 100}},
                                           PositionCase{"at the end", 1040, 1, {300, 0, 100}},
                                           PositionCase{"past the end: held at the end", 1100, 1, {300, 0, 100}}));

TEST(PositionInPathLimits, ShortPathsAndAZeroDurationGiveTheirOnlyOrLastPoint) {
    // An empty path has no point to return, so the result is segment 0 and the zero vector instead
    // of a failure.
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(5, 0, 10, {}), (std::pair<int, engine::Vector3>{0, engine::Vector3::zero()}));
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(5, 0, 10, {{1, 2, 3}}), (std::pair<int, engine::Vector3>{0, {1, 2, 3}}));
    // With a single leg, index 0 is also the last segment, and the zero duration puts the point at
    // its far end.
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(5, 0, 0, {{0, 0, 0}, {0, 0, 10}}), (std::pair<int, engine::Vector3>{0, {0, 0, 10}}));
}

TEST(PathfindingTest, EqualsPositionComparesXAndZStrictlyAndIgnoresTheHeight) {
    // Each axis is held against the tolerance on its own: 0.4 and 0.4 both pass, although the flat
    // distance between the points is about 0.57, above 0.5.
    EXPECT_TRUE(Pathfinding::EqualsPosition({0, 0, 0}, {0.4f, 10, -0.4f}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0.5f, 0, 0}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0, 0, 0.5f}, 0.5f));
    // The heights 7 and -2 are left out: the root of 3 * 3 + 4 * 4 is 5.
    EXPECT_FLOAT_EQ(Pathfinding::FlatDistanceTo({0, 7, 0}, {3, -2, 4}), 5.0f);
}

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
    // The two ties need rounding to even: 5 / 2 = 2.5 would become 3 if halves went up, and 7 / 2
    // = 3.5 would become 3 if the fraction were cut off.
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 5}, 2), 2);
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 7}, 2), 4);
}

TEST(PathfindingTest, ThePositionInAPathIsOnTheFirstSegmentReachingTheDistanceCovered) {
    const std::vector<Vector3> path{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}};  // 100 units in 100 s
    // The bindings are not const because std::tie assigns the later results to them.
    auto [segment, position] = Pathfinding::GetObjectPositionInPath(1030, 1000, 100, path);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(position, Vector3(30, 0, 0));
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1060, 1000, 100, path);
    EXPECT_EQ(segment, 0) << "the end of the first segment is at the distance";
    // Of the 80 units covered, 60 use up the first segment, which leaves 20 along z on the second.
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1080, 1000, 100, path);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(position, Vector3(60, 0, 20));
}

}  // namespace
}  // namespace airport
