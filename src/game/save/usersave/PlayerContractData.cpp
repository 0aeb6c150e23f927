/*
 * Keeps the player's contract records in one static state and passes their changes on to the save.
 * Signing puts a record in the signed set, where it stays; completing or cancelling sets a flag on
 * that same record, files it again under its id and hands it to WriteEnd, which queues it, writes
 * it or does nothing. Restore refills the sets through the same filing methods, so it has to run
 * while SaveFileLoaded is still false. A load ends with FinalizeLoad, which sets the sign limit
 * after Initialize or Restore has set the rest.
 */
#include "game/save/usersave/PlayerContractData.h"

#include <optional>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/services/airlines/Player.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/NotificationsRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/analytics/Analytics.h"

namespace airport {
namespace {

struct State {
    // The three sets share the record objects, so a flag set through one is seen through the
    // others.
    PlayerContractData::ContractRows signed_;
    PlayerContractData::ContractRows completed;
    PlayerContractData::ContractRows cancelled;
    rx::Subject<std::shared_ptr<PlayerContractRow>> onCompleted;
    rx::Subject<rx::Unit> onCompletedWithoutIncident;
    int32_t newContractsAmount = 0;
    // Zero counts as not set yet here and in signedContractsLimit: Initialize fills in a value
    // only then.
    int32_t unlockedPlanningSlots = 0;
    int32_t signedContractsLimit = 0;
};
State& Get() {
    static State state;
    return state;
}
// The state is assigned over in place, so references handed out by the accessors still point to
// the same members afterwards.
const RuntimeReset kReset("save.PlayerContractData", [] { Get() = State{}; });

// Wiring set once by the program: it survives a reset.
std::function<std::optional<int32_t>()>& SignLimitSource() {
    static std::function<std::optional<int32_t>()> source;
    return source;
}

int32_t InitialSignedContractLimit() {
    const ContractSettings* settings = ContractManager::Settings();
    return settings ? settings->InitialSignedContractLimit() : 0;
}

// A completed or cancelled record reaches the save once it has loaded: queued in the offline
// replay's result while the replay runs, else its flag and completion status written.
void WriteEnd(const std::shared_ptr<PlayerContractRow>& row, bool completed) {
    // Restore files records through the same methods as play does; this return keeps it from
    // writing back the rows it has just read.
    if (!GameInitializationStatus::SaveFileLoaded().Value()) return;
    const SaveGameHooks& hooks = SaveGameHooks::Hooks();
    // A row the replay's result takes is not written here as well; when the queue refuses it, the
    // direct write below follows.
    if (SaveGameHooks::SimulationRunning() && hooks.queueContractUpdate && hooks.queueContractUpdate(row->ContractId(), row)) return;
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) return;
    if (completed)
        save->CompleteContract(*row);
    else
        save->DeleteContract(*row);
}

}  // namespace

rx::Subject<std::shared_ptr<PlayerContractRow>>& PlayerContractData::OnContractCompleted() { return Get().onCompleted; }
rx::Subject<rx::Unit>& PlayerContractData::OnContractCompletedWithoutIncident() { return Get().onCompletedWithoutIncident; }
// The set itself is handed out: a change made through this reference bypasses the duplicate check
// and the save.
PlayerContractData::ContractRows& PlayerContractData::SignedContracts() { return Get().signed_; }
PlayerContractData::ContractRows& PlayerContractData::CompletedContracts() { return Get().completed; }
PlayerContractData::ContractRows& PlayerContractData::CancelledContracts() { return Get().cancelled; }
int32_t PlayerContractData::NewContractsAmount() { return Get().newContractsAmount; }
void PlayerContractData::SetNewContractsAmount(int32_t amount) { Get().newContractsAmount = amount; }
int32_t PlayerContractData::UnlockedPlanningSlotsAmount() { return Get().unlockedPlanningSlots; }
int32_t PlayerContractData::SignedContractsLimit() { return Get().signedContractsLimit; }

std::shared_ptr<PlayerContractRow> PlayerContractData::GetContractRowById(const std::string& contractId) {
    std::shared_ptr<PlayerContractRow> row;
    Get().signed_.TryGetValue(contractId, row);
    return row;
}

