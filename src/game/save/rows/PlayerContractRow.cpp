/*
 * Keeps a contract's record current from signing to its end and passes the changes on to the save.
 * State and completion status are held as enum member names and parsed back on reading. A delay
 * and the contract's end take the same path: the row in memory changes first, then a hook may
 * queue the change while the simulation runs, and otherwise the user save, if there is one, writes
 * it.
 */
#include "game/save/rows/PlayerContractRow.h"

#include <limits>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/RowValues.h"
#include "game/save/usersave/SaveGameHooks.h"

namespace airport {

// _info is looked up by id and not taken from the argument, which may be another object than the
// registry's. If the registry has no such contract, _info stays null and the objectives are
// created from the argument.
PlayerContractRow::PlayerContractRow(const ContractInfo& contract, int32_t relationship)
    : _contractId(contract.Id()), _relationship(relationship), _info(ContractManager::GetContract(contract.Id())) {
    SetState(ContractState::InProgress);
    CreateObjectives(_info ? *_info : contract);
}

void PlayerContractRow::Restore() { _info = ContractManager::GetContract(_contractId); }

ContractState PlayerContractRow::State() const { return RowValues::ParseStored<ContractState>(_state.Value()); }

void PlayerContractRow::SetState(ContractState state) {
    _state.SetValue(Tinkerholt::Extensions::EnumNames<ContractState>::Name(state));
}

ContractStatus PlayerContractRow::CompletionStatus() const {
    // Empty text is the unset state and names no member, so it must be caught before parsing.
    if (_completionStatus.empty()) return ContractStatus::None;
    return RowValues::ParseStored<ContractStatus>(_completionStatus);
}

void PlayerContractRow::SetCompletionStatus(ContractStatus status) {
    _completionStatus = Tinkerholt::Extensions::EnumNames<ContractStatus>::Name(status);
}

void PlayerContractRow::AddToFlightScores(int32_t flightScore) {
    // The sum is formed in 64 bits because two 32-bit values can exceed the 32-bit range, as
    // 2147483000 + 1000 = 2147484000 does, before it is narrowed again.
    _flightScoreSum = RowValues::SaturateToInt32(static_cast<int64_t>(_flightScoreSum) + flightScore);
}

void PlayerContractRow::AddDelay(const std::string& contractId, int64_t delay) {
    ContractDelayRow row(contractId, delay < 0 ? 0 : delay);
    // Kept in memory whether the delay is then queued, written or neither.
    Delays.push_back(row);
    const SaveGameHooks& hooks = SaveGameHooks::Hooks();
    // The hook gets its own shared copy, independent of the entry in Delays. When it is unset or
    // returns false, the delay falls through to the direct write.
    if (SaveGameHooks::SimulationRunning() && hooks.queueDelay && hooks.queueDelay(std::make_shared<ContractDelayRow>(row))) return;
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SaveDelay(row);
}

void PlayerContractRow::SaveContractEnd(bool isBreakdown, int64_t endDate, int32_t relationship, int32_t relationshipChange,
                                        int32_t cancelledFlightsCount) {
    // State and end values are all set before the row is handed on, because both the queue and the
    // direct write take them from the row itself.
    SetState(isBreakdown ? ContractState::Breakdown : ContractState::Succeeded);
    _endDate = endDate;
    _relationship = relationship;
    _relationshipChange = relationshipChange;
    _cancelledFlightsCount = cancelledFlightsCount;
    // During the offline replay the record is only queued and its objectives keep listening.
    if (!SaveGameHooks::SimulationRunning()) UnregisterObjectives();
    const SaveGameHooks& hooks = SaveGameHooks::Hooks();
    if (SaveGameHooks::SimulationRunning() && hooks.queueContractUpdate) {
        // The batch save writes the row in its latest state: the row itself when it is shared,
        // else a copy of it as it ends.
        std::shared_ptr<PlayerContractRow> queued = weak_from_this().lock();
        // lock() yields null when no shared_ptr owns this row, for example one held by value; the
        // queue then needs a copy that can outlive the caller's.
        if (!queued) queued = std::make_shared<PlayerContractRow>(*this);
        if (hooks.queueContractUpdate(_contractId, std::move(queued))) return;
    }
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SaveContractEnd(*this);
}

// Unlike SaveContractEnd, this leaves the relationship, the cancelled count and the objectives'
// listeners as they are.
void PlayerContractRow::ForceContractEnd(int64_t date) {
    SetState(ContractState::Succeeded);
    SetCompletionStatus(ContractStatus::Average);
    _endDate = date;
}

float PlayerContractRow::GetAverageServices(const std::vector<FlightPerformanceRow>& performances) const {
    if (performances.empty()) return 0.0f;
    const ContractInfo* info = _info ? _info : ContractManager::FindContract(_contractId);
    // The added 1 keeps the divisor above zero for a contract without required services or one
    // that cannot be found. With two required services and one flight at 1.0, 1.0 and 0.5, n is 3
    // and the result is 2.5 / 3, about 0.83.
    const float n = static_cast<float>((info ? info->NecessaryServicesIds().size() : 0) + 1);
    float sum = 0.0f;
    for (const auto& performance : performances)
        sum += (performance.FuelPercentage() + performance.CateringPercentage() + performance.InspectionPercentage()) / n;
    return sum / static_cast<float>(performances.size());
}

// Returns the first problem found, so a row with both a bad state and an unknown contract reports
// only the state.
std::optional<std::string> PlayerContractRow::UnreadableReason() const {
    if (auto reason = RowValues::CheckStored<ContractState>("state", _state.Value(), false)) return reason;
    if (auto reason = RowValues::CheckStored<ContractStatus>("completion_status", _completionStatus, true)) return reason;
    if (!ContractManager::FindContract(_contractId)) return "contract \"" + _contractId + "\" is not in the contract registry";
    return std::nullopt;
}

// Delays, ObjectiveRows, Objectives and _info have no column, so they have to be filled separately
// after a row is read; the contract id is what links the row back to its contract.
void PlayerContractRow::DescribeColumns(Ledgerwick::RowMap<PlayerContractRow>& map) {
    using R = PlayerContractRow;
    map.Field("_contractId", &R::_contractId).Rename("contract_id");
    map.Field("_completed", &R::_completed).Rename("completed");
    map.Field("_cancelled", &R::_cancelled).Rename("cancelled");
    map.Field("_hidden", &R::_hidden).Rename("hidden");
    map.Field("_flightScoreSum", &R::_flightScoreSum).Rename("flight_score_sum");
    map.Field("_relationship", &R::_relationship).Rename("relationship");
    map.Field("_relationshipChange", &R::_relationshipChange).Rename("relationship_change");
    map.Field("_completedFlightsCount", &R::_completedFlightsCount).Rename("completed_flights_count");
    map.Field("_cancelledFlightsCount", &R::_cancelledFlightsCount).Rename("cancelled_flights_count");
    map.Field("_endDate", &R::_endDate).Rename("end_datetime");
    map.Field("_completionStatus", &R::_completionStatus).Rename("completion_status");
    map.Field("_rewardCollected", &R::_rewardCollected).Rename("reward_collected");
    map.Field("_state", &R::_state).Rename("state");
}

}  // namespace airport
