#pragma once
// The walking motion a passenger's navigation agent gets at the current game speed s: speed × s,
// acceleration × s², angular speed × s, so that the agent covers the same ground per game second
// at every game speed. The passenger's scene object applies it when it shows the passenger and on
// every game-speed change.
namespace airport {

namespace engine {
class NavMeshAgent;
}

class AgentSpeed {
public:
    // With the game speed of GameEngine::Speed().
    static void UpdateAgentSpeed(engine::NavMeshAgent& agent, float currentSpeed, float acceleration, float angularSpeed);
    static void UpdateAgentSpeed(engine::NavMeshAgent& agent, float currentSpeed, float acceleration, float angularSpeed,
                                 float gameSpeed);
};

}  // namespace airport