// The pointer owns nothing. It stays valid while the signed set or another holder keeps the
// record, so don't keep it across a reset or a Restore.
PlayerContractRow* PlayerContractData::GetContractSaveById(const std::string& contractId) { return GetContractRowById(contractId).get(); }

bool PlayerContractData::AddSignedContract(const ContractInfo& contract) {
    // Ended contracts stay in this set, so an id that was completed or cancelled is refused too.
    if (Get().signed_.ContainsKey(contract.Id())) {
        engine::Debug::LogError("Contract " + contract.Id() + kAlreadySignedSuffix);
        return false;
    }
    auto row = std::make_shared<PlayerContractRow>(contract, PlayerAirlinesData::GetAirlineRelationship(contract.GetAirline()));
    Get().signed_.Add(contract.Id(), row);
    // Without an open save the contract is still signed in memory and the result is still true.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->AddPlayerContract(*row);
    return true;
}

// AddSignedContract does not call this, so the code that signs a contract has to count it as well.
void PlayerContractData::LogNewContract(const Airline* airline) {
    // The airline's record counts the contract; the first one with an airline grants experience.
    if (!airline) return;
    if (PlayerAirlineRow* record = PlayerAirlinesData::GetAirlinePlayerData(airline))
        record->LogNewContract(*airline);
    else
        engine::Debug::LogError("[Contracts] A contract signed with " + airline->Id() + ", which has no record: not counted");
}

void PlayerContractData::AddCompletedContract(const std::shared_ptr<PlayerContractRow>& row, bool failed) {
    if (!row) return;
    if (Get().completed.ContainsKey(row->ContractId())) {
        engine::Debug::LogError("Contract " + row->ContractId() + kAlreadyCompletedSuffix);
        return;
    }
    // The flag goes on before the write and the signals, so the save and the subscribers get a
    // record already marked and filed.
    row->SetCompleted(true);
    Get().completed.Add(row->ContractId(), row);
    WriteEnd(row, true);
    Get().onCompleted.OnNext(row);
    // A completion with failed false and 0 cancelled flights raises both signals; one cancelled
    // flight, or failed true, leaves just the first.
    if (!failed && row->CancelledFlightsCount() == 0) Get().onCompletedWithoutIncident.OnNext();
}

void PlayerContractData::AddCancelledContract(const std::shared_ptr<PlayerContractRow>& row) {
    if (!row) return;
    if (Get().cancelled.ContainsKey(row->ContractId())) {
        engine::Debug::LogError("Contract " + row->ContractId() + kAlreadyCancelledSuffix);
        return;
    }
    // From here SignedActiveContractsAmount leaves the record out, though GetContractRowById still
    // finds it.
    row->SetCancelled(true);
    Get().cancelled.Add(row->ContractId(), row);
    WriteEnd(row, false);
}

void PlayerContractData::AddCancelledContract(const ContractInfo& contract) {
    std::shared_ptr<PlayerContractRow> row = GetContractRowById(contract.Id());
    if (!row) {
        engine::Debug::LogError("Contract " + contract.Id() + " is not signed: it cannot be deleted");
        return;
    }
    AddCancelledContract(row);
    // The ids are joined with commas and none in front: "a" and "b" give "a,b", and no services
    // give an empty text.
    std::string services;
    for (const std::string& service : contract.NecessaryServicesIds()) services += (services.empty() ? "" : ",") + service;
    // The contract's other base parameters come with the analytics catalogue.
    Analytics::LogEvent(AirlineContractBreakdownEvent, true, false,
                        {{"contract_id", contract.Id()},
                         {"break_by", std::string(row->State() == ContractState::Breakdown ? "breakdown" : "player")},
                         {"services", services}});
}

int32_t PlayerContractData::SignedActiveContractsAmount() {
    int32_t count = 0;
    for (const auto& [id, row] : Get().signed_)
        if (row && !row->Completed() && !row->Cancelled()) ++count;
    return count;
}

std::vector<std::shared_ptr<PlayerContractRow>> PlayerContractData::GetSignedActiveContractsAtDate(int64_t time) {
    std::vector<std::shared_ptr<PlayerContractRow>> rows;
    for (const auto& [id, row] : Get().signed_)
        if (row && !row->Completed() && !row->Cancelled()) rows.push_back(row);
    // The two passes cannot add a record twice, since the first takes uncompleted ones. The end
    // date is compared strictly: a contract ending at 1000 is listed for time 999 but not for
    // 1000. Cancelled is not tested here, so a broken-down contract can appear.
    for (const auto& [id, row] : Get().signed_)
        if (row && row->Completed() && row->EndDate() > time) rows.push_back(row);
    return rows;
}

