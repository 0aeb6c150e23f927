// The aircraft's and vehicles' position arithmetic: the horizontal arrival test, travel times in
// whole seconds (halves to even) and the point reached on a path travelled at constant speed.
#include "game/data/core/Pathfinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "engine/Transform.h"

namespace airport {
namespace {

using engine::Vector3;

TEST(PathfindingTest, EqualsPositionComparesXAndZStrictlyAndIgnoresTheHeight) {
    EXPECT_TRUE(Pathfinding::EqualsPosition({0, 0, 0}, {0.4f, 10, -0.4f}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0.5f, 0, 0}, 0.5f));
    EXPECT_FALSE(Pathfinding::EqualsPosition({0, 0, 0}, {0, 0, 0.5f}, 0.5f));
    // Heights 7 and -2 are left out, so the result is the 3-4-5 triangle's 5. With the height
    // counted it would be about 10.3.
    EXPECT_FLOAT_EQ(Pathfinding::FlatDistanceTo({0, 7, 0}, {3, -2, 4}), 5.0f);
}

struct DurationCase {
    const char* name;
    std::vector<Vector3> path;
    float speed;
    int64_t expected;
};

TEST(PathfindingTest, TravelTimesAreTheLengthOverTheSpeedRoundedHalvesToEven) {
    // The two halves are needed together. 5 / 2 = 2.5 must go down to 2 and 7 / 2 = 3.5 up to 4,
    // while truncation would give 2 and 3 and rounding away from zero 3 and 4. The polyline adds 5
    // + 10, height counts towards the length, and a speed of 0 must yield 0 instead of a division
    // by zero.
    const std::vector<DurationCase> cases{
        {"2.5 s gives 2", {{0, 0, 0}, {5, 0, 0}}, 2, 2},
        {"3.5 s gives 4", {{0, 0, 0}, {7, 0, 0}}, 2, 4},
        {"a polyline: the sum of its legs", {{0, 0, 0}, {3, 0, 4}, {3, 0, 14}}, 1, 15},
        {"3D length", {{0, 0, 0}, {0, 3, 4}}, 1, 5},
        {"one point has no length", {{1, 1, 1}}, 1, 0},
        {"no speed", {{0, 0, 0}, {5, 0, 0}}, 0, 0},
    };
    for (const DurationCase& c : cases) EXPECT_EQ(Pathfinding::GetPathDuration(c.path, c.speed), c.expected) << c.name;
    // The straight trip between two points must round the same way as a path: 2.5 s gives 2 and
    // 3.5 s gives 4.
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 5}, 2), 2);
    EXPECT_EQ(Pathfinding::TimeToGoTo({0, 0, 0}, {0, 0, 7}, 2), 4);
}

TEST(PathfindingTest, ThePositionInAPathIsOnTheFirstSegmentReachingTheDistanceCovered) {
    const std::vector<Vector3> path{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}};  // 100 units in 100 s
    // The arguments are the current time, the start time, the duration and the path. At one unit
    // per second, 1030 - 1000 means 30 units covered, halfway along the first leg of 60.
    auto [segment, position] = Pathfinding::GetObjectPositionInPath(1030, 1000, 100, path);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(position, Vector3(30, 0, 0));
    // Exactly 60 units are covered here, the length of the first leg, so the comparison must be
    // inclusive. A strict one would already report segment 1.
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1060, 1000, 100, path);
    EXPECT_EQ(segment, 0) << "the end of the first segment is at the distance";
    // Of the 80 units covered, 60 belong to the first leg, which leaves 20 of the 40 in the
    // second.
    std::tie(segment, position) = Pathfinding::GetObjectPositionInPath(1080, 1000, 100, path);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(position, Vector3(60, 0, 20));
}

