/*
 * Turns measured values into completions and display text, and reads back what a contract has
 * already flown. The text helpers pass their input to the number, percentage and translation
 * services. The lookups answer with an empty list or 0 when nothing is found, so callers need no
 * separate check.
 */
#include "game/simulation/objectives/ContractObjectiveSupport.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "platform/localization/Localization.h"

namespace airport::contract_objective_support {

float GoalOver(float goal, float value) {
    // The negated test also sends NaN to 1. A goal of 10 gives 0.5 for a value of 20 and is capped
    // at 1 for a value of 5.
    if (!(value > 0.0f)) return 1.0f;
    return AtMostOne(goal / value);
}

std::string Rounded(float value) { return NumberFormat::Format(Rounding::Round(value)); }
std::string Percent(float fraction) { return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(fraction); }
std::string Translate(const char* key) { return platform::Localization::Translate(key); }

std::vector<FlightPerformanceRow> StoredFlights(const std::string& contractId) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) return {};
    return save->ListFlightPerformancesByContractId(contractId, true);
}

float ContractCompletion(const PlayerContractRow& contractRow, const ContractObjectiveData& data) {
    // The first objective whose definition has the same id wins; empty entries and ones without a
    // definition are skipped.
    for (const auto& objective : contractRow.Objectives)
        if (objective && objective->Data() && objective->Data()->Id() == data.Id()) return objective->GetCompletion();
    return 0.0f;
}

}  // namespace airport::contract_objective_support