void PlayerContractData::SetUnlockedPlanningSlots(int32_t count) {
    Get().unlockedPlanningSlots = count;
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateUnlockedPlanningSlots(count);
}

void PlayerContractData::SetContractsToSignLimit(int32_t limit) { Get().signedContractsLimit = limit; }

void PlayerContractData::Initialize(int32_t startingPlanningSlots, int32_t initialSignedContractLimit) {
    // With 0 slots and a start of 2 the count becomes 2 and is written; a count of 3 is left
    // alone.
    if (Get().unlockedPlanningSlots == 0) SetUnlockedPlanningSlots(startingPlanningSlots);
    if (Get().signedContractsLimit == 0) Get().signedContractsLimit = initialSignedContractLimit;
    UpdateAveragePaxSatisfaction();
}

void PlayerContractData::Initialize() {
    const PlanningSlotsConfig* slots = Player::PlanningSlots();
    Initialize(slots ? slots->StartingPlanningSlotsCount() : 0, InitialSignedContractLimit());
}

void PlayerContractData::Restore(DatabaseUserSave& userSave) {
    if (const std::optional<NotificationsRow> notifications = userSave.RequestPlayerNotificationsFromSave()) {
        // Assigned directly because SetUnlockedPlanningSlots would write the value back to an open
        // save. Without a notifications row both counts keep their present values.
        Get().unlockedPlanningSlots = notifications->UnlockedPlanningSlots();
        Get().newContractsAmount = notifications->NewContracts();
    }
    Get().signed_.Clear();
    Get().completed.Clear();
    Get().cancelled.Clear();
    for (std::shared_ptr<PlayerContractRow>& row : userSave.RequestPlayerContractsFromSave()) {
        // The contract registry has to be filled before this runs, or every saved record would be
        // skipped.
        if (!ContractManager::FindContract(row->ContractId())) {
            engine::Debug::LogWarning("[PlayerContractData] Player contract " + row->ContractId() + " has no restored contract: not restored");
            continue;
        }
        row->Restore();
        // When two rows carry the same id, the first one read is kept.
        if (!Get().signed_.ContainsKey(row->ContractId())) Get().signed_.Add(row->ContractId(), row);
    }
    // Filed as at run time: a broken-down contract was completed (failed) and then cancelled.
    for (const auto& [id, row] : std::vector<std::pair<std::string, std::shared_ptr<PlayerContractRow>>>(Get().signed_.begin(), Get().signed_.end())) {
        // Both flags are read before any filing, so what subscribers do during the completion
        // cannot change whether the cancellation follows.
        const bool completed = row->Completed();
        const bool cancelled = row->Cancelled();
        // Subscribers are notified of restored completions as well; passing breakdown as failed
        // keeps the signal for completion without incident silent for those.
        if (completed) AddCompletedContract(row, row->State() == ContractState::Breakdown);
        if (cancelled) AddCancelledContract(row);
    }
}

void PlayerContractData::FinalizeLoad(int32_t signedContractsLimit) {
    // Unlike Initialize, this replaces a limit that is already set.
    Get().signedContractsLimit = signedContractsLimit;
    UpdateAveragePaxSatisfaction();
}

void PlayerContractData::FinalizeLoad() {
    const std::optional<int32_t> building = SignLimitSource() ? SignLimitSource()() : std::nullopt;
    // A building limit of 5 with an initial limit of 2 gives 5, and no building gives 2. A
    // building that reports 0 gives 0, as the fallback applies to a missing value, not to zero.
    FinalizeLoad(building.value_or(InitialSignedContractLimit()));
}

void PlayerContractData::SetAdministrativeBuildingSignLimitSource(std::function<std::optional<int32_t>()> source) {
    // The source is called at FinalizeLoad, so setting it later leaves the current limit unchanged
    // until the next load ends. An empty function counts as no source.
    SignLimitSource() = std::move(source);
}

}  // namespace airport
