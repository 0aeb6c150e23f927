/*
 * Builds an action's text id and orders two actions by due time, with a tie rule for the two
 * landing kinds that applies only with a control tower.
 */
#include "game/simulation/core/GameEngineAction.h"

namespace airport {

void GameEngineAction::GenerateId() { Id = ActionTypeId + "_" + std::to_string(TimeToExecute) + "_" + CallbackName; }

// Negative means this action goes first: due at 100 against 160 gives -1, the reverse gives 1.
int GameEngineAction::CompareTo(const GameEngineAction& other, bool controlTowerPlaced) const {
    if (controlTowerPlaced && TimeToExecute == other.TimeToExecute) {
        if (Type == ActionType::TriggerPaxAircraftLanding && other.Type == ActionType::TriggerGeneralAviationAircraftLanding) return -1;
        if (Type == ActionType::TriggerGeneralAviationAircraftLanding && other.Type == ActionType::TriggerPaxAircraftLanding) return 1;
    }
    return TimeToExecute < other.TimeToExecute ? -1 : (TimeToExecute > other.TimeToExecute ? 1 : 0);
}

}  // namespace airport