TEST(PathfindingTest, FlatTestsTheGroundPlaneOnly) {
    // The fixed tolerance is strict: a gap of 0.01 already counts as different, 0.009 does not,
    // and a height difference of 5 plays no part.
    EXPECT_FALSE(Pathfinding::FlatEquals({0, 0, 0}, {0.01f, 0, 0}));
    EXPECT_TRUE(Pathfinding::FlatEquals({0, 0, 0}, {0.009f, 5, 0}));
    // The second component comes from z, not y.
    EXPECT_EQ(Pathfinding::ToVector2({1, 2, 3}), engine::Vector2(1, 3));
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    a->transform()->SetPosition({1, 0, 1});
    // The x gap of 0.4 lies between the two tolerances tried below, and the height of 9 must not
    // matter.
    b->transform()->SetPosition({1.4f, 9, 1});
    EXPECT_TRUE(Pathfinding::IsAtSamePosition(*a->transform(), *b->transform(), 0.5f));
    EXPECT_FALSE(Pathfinding::IsAtSamePosition(*a->transform(), *b->transform(), 0.3f));
    // Unlike the ground-plane tests above, lengths are measured in 3D: the first leg rises by 4
    // and is 5 long. The pair holds one length for each segment, then their sum.
    const auto [lengths, total] = Pathfinding::GetTotalDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 10}});
    EXPECT_EQ(lengths, (std::vector<float>{5, 10}));
    EXPECT_FLOAT_EQ(total, 15);
}

TEST(PathfindingTest, ThePathsEndsAndAZeroLengthFirstSegment) {
    struct Case {
        std::vector<Vector3> path;
        int64_t now;
        int segment;
        Vector3 position;
    };
    const std::vector<Vector3> route{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}};
    // At distance 0 the answer is the start on segment 0, and at the full 100 units the exact end
    // on the last segment. In the third path the first segment has no length, so a share of it
    // would be 0 / 0. The expected answer is its point, not a NaN.
    for (const Case& c : {Case{route, 1000, 0, {0, 0, 0}}, Case{route, 1100, 1, {60, 0, 40}},
                          Case{{{5, 0, 5}, {5, 0, 5}, {15, 0, 5}}, 1000, 0, {5, 0, 5}}}) {
        const auto [segment, position] = Pathfinding::GetObjectPositionInPath(c.now, 1000, 100, c.path);
        EXPECT_EQ(segment, c.segment) << c.now;
        EXPECT_EQ(position, c.position) << c.now;
    }
}

TEST(PathfindingTest, KeptLengthsPlaceExactlyAsMeasuringEachCallAndLengthsOfAnotherPathAreNotUsed) {
    const std::vector<std::vector<Vector3>> paths{{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}},
                                                  {{5, 0, 5}, {5, 0, 5}, {15, 0, 5}},
                                                  {{0, 0, 0}, {3.3f, 1, 7.1f}, {9.7f, 0, -2.2f}, {11, 0, 13.9f}, {-4, 2, 6}}};
    for (const std::vector<Vector3>& path : paths) {
        const auto measured = Pathfinding::GetTotalDistance(path);
        // Steps of 7 s sample both legs at uneven fractions, from 1000 to 1098. The results are
        // compared for exact equality, so placing with kept lengths must do the same arithmetic as
        // measuring anew.
        for (int64_t now = 1000; now <= 1100; now += 7) {
            EXPECT_EQ(Pathfinding::GetObjectPositionInPath(now, 1000, 100, path, measured),
                      Pathfinding::GetObjectPositionInPath(now, 1000, 100, path))
                << path.size() << " points at " << now;
        }
        // With a duration of 0 only agreement between the two calls is required; the position
        // itself is not fixed here.
        EXPECT_EQ(Pathfinding::GetObjectPositionInPath(1100, 1000, 0, path, measured), Pathfinding::GetObjectPositionInPath(1100, 1000, 0, path));
    }
    // Lengths of a path with another count of segments: the path is measured instead.
    const auto stale = Pathfinding::GetTotalDistance(paths[2]);
    // The stale lengths describe four segments and this path has two, so they must be ignored. The
    // answer is again 20 units into the second leg.
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(1080, 1000, 100, paths[0], stale), std::make_pair(1, Vector3(60, 0, 20)));
    // An empty path gives segment 0 and a default Vector3, even when lengths are passed along.
    EXPECT_EQ(Pathfinding::GetObjectPositionInPath(1000, 1000, 100, {}, stale), std::make_pair(0, Vector3()));
}

