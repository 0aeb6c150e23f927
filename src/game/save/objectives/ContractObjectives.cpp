/*
 * Rebuilds the objectives of signed contracts from their saved rows, and holds the
 * PlayerContractRow methods that create, restore and unregister them. Creating and restoring both
 * walk the contract's definitions, not the rows, so the definitions decide which objectives exist
 * and in what order. A row whose contract is not signed, or whose objective id matches no
 * definition, is passed over.
 */
#include "game/save/objectives/ContractObjectives.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "engine/Debug.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {

void ContractObjectives::Restore(DatabaseUserSave& userSave) {
    const std::vector<ContractObjectiveRow> rows = userSave.RequestPlayerContractObjectivesFromSave();
    std::map<std::string, std::vector<const ContractObjectiveRow*>> byContract;
    // The groups hold pointers into rows, so rows must stay alive and unchanged until the loop
    // below has ended.
    for (const ContractObjectiveRow& row : rows) byContract[row.ContractId()].push_back(&row);
    static const std::vector<const ContractObjectiveRow*> kNone;
    for (const auto& [id, record] : PlayerContractData::SignedContracts()) {
        if (!record) continue;
        const auto found = byContract.find(id);
        record->RestoreObjectives(found == byContract.end() ? kNone : found->second);
    }
}

// ---- PlayerContractRow's run-time objectives ----

void PlayerContractRow::CreateObjectives(const ContractInfo& contract) {
    Objectives.clear();
    ObjectiveRows.clear();
    for (const auto& definition : contract.GetObjectives()) {
        if (!definition) continue;
        std::shared_ptr<ContractObjective> objective = definition->CreateRuntimeObject(contract);
        if (!objective) continue;
        objective->RegisterListeners();
        // Taken after registration, so the row holds whatever progress the objective has by then.
        ObjectiveRows.push_back(objective->Save());
        Objectives.push_back(std::move(objective));
    }
}

void PlayerContractRow::RestoreObjectives(const std::vector<const ContractObjectiveRow*>& rows) {
    // Old objectives are unregistered before their pointers are dropped, and both steps precede
    // the contract check, so a record without a contract ends up with none.
    UnregisterObjectives();
    Objectives.clear();
    const ContractInfo* contract = _info;
    if (!contract) return;
    for (const auto& definition : contract->GetObjectives()) {
        if (!definition) continue;
        std::shared_ptr<ContractObjective> objective = definition->CreateRuntimeObject(*contract);
        if (!objective) continue;
        const ContractObjectiveRow* saved = nullptr;
        // The first matching row wins. With definitions A and B and a row for B only, A falls to
        // the branch at 0 and B takes its saved progress.
        for (const ContractObjectiveRow* row : rows)
            if (row && row->ObjectiveId() == definition->Id()) {
                saved = row;
                break;
            }
        if (saved) {
            objective->Restore(*saved);
        } else {
            // Signing writes a row per objective; a save without one restarts the objective at 0.
            engine::Debug::LogWarning("[PlayerContractData] Contract " + _contractId + " has no saved row for objective " + definition->Id() +
                                      ": it starts again at 0");
            // A zero row sent through the same Restore gives this objective the same binding and
            // listener handling as a saved one.
            objective->Restore(ContractObjectiveRow(definition->Id(), 0.0f, false, _contractId));
        }
        Objectives.push_back(std::move(objective));
    }
}

void PlayerContractRow::UnregisterObjectives() {
    for (const auto& objective : Objectives)
        if (objective) objective->UnregisterListeners();
}

}  // namespace airport
