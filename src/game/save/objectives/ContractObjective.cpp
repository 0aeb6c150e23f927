/*
 * Tracks a player's progress on one objective of an airline contract and carries it to and from
 * the save. Restore rebinds the stored row to its contract and definition, then listens for
 * progress only while that contract is in progress. SaveProgressChange turns the current state
 * into a row and either queues it or writes it to the open save. The last function reads an
 * objective's value out of a stored flight.
 */
#include "game/save/objectives/ContractObjective.h"

#include <algorithm>
#include <memory>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/ContractState.h"
#include "game/data/config/AircraftModel.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {

// Explicit instantiation: the template's members for this pair of types are generated in this
// translation unit, where others can link to them.
template class Objective<ContractObjectiveData, ContractObjectiveRow>;

ContractObjective::ContractObjective(const ContractObjectiveData* objective, const ContractInfo* contract)
    : Objective(objective, 0.0f), _contract(contract) {}

ContractObjective::~ContractObjective() { _compositeDisposable.Dispose(); }

// A reference is returned, so the empty text for a missing contract must be static; a local string
// would dangle.
const std::string& ContractObjective::ContractId() const {
    static const std::string kNone;
    return _contract ? _contract->Id() : kNone;
}

ContractObjectiveRow ContractObjective::Save() const {
    return ContractObjectiveRow(Data() ? Data()->Id() : std::string(), Progress().Value(), IsCompleted().Value(), ContractId());
}

// The order matters: the contract is looked up first, as both the definition search and
// NeedToListen depend on it, and the definition is replaced before the base restores the row
// against it. An unknown contract id leaves _contract null, so progress is restored but no
// listener is added.
void ContractObjective::Restore(const ContractObjectiveRow& row) {
    _contract = ContractManager::GetContract(row.ContractId());
    if (_contract && Data()) {
        const auto& definitions = _contract->GetObjectives();
        const auto own = std::find_if(definitions.begin(), definitions.end(),
                                      [this](const auto& definition) { return definition && definition->Id() == Data()->Id(); });
        // A contract without a copy of this definition leaves the one it was created with.
        if (own != definitions.end()) SetData(own->get());
    }
    Objective::Restore(row);
    if (NeedToListen()) RegisterListeners();
}

// While the simulation runs, the row is offered to the queue hook first. If the hook is unset or
// returns false, the row is written directly instead, so a refused row isn't lost. With no save
// open, or one already disposed, nothing is written.
void ContractObjective::SaveProgressChange() {
    const SaveGameHooks& hooks = SaveGameHooks::Hooks();
    if (SaveGameHooks::SimulationRunning() && hooks.queueContractObjective &&
        hooks.queueContractObjective(std::make_shared<ContractObjectiveRow>(Save())))
        return;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (save && !save->IsDisposed()) save->UpdateContractObjectiveProgress(Save());
}

// A contract without a player record, or in any state but InProgress, gains no listener.
bool ContractObjective::NeedToListen() const {
    if (!_contract) return false;
    const PlayerContractRow* record = PlayerContractData::GetContractSaveById(_contract->Id());
    return record && record->State() == ContractState::InProgress;
}

// ---- ContractObjectiveData's read of a stored flight ----

float ContractObjectiveData::GetRawCompletionValue(const FlightPerformanceRow& flight) const {
    const auto& entries = flight.ObjectiveCompletions;
    const auto entry = std::find_if(entries.begin(), entries.end(), [this](const auto& e) { return e.ObjectiveId() == Id(); });
    // A flight without an entry for this objective reads as 0, the same as an entry whose value is
    // 0.
    if (entry == entries.end()) return 0.0f;
    float value = entry->RawCompletionValue();
    // Here the stored value is a share of the aircraft's passengers: 0.5 on a model with 180 pax
    // becomes 90. If the contract or its model can't be found, the result is 0 rather than the
    // bare share.
    if (VariableIsPercentageOfPax()) {
        const ContractInfo* contract = ContractManager::GetContract(flight.ContractId());
        const AircraftModel* model = contract ? contract->GetAircraftModel() : nullptr;
        value *= model ? static_cast<float>(model->Pax()) : 0.0f;
    }
    return value;
}

}  // namespace airport