TEST(PathfindingTest, PlacingAnObjectTruncatesTheDistanceAndLogsFourLines) {
    engine::LogCapture log;
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    const std::vector<Vector3> path{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};  // 20 units in 8 s
    // 20 units in 8 s is 2.5 a second, so 3 s cover 7.5 units. The return value is the segment
    // index.
    EXPECT_EQ(Pathfinding::PlaceObjectInPath(*truck->transform(), 1003, 1000, 8, path), 0);
    EXPECT_EQ(truck->transform()->Position(), Vector3(7, 0, 0));  // 7.5 travelled, truncated
    int lines = 0;
    // rfind with position 0 matches only at the start of a line, so this counts lines by prefix.
    // The last prefix also fixes the segment number as 0.
    for (const char* prefix : {"Total distance is ", "Path progress is ", "Current distance is ", "Current Percentage On Segment 0 : "})
        for (const std::string& line : log.Messages(engine::LogType::Log)) lines += line.rfind(prefix, 0) == 0;
    EXPECT_EQ(lines, 4);
}

// Walkable only within 1 unit of the x axis' points x = 40..60 (a strip on the ground).
class StripNavMesh final : public engine::INavMeshSurface {
public:
    // The warp test needs sampling only, so this surface offers no paths.
    bool CalculatePath(Vector3, Vector3, engine::NavMeshPath&) const override { return false; }
    // Clamping x to 40..60 on the axis gives the nearest walkable point. From (10, 0, 0) that is
    // (40, 0, 0), 30 units away. A distance equal to maxDistance still counts, and on failure hit
    // is left untouched.
    bool SamplePosition(Vector3 source, engine::NavMeshHit& hit, float maxDistance) const override {
        const Vector3 nearest{std::clamp(source.x, 40.0f, 60.0f), 0, 0};
        if (Vector3::Distance(source, nearest) > maxDistance) return false;
        hit.position = nearest;
        hit.distance = Vector3::Distance(source, nearest);
        hit.hit = true;
        return true;
    }
    bool IsOnNavMesh(Vector3 p) const override { return p.z == 0 && p.x >= 40 && p.x <= 60; }
};

TEST(PathfindingTest, TheWarpSearchesOneTenAndFiftyUnitsOut) {
    engine::NavMesh::SetSurface(std::make_shared<StripNavMesh>());
    struct Case {
        Vector3 from;
        bool found;
        Vector3 at;
    };
    // The cases lie 0.5, 6, 30 and 70 units from the strip. The first three each need the next
    // wider search of 1, 10 and 50 units, and the last is beyond them all.
    for (const Case& c : {Case{{50, 0, 0.5f}, true, {50, 0, 0}}, Case{{50, 0, 6}, true, {50, 0, 0}}, Case{{10, 0, 0}, true, {40, 0, 0}},
                          Case{{50, 0, 70}, false, {0, 0, 0}}}) {
        engine::LogCapture log;
        engine::GameObject* passenger = engine::GameObject::Create("Passenger");
        auto* agent = passenger->AddComponent<engine::NavMeshAgent>();
        // The agent starts disabled, so an enabled agent afterwards can only come from a
        // successful warp.
        agent->SetEnabled(false);
        EXPECT_EQ(Pathfinding::EnableAndWarp(*passenger->transform(), *agent, c.from), c.found);
        EXPECT_EQ(agent->Enabled(), c.found);
        // After a failed search the passenger is still expected at the origin, not at the
        // requested point.
        EXPECT_EQ(passenger->transform()->Position(), c.at);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "Could not find NavMesh!"), !c.found);
    }
}

TEST(PathfindingTest, TheRemainingDistanceIsTheAgentsOwn) {
    engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
    engine::GameObject* passenger = engine::GameObject::Create("Passenger");
    auto* agent = passenger->AddComponent<engine::NavMeshAgent>();
    // Asserted because the remaining distance below means nothing without a destination. The agent
    // starts at the origin, so the straight way to (3, 0, 4) is 5.
    ASSERT_TRUE(agent->SetDestination({3, 0, 4}));
    EXPECT_FLOAT_EQ(Pathfinding::GetRemainingDistance(*agent), 5.0f);
}

}  // namespace
}  // namespace airport
