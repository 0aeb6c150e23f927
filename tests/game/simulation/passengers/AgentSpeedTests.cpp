// A passenger's agent at a game speed: the same ground per game second at every speed.
#include "game/simulation/passengers/AgentSpeed.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "engine/Transform.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

// The fourth argument is the game speed factor. With 3, speed is 1.5 × 3 = 4.5, acceleration 2 ×
// 3² = 18 and turning 120 × 3 = 360.
TEST(AgentSpeedTests, ScalesSpeedAngularSpeedByTheGameSpeedAndAccelerationByItsSquare) {
    engine::NavMeshAgent* agent = engine::GameObject::Create("Passenger")->AddComponent<engine::NavMeshAgent>();
    AgentSpeed::UpdateAgentSpeed(*agent, 1.5f, 2.0f, 120.0f, 3.0f);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.5f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 18.0f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 360.0f);

    // With the fourth argument left out, the factor comes from GameEngine: 2 gives 3, 2 × 2² = 8
    // and 240.
    GameEngine::SetSpeed(2);
    AgentSpeed::UpdateAgentSpeed(*agent, 1.5f, 2.0f, 120.0f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 8.0f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 240.0f);
}

TEST(AgentSpeedTests, TheSameGroundPerGameSecondAtEveryGameSpeed) {
    engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
    auto walk = [](float gameSpeed) {
        engine::NavMeshAgent* agent = engine::GameObject::Create("Passenger")->AddComponent<engine::NavMeshAgent>();
        AgentSpeed::UpdateAgentSpeed(*agent, 1.2f, 1.0f, 120.0f, gameSpeed);
        EXPECT_TRUE(agent->SetDestination({100, 0, 0}));
        // Two game seconds: 120 / s real frames of 1/60 s.
        const int frames = static_cast<int>(120.0f / gameSpeed);
        // The frame time stays at 1/60 s while the frame count shrinks: 120, 60 and 30 frames at
        // speeds 1, 2 and 4. The goal 100 units away is far out of reach, so x measures the ground
        // covered.
        for (int i = 0; i < frames; ++i) agent->Step(1.0f / 60.0f);
        return agent->Position().x;
    };
    const float atOne = walk(1.0f);
    // Fewer, coarser steps through the acceleration phase shift the result slightly, so the
    // tolerance grows with speed.
    EXPECT_NEAR(walk(2.0f), atOne, 0.02f);
    EXPECT_NEAR(walk(4.0f), atOne, 0.05f);
}

}  // namespace
}  // namespace airport
