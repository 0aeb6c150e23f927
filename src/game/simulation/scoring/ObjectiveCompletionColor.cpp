// The colour tag of a contract objective's completion: its single-objective grade's warning colour.
#include <string>

#include "engine/ColorUtility.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/simulation/scoring/ContractStatusUtility.h"
#include "game/simulation/scoring/ObjectiveScoreComputer.h"

namespace airport {

std::string ContractObjectiveData::GetCompletionColorCode(float completion, int32_t objectiveCount, const Airline& airline,
                                                          int32_t relationship) {
    // Without the objective score computer in the scene the completion has no grade (None: white).
    const ObjectiveScoreComputer* computer = ObjectiveScoreComputer::Instance();
    const ContractStatus status =
        computer ? computer->GetSingleObjectiveStatus(completion, objectiveCount, airline, relationship) : ContractStatus::None;
    return "<color=#" + engine::ColorUtility::ToHtmlStringRGB(ContractStatusUtility::GetNegativeColor(status)) + ">";
}

}  // namespace airport
