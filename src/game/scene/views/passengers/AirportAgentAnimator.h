#pragma once
// On an airport staff figure: starts its working animation when enabled, the typing of an agent
// at a computer or the checks of a security agent, by the action the figure was given.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class Animator;
}

enum class AirportAgentAction { WorkingOnComputer = 0, SecurityControl = 1 };

class AirportAgentAnimator : public engine::MonoBehaviour {
public:
    static constexpr const char* Security = "Security";
    static constexpr const char* Typing = "Typing";

    AirportAgentAnimator(engine::Animator* agentAnimator, AirportAgentAction action) : _agentAnimator(agentAnimator), _action(action) {}
    AirportAgentAction Action() const { return _action; }
    std::string TypeName() const override { return "AirportAgentAnimator"; }

protected:
    // An action outside the two is reported and starts nothing.
    void OnEnable() override;

private:
    engine::Animator* _agentAnimator;
    AirportAgentAction _action;
};

}  // namespace airport
