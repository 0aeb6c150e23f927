/*
 * Scales a navigation agent's motion to the game speed; the shorter overload reads the current
 * speed and forwards to the longer one.
 */
#include "game/simulation/passengers/AgentSpeed.h"

#include "engine/NavMeshAgent.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

void AgentSpeed::UpdateAgentSpeed(engine::NavMeshAgent& agent, float currentSpeed, float acceleration,
                                  float angularSpeed) {
    UpdateAgentSpeed(agent, currentSpeed, acceleration, angularSpeed, static_cast<float>(GameEngine::Speed()));
}

void AgentSpeed::UpdateAgentSpeed(engine::NavMeshAgent& agent, float currentSpeed, float acceleration,
                                  float angularSpeed, float gameSpeed) {
    agent.SetSpeed(currentSpeed * gameSpeed);
    // At game speed 3 the speed triples and the acceleration grows ninefold, so the distance
    // needed to reach full speed stays the same.
    agent.SetAcceleration(acceleration * gameSpeed * gameSpeed);
    agent.SetAngularSpeed(angularSpeed * gameSpeed);
}

}  // namespace airport
