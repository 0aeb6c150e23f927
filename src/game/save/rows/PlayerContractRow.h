#pragma once
// The player's record of one signed contract, table "player_contract": progress counters, end,
// relationship outcome, state and completion status, with the contract's delays attached in
// memory. It is also the live object that the contract model and the scoring update during play.
// A copy shares the reactive state and reward flag (they are handles); the counters are its own.
//
// The analytics parameters and the wear and objective averages join with the score computers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/ContractStatus.h"
#include "rx/ReactiveProperty.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/data/rows/ObjectiveRow.h"

namespace airport {

class ContractInfo;
class ContractObjective;
class FlightPerformanceRow;

class PlayerContractRow : public std::enable_shared_from_this<PlayerContractRow> {
public:
    PlayerContractRow() = default;
    // A contract just signed: InProgress, score sum and relationship change 0; relationship is the
    // player's current relationship with the contract's airline, as the airline records give it.
    PlayerContractRow(const ContractInfo& contract, int32_t relationship);

    // Sets Info from the contract registry (an id it does not hold is reported and leaves none).
    void Restore();

    const std::string& ContractId() const { return _contractId; }
    int32_t FlightScoreSum() const { return _flightScoreSum; }
    int32_t CompletedFlightsCount() const { return _completedFlightsCount; }
    int32_t CancelledFlightsCount() const { return _cancelledFlightsCount; }
    int64_t EndDate() const { return _endDate; }
    int32_t Relationship() const { return _relationship; }
    int32_t RelationshipChange() const { return _relationshipChange; }
    int32_t PreviousRelationship() const { return _relationship - _relationshipChange; }
    ContractInfo* Info() const { return _info; }
    void SetInfo(ContractInfo* info) { _info = info; }

    // The stored state parsed without regard to case; std::invalid_argument for no member.
    ContractState State() const;
    void SetState(ContractState state);
    // None when no text is stored.
    ContractStatus CompletionStatus() const;
    void SetCompletionStatus(ContractStatus status);
    const rx::IReadOnlyReactiveProperty<bool>& RewardCollected() const { return _rewardCollected; }
    void SetRewardCollected(bool rewardCollected) { _rewardCollected.SetValue(rewardCollected); }
    bool Completed() const { return _completed; }
    void SetCompleted(bool completed) { _completed = completed; }
    bool Cancelled() const { return _cancelled; }
    void SetCancelled(bool cancelled) { _cancelled = cancelled; }
    bool Hidden() const { return _hidden; }
    void SetHidden(bool hidden) { _hidden = hidden; }
    bool CanCollectReward() const { return _completed && !_rewardCollected.Value(); }

    // In memory only; the contract model writes the counters.
    void AddCompletedFlight() { ++_completedFlightsCount; }
    void AddCancelledFlight() { ++_cancelledFlightsCount; }
    void AddToFlightScores(int32_t flightScore);
    // A negative delay counts as 0. Written at once, or queued while the offline replay runs.
    void AddDelay(const std::string& contractId, int64_t delay);
    // Ends the contract (Breakdown or Succeeded) and writes the end, or while the offline replay
    // runs queues this row in place of any queued row of the same contract.
    void SaveContractEnd(bool isBreakdown, int64_t endDate, int32_t relationship, int32_t relationshipChange, int32_t cancelledFlightsCount);
    // Succeeded, Average, the given end date; the caller writes it.
    void ForceContractEnd(int64_t date);

    // The mean over the contract's flight performances of (fuel + catering + inspection share) /
    // (required services + 1), in single precision; 0 over no performance.
    float GetAverageServices(const std::vector<FlightPerformanceRow>& performances) const;

    // Why the game cannot use this row as read from the save (a state or status naming no
    // member, a contract the registry does not hold), none when it can.
    std::optional<std::string> UnreadableReason() const;

    std::string _contractId;
    bool _completed = false;
    bool _cancelled = false;
    bool _hidden = false;
    int32_t _flightScoreSum = 0;
    int32_t _relationship = 0;
    int32_t _relationshipChange = 0;
    int32_t _completedFlightsCount = 0;
    int32_t _cancelledFlightsCount = 0;
    int64_t _endDate = 0;
    std::string _completionStatus;  // ContractStatus member name; none until set
    rx::ReactiveProperty<bool> _rewardCollected{false};
    rx::ReactiveProperty<std::string> _state;  // ContractState member name

    std::vector<ContractDelayRow> Delays;
    // The save rows of the contract's objectives, written with the contract when it is signed
    // (DatabaseUserSave::AddPlayerContracts); filled from its run-time objectives.
    std::vector<ContractObjectiveRow> ObjectiveRows;

    // ---- Run-time contract objectives (save/objectives/ContractObjectives.cpp) ----
    // One per definition of the contract that has a run-time kind, in the contract's order;
    // copies of the record share them. The constructor of a just-signed contract creates and
    // registers them and fills ObjectiveRows from their rows.
    std::vector<std::shared_ptr<ContractObjective>> Objectives;
    void CreateObjectives(const ContractInfo& contract);
    // The load: each definition's run-time object restored from the first of the contract's rows
    // with its objective id (one at progress 0 when there is none); the restore registers the
    // listeners of a contract in progress, and nothing registers them again.
    void RestoreObjectives(const std::vector<const ContractObjectiveRow*>& rows);
    // The end of the contract (outside the offline replay): the objectives stop listening.
    void UnregisterObjectives();

    static void DescribeColumns(Ledgerwick::RowMap<PlayerContractRow>& map);

private:
    ContractInfo* _info = nullptr;
};

}  // namespace airport
