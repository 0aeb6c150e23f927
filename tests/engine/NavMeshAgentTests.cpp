// Agents following path corners: the same path and steps give the same positions bit for bit;
// speed, acceleration, braking and turning; warp, stop and refused paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "engine/RecastNavMesh.h"
#include "engine/Transform.h"

namespace airport::engine {
namespace {

using Shape = NavMeshBuildSourceShape;

void UseWalledRoom() {
    // A 20 x 20 floor with a wall across its middle, open at the +x end.
    auto result = RecastNavMesh::Build({{Shape::Floor, {0, 0, 0}, {20, 20}, 0.0f, 0.0f},
                                        {Shape::Obstacle, {-2, 0, 0}, {16, 1}, 0.0f, 2.0f}});
    ASSERT_TRUE(result.mesh) << result.error;
    NavMesh::SetSurface(result.mesh);
}

NavMeshAgent* MakeAgent(Vector3 at) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Horizontal distance from a point to the nearest segment of the polyline.
float DistanceToPath(Vector3 point, const std::vector<Vector3>& corners) {
    float best = INFINITY;
    const Vector3 p = Flat(point);
    for (size_t i = 1; i < corners.size(); ++i) {
        Vector3 a = Flat(corners[i - 1]), ab = Flat(corners[i]) - a;
        float t = std::fmax(0.0f, std::fmin(1.0f, Vector3::Dot(p - a, ab) / std::fmax(ab.SqrMagnitude(), 1e-12f)));
        best = std::fmin(best, Vector3::Distance(p, a + ab * t));
    }
    return best;
}

std::vector<Vector3> Walk(NavMeshAgent* agent, int steps) {
    std::vector<Vector3> positions;
    for (int i = 0; i < steps; ++i) {
        agent->Step(1.0f / 60.0f);
        positions.push_back(agent->Position());
    }
    return positions;
}

TEST(NavMeshAgentTests, FollowsTheCornersAroundTheObstacleDeterministically) {
    UseWalledRoom();
    NavMeshAgent* first = MakeAgent({-5, 0, -5});
    ASSERT_TRUE(first->SetDestination({-5, 0, 5}));
    EXPECT_EQ(first->PathStatus(), NavMeshPathStatus::PathComplete);
    const std::vector<Vector3> corners = first->Path().Corners();
    ASSERT_GE(corners.size(), 3u);
    const float length = first->RemainingDistance();
    std::vector<Vector3> a = Walk(first, 60 * 20);
    for (Vector3 p : a) ASSERT_LT(DistanceToPath(p, corners), 1e-4f);
    EXPECT_FALSE(first->HasPath());
    EXPECT_EQ(a.back().x, corners.back().x);
    EXPECT_EQ(a.back().z, corners.back().z);
    EXPECT_EQ(first->RemainingDistance(), 0.0f);
    EXPECT_GT(length, 22.0f);

    NavMeshAgent* second = MakeAgent({-5, 0, -5});
    ASSERT_TRUE(second->SetDestination({-5, 0, 5}));
    std::vector<Vector3> b = Walk(second, 60 * 20);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)), 0);
}

TEST(NavMeshAgentTests, FramesMoveTheAgentByTheirDeltaTime) {
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->SetSpeed(1.0f);
    agent->SetAcceleration(1000.0f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EngineLoop::Step(31, 1.0 / 60.0);  // the first frame starts the behaviour, 30 more walk
    EXPECT_NEAR(agent->Position().x, 0.5f, 0.02f);
}

TEST(NavMeshAgentTests, AcceleratesToItsSpeedAndBrakesToStopAtTheEnd) {
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->SetSpeed(2.0f);
    agent->SetAcceleration(1.0f);
    ASSERT_TRUE(agent->SetDestination({100, 0, 0}));
    Walk(agent, 60);
    EXPECT_NEAR(agent->CurrentSpeed(), 1.0f, 1e-3f);
    EXPECT_NEAR(agent->Position().x, 0.5f, 0.02f);
    Walk(agent, 120);
    EXPECT_FLOAT_EQ(agent->CurrentSpeed(), 2.0f);
    // Braking: within v² / 2a = 2 units of the end the agent slows down and stops on it.
    Walk(agent, 60 * 60);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Position().x, 100.0f);
    EXPECT_EQ(agent->CurrentSpeed(), 0.0f);
}

TEST(NavMeshAgentTests, TurnsTowardsItsWayByItsAngularSpeed) {
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    NavMeshAgent* agent = MakeAgent({0, 0, 0});  // facing +z
    agent->SetAngularSpeed(120.0f);
    ASSERT_TRUE(agent->SetDestination({100, 0, 0}));
    Walk(agent, 15);  // a quarter second: 30 degrees of the 90 to +x
    EXPECT_NEAR(agent->transform()->EulerAngles().y, 30.0f, 0.05f);
    Walk(agent, 60);
    EXPECT_NEAR(agent->transform()->EulerAngles().y, 90.0f, 0.05f);
}

TEST(NavMeshAgentTests, WarpStopAndRefusedPaths) {
    UseWalledRoom();
    NavMeshAgent* agent = MakeAgent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));

    // Stopped: the agent keeps its path and stands still.
    agent->SetIsStopped(true);
    Walk(agent, 30);
    EXPECT_EQ(agent->Position().x, -5.0f);
    EXPECT_TRUE(agent->HasPath());
    agent->SetIsStopped(false);
    Walk(agent, 30);
    EXPECT_GT(agent->Position().x, -5.0f);

    // A warp onto the floor moves it and drops the path; a warp into the wall or off the floor
    // moves nothing.
    EXPECT_TRUE(agent->Warp({3, 0, 5}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(agent->Position().x, 3.0f, 1e-4f);
    EXPECT_FALSE(agent->Warp({-2, 0, 0}));
    EXPECT_FALSE(agent->Warp({40, 0, 5}));
    EXPECT_NEAR(agent->Position().z, 5.0f, 1e-4f);

    // Paths without corners or invalid ones are refused and reset the agent's path.
    NavMeshPath empty;
    EXPECT_FALSE(agent->SetPath(empty));
    NavMeshPath invalid;
    invalid.Set({{3, 0, 5}, {4, 0, 5}}, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->SetPath(invalid));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent->HasPath());

    // A target on no floor gives no path; a disabled agent takes none.
    EXPECT_FALSE(agent->SetDestination({40, 0, 40}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent->Warp({5, 0, 5}));
}

TEST(NavMeshAgentTests, AGivenPathIsWalkedFromItsFirstCorner) {
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    NavMeshPath path;
    path.Set({{2, 0, 0}, {2, 0, 2}}, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 4.0f);
    std::vector<Vector3> walked = Walk(agent, 60 * 10);
    for (Vector3 p : walked) ASSERT_LT(DistanceToPath(p, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}), 1e-5f);
    EXPECT_EQ(walked.back().x, 2.0f);
    EXPECT_EQ(walked.back().z, 2.0f);
}

TEST(NavMeshAgentTests, PartialPathEndsAtTheReachablePointNearestTheTarget) {
    auto result = RecastNavMesh::Build({{Shape::Floor, {0, 0, 0}, {10, 10}, 0.0f, 0.0f},
                                        {Shape::Floor, {30, 0, 0}, {10, 10}, 0.0f, 0.0f}});
    ASSERT_TRUE(result.mesh) << result.error;
    NavMesh::SetSurface(result.mesh);
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({30, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    Walk(agent, 60 * 10);
    EXPECT_NEAR(agent->Position().x, 4.5f, 0.3f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace airport::engine
