/*
 * Turns a staff figure's action into an animator trigger each time the figure is enabled. An
 * action without a trigger is wrapped in an exception object, which is handed to DebugUtils rather
 * than thrown here.
 */
#include "game/scene/views/passengers/AirportAgentAnimator.h"

#include "engine/Animator.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"

namespace airport {
namespace {

class AirportAgentActionOutOfRange : public CustomException {
public:
    explicit AirportAgentActionOutOfRange(const std::string& message) : CustomException(message, nullptr, StackTraces::Current()) {}
};

}  // namespace

void AirportAgentAnimator::OnEnable() {
    // Stays null for a value outside the enum, which a cast integer can hold, and so selects the
    // report below.
    const char* trigger = nullptr;
    switch (_action) {
    case AirportAgentAction::SecurityControl: trigger = Security; break;
    case AirportAgentAction::WorkingOnComputer: trigger = Typing; break;
    }
    if (!trigger) {
        DebugUtils::ReportIssue(AirportAgentActionOutOfRange(
            DebugUtils::CreateDebugMessage("_action is out of range: " + std::to_string(static_cast<int>(_action)))));
        return;
    }
    if (_agentAnimator) _agentAnimator->SetTrigger(trigger);
}

}  // namespace airport
