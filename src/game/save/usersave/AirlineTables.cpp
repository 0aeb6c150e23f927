// The player's airline records in the save: "player_airline", "airline_unlock_objective" and
// "airline_pass_reward"; the records' row mapping and restore, and the airline holder's members
// that read or write the save.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/airlines/AirlineObjective.h"
#include "game/services/airlines/AirlineRecording.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/ContractStatus.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveData.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Service.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/AirlinePassRewardRow.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MicroInfo.h"
#include "game/services/progression/PlayerLevelManager.h"
#include <limits>

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;
using Ledgerwick::Where;

// Row filter shared by the single-airline updates and the objective read below: "player_airline"
// and "airline_unlock_objective" both key their rows by an "airline_id" text column. The reward
// table is filtered by pass id instead and does not use it.
Where ById(const std::string& airlineId) { return Where::Compare("airline_id", "=", airlineId, TypeAffinity::Text); }

// Copies the shared records into plain rows, the form in which Entities takes them. Null entries
// are skipped, so the result can be shorter than the input, or empty.
std::vector<PlayerAirlineRow> Snapshots(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines) {
    std::vector<PlayerAirlineRow> rows;
    rows.reserve(airlines.size());
    for (const auto& airline : airlines)
        if (airline) rows.push_back(airline->Snapshot());
    return rows;
}

}  // namespace

// ---- the record as a row ----

void PlayerAirlineRow::DescribeColumns(Ledgerwick::RowMap<PlayerAirlineRow>& map) {
    using R = PlayerAirlineRow;
    // Field names the member and Rename gives the column it is stored in. The hand-written updates
    // further down spell the same column names as plain text, so a column renamed here has to be
    // renamed there as well.
    map.Field("_airlineId", &R::_airlineId).Rename("airline_id");
    map.Field("_relationship", &R::_relationship).Rename("relationship");
    map.Field("_relationshipAllTimeHigh", &R::_relationshipAllTimeHigh).Rename("relationship_all_time_high");
    map.Field("_isActive", &R::_isActive).Rename("active");
    map.Field("isUnlocked", &R::isUnlocked).Rename("unlocked");
    map.Field("_contractCount", &R::_contractCount).Rename("contract_count");
    map.Field("_successfulContractCount", &R::_successfulContractCount).Rename("successful_contract_count");
    map.Field("_failedContractCount", &R::_failedContractCount).Rename("failed_contract_count");
    map.Field("_passExperience", &R::_passExperience).Rename("airline_pass_experience");
    map.Field("_airlineTotalPax", &R::_airlineTotalPax).Rename("total_pax");
    map.Field("_averagePaxSatisfaction", &R::_averagePaxSatisfaction).Rename("average_pax_satisfaction");
    map.Field("_airlineTotalFlights", &R::_airlineTotalFlights).Rename("total_flights");
    map.Field("_favoriteAirline", &R::_favoriteAirline).Rename("favorite_airline");
}

// Folds one flight into the running average, each side weighted by its passengers. With 100
// passengers at 0.8 so far and a flight of 50 at 0.5, the result is (0.5 * 50 + 0.8 * 100) / 150 =
// 0.7 and the total becomes 150. Only the record in memory changes; UpdatePaxSatisfaction or
// UpdateAirlinePaxAndFlightInfo stores it.
void PlayerAirlineRow::UpdatePaxInformation(int32_t flightPax, const FlightPerformanceRow& performance) {
    const int64_t total = _airlineTotalPax + flightPax;
    // No passenger on either side: nothing to weigh, the average stays (0 / 0 would store NaN).
    if (total != 0) {
        const float n = static_cast<float>(_airlineTotalPax);
        const float pax = static_cast<float>(flightPax);
        const float average = (performance.AveragePaxSatisfactionTotal() * pax + _averagePaxSatisfaction * n) / (n + pax);
        // A satisfaction that is not a number must not enter the average, because every later
        // average would be computed from it. The old average stays, while the passengers below are
        // still counted.
        if (std::isfinite(average)) _averagePaxSatisfaction = average;
    }
    // Set last: until here the member is still the weight of the old average, and raising it
    // earlier would count this flight's passengers twice.
    _airlineTotalPax = total;
}

// Second step of loading a record, after the row mapping has filled its columns: finds the
// airline's configuration by the stored id and rebuilds the unlock objectives from the configured
// conditions and their saved rows. PlayerAirlinesData::Restore calls it for each record it has
// read.
void PlayerAirlineRow::Restore(DatabaseUserSave& save) {
    _airline = GameData::GetAirline(_airlineId);
    if (!_airline) {
        engine::Debug::LogWarning("[Airlines] The saved airline " + _airlineId + " is not configured: its record keeps no objectives");
        // The status is brought up to date on this early way out too, so a record without
        // configuration does not keep the one it had before loading.
        UpdateUnlockableStatus();
        return;
    }
    // One query for the airline; the conditions below are then matched in memory by objective id,
    // so the order of the rows does not matter and a row whose condition is no longer configured
    // is passed over.
    const std::vector<AirlineObjectiveRow> rows = save.RequestAirlineUnlockObjectivesFromSave(_airlineId);
    for (const AirlineObjectiveData* condition : _airline->UnlockConditions()) {
        if (!condition) continue;
        const auto row = std::find_if(rows.begin(), rows.end(), [condition](const AirlineObjectiveRow& r) { return r.ObjectiveId() == condition->Id(); });
        // A condition without a saved row gets no run-time objective.
        if (row == rows.end()) continue;
        // The objective is created from its configuration, then given its saved state, and only
        // then followed, so that it already holds the restored values when the record starts to
        // follow it.
        std::shared_ptr<AirlineObjective> objective = AirlineObjective::Create(*condition, *_airline);
        objective->Restore(*row);
        FollowObjective(objective);
        UpdateUnlockableStatus();
    }
    // Needed besides the call in the loop: an airline with no conditions, or with no saved row for
    // them, never reaches that one.
    UpdateUnlockableStatus();
}

// Turns the earnings of the contract's flights into experience: their sum times the configured
// factor, times a second multiplier for a broken down, poor or very poor contract, rounded up.
// Earnings of 1001 with a factor of 0.1 and a multiplier of 0.5 give 50.05, so 51; without the
// multiplier 100.1, so 101.
int32_t PlayerAirlineRow::CalculateExperienceReward(const PlayerContractRow& contract) {
    // Summed in 64 bits so that many flights cannot overflow before the scaling. Without an open
    // save the sum stays 0, and so does the reward.
    int64_t earnings = 0;
    if (DatabaseUserSave* save = UserSaveManager::UserSave())
        for (const FlightPerformanceRow& flight : save->ListFlightPerformancesByContractId(contract.ContractId(), true))
            earnings += flight.TotalEarnings();
    const AirlineRelationshipInfo* info = PlayerAirlinesData::RelationshipInfo();
    // Without relationship settings both factors are 1, so each unit of earnings counts as one
    // point of experience.
    const float factor = info ? info->MoneyToExperienceFactor() : 1.0f;
    const float multiplier = info ? info->ExperienceMultiplierForPoorOrWorse() : 1.0f;
    const ContractStatus status = contract.CompletionStatus();
    // A breakdown counts as poor whatever the completion status says.
    const bool poorOrWorse = contract.State() == ContractState::Breakdown || status == ContractStatus::VeryPoor || status == ContractStatus::Poor;
    const float reward = poorOrWorse ? factor * static_cast<float>(earnings) * multiplier : factor * static_cast<float>(earnings);
    // Rounding up means that any positive reward is worth at least one point: 0.2 becomes 1. The
    // int32 maximum has no exact float and converts to 2147483648, so the strict comparison below
    // also turns away that value, which the cast could not hold; the largest float under it,
    // 2147483520, fits.
    const float rounded = std::ceil(reward);
    // Beyond what the int holds (or not a number) the reward stays at the int's bounds.
    if (!(rounded < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::isnan(rounded) ? 0 : std::numeric_limits<int32_t>::max();
    // The int32 minimum is exact as a float, so a value equal to it may go on to the cast and only
    // smaller ones are clamped. A float outside the int's range would make the cast undefined.
    if (rounded < static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

namespace {

// The bonus collection of a Perfect contract, by its haul type and the relationship it was signed
// at, collected and each of its currencies shown as a Perfect contract reward. The copy with the
// event currency added that an event's airline earns during the main live event waits for the
// live events to name their airlines; the titled micro message, for the HUD's titled messages.
void CollectPerfectBonus(const PlayerContractRow& contract) {
    // Missing settings or bonus settings mean that there is no bonus to give, and the function
    // leaves silently. A contract whose aircraft type cannot be found is logged instead, since the
    // haul type is needed to choose the collection.
    const ContractSettings* settings = ContractManager::Settings();
    const ContractBonusRewardSettings* bonus = settings ? settings->BonusRewards() : nullptr;
    if (!bonus) return;
    const ContractInfo* info = ContractManager::GetContract(contract.ContractId());
    const AircraftModel* model = info ? info->GetAircraftModel() : nullptr;
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    if (!type) {
        engine::Debug::LogError("[Contracts] The Perfect contract " + contract.ContractId() + " has no aircraft type: no bonus");
        return;
    }
    ContractBonusRewardCollection* rewards = bonus->GetRewards(type->GetHaulType(), contract.PreviousRelationship());
    if (!rewards) return;
    // The whole collection is granted in one call; the loop after it only sends one notification
    // per currency and skips entries that have none.
    rewards->Collect();
    for (const auto& currency : rewards->Currencies())
        if (currency && currency->Currency())
            MicroInfoManager::Notify(FinancialOperation(FinancialOperationId::PerfectContractReward, currency->Currency(), currency->Amount(),
                                                        FinancialOperationCategory::Default, false));
}

}  // namespace

// Pays out a finished contract once: player experience, the bonus for a Perfect one, the collected
// flag in memory and in the save, then the airline pass experience. The flag on the contract is
// what keeps a repeated call from paying again.
void PlayerAirlineRow::CollectReward(PlayerContractRow& contract) {
    // A second tap on the button finds it collected: nothing is granted twice.
    if (contract.RewardCollected().Value()) return;
    const int32_t experience = CalculateExperienceReward(contract);
    if (experience > 0) PlayerLevelManager::GrantExperience(experience, LevelingOperation::AirlineContractCompleted);
    if (contract.CompletionStatus() == ContractStatus::Perfect) CollectPerfectBonus(contract);
    // Set in memory before the save is written, so a second call stops at the check above even
    // when no save is open or the write fails.
    contract.SetRewardCollected(true);
    if (DatabaseUserSave* save = UserSaveManager::UserSave())
        save->TriggerUpdateRequest(Ledgerwick::Update(DatabaseUserSave::PlayerContractTable)
                                       .Set("reward_collected", true, TypeAffinity::Text)
                                       .Where(Where::Compare("contract_id", "=", contract.ContractId(), TypeAffinity::Text)));
    const airport::Airline* airline = contract.Info() ? contract.Info()->GetAirline() : nullptr;
    // The airline is looked up again by id, so the pass experience goes only to one that is still
    // configured. The lower bound of 1 matches the check for player experience above: a zero or
    // negative reward changes neither.
    if (experience >= 1 && airline && GameData::GetAirline(airline->Id())) PlayerAirlinesData::UpdateAirlinePassExperience(airline, experience);
}

// ---- the holder ----

void PlayerAirlinesData::Initialize(DatabaseUserSave& save, float defaultSatisfaction) {
    SetSatisfaction(defaultSatisfaction);
    CreateRecords();
    // Comes after CreateRecords because it stores the records the holder has at this moment, and
    // its objective write walks the holder itself.
    save.AddAirlines(Airlines());
}

void PlayerAirlinesData::Restore(DatabaseUserSave& save) {
    // The holder is replaced as a whole before any record is restored. The reader adds only
    // records it has just made, so the loop below needs no null check.
    Airlines() = save.RequestPlayerAirlinesFromSave();
    for (const auto& record : Airlines()) record->Restore(save);
    // A configured airline the save lacks (a save of an older build, content added since) gets
    // its new record, saved without touching the records already there.
    std::vector<std::shared_ptr<PlayerAirlineRow>> missing;
    // Compares the configuration with the records just read, by asking the holder for each
    // configured airline. An airline whose stored row was skipped as unreadable has no record in
    // the holder either, so it is treated as missing too.
    for (const Airline* airline : GameData::AllAirlines())
        if (airline && !GetAirlinePlayerData(airline)) missing.push_back(std::make_shared<PlayerAirlineRow>(*airline));
    if (!missing.empty()) {
        // The new records join the holder before the objectives are saved: that write rebuilds the
        // whole objective table from the holder, and would leave out the new airlines' objectives
        // if it ran first.
        Airlines().insert(Airlines().end(), missing.begin(), missing.end());
        save.AddNewAirlinesInDatabase(missing);
        save.UpdateSavedAirlineUnlockObjectives();
    }
    // A pass of its own at the end, so that restored and newly created objectives are refreshed
    // alike, with all the records already in the holder.
    for (const auto& record : Airlines())
        for (const auto& objective : record->Objectives()) objective->Refresh();
}

// Mean share of the required services over all flights of the contract. With fuel and catering
// required and two flights at 1.0 and 0.5, then 0.5 and 0.0, the sum is 2.0; divided by 2 flights
// and 2 services it gives 0.5.
float PlayerAirlinesData::GetAverageServices(const ContractInfo& contract) {
    const std::vector<std::string>& required = contract.NecessaryServicesIds();
    // A contract that requires no service counts as fully served. This check also keeps the
    // division by the number of services below from dividing by zero.
    if (required.empty()) return 1.0f;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return 0.0f;
    const std::vector<FlightPerformanceRow> flights = save->ListFlightPerformancesByContractId(contract.Id(), false);
    // No performance to average: counts 0 rather than dividing by none.
    if (flights.empty()) return 0.0f;
    // The trailing underscore is needed because requires is a keyword from C++20 on. The ids are
    // looked up once here, not again for each flight.
    auto requires_ = [&required](const char* id) { return std::find(required.begin(), required.end(), id) != required.end(); };
    const bool fuel = requires_("fuel"), catering = requires_("catering"), inspection = requires_("inspection");
    float sum = 0.0f;
    for (const FlightPerformanceRow& flight : flights)
        sum += (fuel ? flight.FuelPercentage() : 0.0f) + (catering ? flight.CateringPercentage() : 0.0f) +
               (inspection ? flight.InspectionPercentage() : 0.0f);
    return sum / static_cast<float>(flights.size()) / static_cast<float>(required.size());
}

// The same average for one service only. A service the contract does not require gives 0, unlike
// GetAverageServices, where a contract without requirements gives 1.
float PlayerAirlinesData::GetAverageForService(const ContractInfo& contract, const Service& service) {
    const std::vector<std::string>& required = contract.NecessaryServicesIds();
    if (std::find(required.begin(), required.end(), service.Id()) == required.end()) return 0.0f;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return 0.0f;
    const std::vector<FlightPerformanceRow> flights = save->ListFlightPerformancesByContractId(contract.Id(), false);
    if (flights.empty()) return 0.0f;
    // The getter is chosen once by the service id and then called for each flight. It stays null
    // for an id with no matching share, and the check below must catch that before the loop calls
    // through it.
    float (FlightPerformanceRow::*share)() const = nullptr;
    if (service.Id() == "fuel") share = &FlightPerformanceRow::FuelPercentage;
    else if (service.Id() == "catering") share = &FlightPerformanceRow::CateringPercentage;
    else if (service.Id() == "inspection") share = &FlightPerformanceRow::InspectionPercentage;
    if (!share) {
        engine::Debug::LogError("Could not find service " + service.Id());
        return 0.0f;
    }
    float sum = 0.0f;
    for (const FlightPerformanceRow& flight : flights) sum += (flight.*share)();
    return sum / static_cast<float>(flights.size());
}

// ---- "player_airline" ----

bool DatabaseUserSave::AddAirlines(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines) {
    const bool inserted = TriggerUpdateRequest(Ledgerwick::InsertInto(PlayerAirlineTable).IgnoreIfValuesAreNullOrEmpty().Entities(Snapshots(airlines)));
    // Kept in its own variable so that the objectives are written even when the first insert
    // failed; calling it inside the && would skip it then. It stores the objectives of all records
    // in the holder, not just those of the airlines passed in.
    const bool objectives = UpdateSavedAirlineUnlockObjectives();
    return inserted && objectives;
}

bool DatabaseUserSave::AddNewAirlinesInDatabase(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines) {
    // Nothing to add counts as success, and no statement is run.
    if (airlines.empty()) return true;
    // A saved airline keeps its row as it is: the conflict clause goes on the statement Entities
    // gives, which starts without one. Without the date refresh: the loader adds the missing
    // airlines while the save loads, when the saved dates must not move.
    Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(PlayerAirlineTable).Entities(Snapshots(airlines));
    insert.OnConflict("DO NOTHING");
    return RunRequest(insert, WriteForm::StandardWithoutDateRefresh);
}

bool DatabaseUserSave::UpdateAirlines(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines) {
    if (airlines.empty()) return true;
    // OR REPLACE swaps the whole stored row for the snapshot, so every mapped column is
    // overwritten. The updates below touch only the columns that one event changes.
    return TriggerUpdateRequest(Ledgerwick::InsertInto(PlayerAirlineTable).OrReplace().Entities(Snapshots(airlines)));
}

// Like the other updates below, it writes the record's present values instead of adding to the
// stored ones: the caller changes the record first, and running the same update twice does no
// harm. The contract count is left out, as AddContractToAirline stores it.
bool DatabaseUserSave::UpdateAirlineAfterContractCompletion(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerAirlineTable)
                                    .Set("relationship", airline.Relationship(), TypeAffinity::Integer)
                                    .Set("relationship_all_time_high", airline.RelationshipAllTimeHigh(), TypeAffinity::Integer)
                                    .Set("successful_contract_count", airline.SuccessfulContractCount(), TypeAffinity::Integer)
                                    .Set("failed_contract_count", airline.FailedContractCount(), TypeAffinity::Integer)
                                    .Where(ById(airline.AirlineId())));
}

bool DatabaseUserSave::UpdateAirlinePaxAndFlightInfo(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerAirlineTable)
                                    .Set("total_pax", airline.AirlineTotalPax(), TypeAffinity::Integer)
                                    .Set("average_pax_satisfaction", airline.AveragePaxSatisfaction(), TypeAffinity::Real)
                                    .Set("total_flights", airline.AirlineTotalFlights(), TypeAffinity::Integer)
                                    .Where(ById(airline.AirlineId())));
}

// The same as UpdateAirlinePaxAndFlightInfo without the flight count, for a change that
// UpdatePaxInformation alone has made.
bool DatabaseUserSave::UpdatePaxSatisfaction(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerAirlineTable)
                                    .Set("total_pax", airline.AirlineTotalPax(), TypeAffinity::Integer)
                                    .Set("average_pax_satisfaction", airline.AveragePaxSatisfaction(), TypeAffinity::Real)
                                    .Where(ById(airline.AirlineId())));
}

// The flags here, "favorite_airline", "unlocked" and "active", are written with text affinity, as
// "reward_collected" is above, while the counts use integer affinity.
bool DatabaseUserSave::FavoriteAirline(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(PlayerAirlineTable).Set("favorite_airline", airline.FavoriteAirline(), TypeAffinity::Text).Where(ById(airline.AirlineId())));
}

bool DatabaseUserSave::UnlockAirline(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(PlayerAirlineTable).Set("unlocked", airline.IsUnlocked(), TypeAffinity::Text).Where(ById(airline.AirlineId())));
}

bool DatabaseUserSave::UpdateAirlineActive(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(PlayerAirlineTable).Set("active", airline.IsActive(), TypeAffinity::Text).Where(ById(airline.AirlineId())));
}

bool DatabaseUserSave::AddContractToAirline(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerAirlineTable)
                                    .Set("contract_count", airline.ContractCount(), TypeAffinity::Integer)
                                    .Where(ById(airline.AirlineId())));
}

bool DatabaseUserSave::UpdateAirlinePassExperience(const PlayerAirlineRow& airline) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerAirlineTable)
                                    .Set("airline_pass_experience", airline.PassExperience(), TypeAffinity::Integer)
                                    .Where(ById(airline.AirlineId())));
}

// Picks the narrow update for the part of the record that changed. The number is a value of
// AirlineRecording::Columns passed as an int; one that matches no case writes nothing. The results
// of the updates are dropped, so a caller does not learn of a failed write here.
void DatabaseUserSave::WriteAirlineRecord(const PlayerAirlineRow& airline, int columns) {
    using C = AirlineRecording::Columns;
    switch (static_cast<C>(columns)) {
        case C::Active: UpdateAirlineActive(airline); return;
        case C::Favorite: FavoriteAirline(airline); return;
        case C::Unlocked: UnlockAirline(airline); return;
        case C::ContractCount: AddContractToAirline(airline); return;
        case C::PassExperience: UpdateAirlinePassExperience(airline); return;
        case C::AfterContractCompletion: UpdateAirlineAfterContractCompletion(airline); return;
    }
}

std::vector<std::shared_ptr<PlayerAirlineRow>> DatabaseUserSave::RequestPlayerAirlinesFromSave() {
    std::vector<std::shared_ptr<PlayerAirlineRow>> records;
    ForEachResultRow(Ledgerwick::Select::Of<PlayerAirlineRow>().From(PlayerAirlineTable), [&records](const Ledgerwick::DataReader& reader) {
        // The try sits inside the callback so that it covers a single row: one that cannot be
        // converted is reported and left out, and the rows after it are still read.
        try {
            records.push_back(std::make_shared<PlayerAirlineRow>(Ledgerwick::Helper::FromRow<PlayerAirlineRow>(reader)));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    return records;
}

// ---- "airline_unlock_objective" ----

bool DatabaseUserSave::UpdateSavedAirlineUnlockObjectives() {
    std::vector<AirlineObjectiveRow> rows;
    for (const auto& record : PlayerAirlinesData::Airlines())
        if (record)
            for (const auto& objective : record->Objectives())
                if (objective) rows.push_back(objective->Save());
    // This delete has no condition and empties the table for all airlines, so the rows must be
    // collected from the whole holder. A saved objective that no record holds any more is gone
    // after this write.
    const Ledgerwick::Delete clear(AirlineUnlockObjectiveTable);
    // Both statements are named locals because RunChain is given their addresses; they have to
    // live until it returns.
    const Ledgerwick::InsertInto insert =
        Ledgerwick::InsertInto(AirlineUnlockObjectiveTable).OrReplace().IgnoreIfValuesAreNullOrEmpty().Entities(rows);
    // Together: a failed insert leaves the rows as they were instead of an empty table.
    return RunChain({&clear, &insert}, WriteForm::StartedDirectly);
}

std::vector<AirlineObjectiveRow> DatabaseUserSave::RequestAirlineUnlockObjectivesFromSave(const std::string& airlineId) {
    return ReadRows<AirlineObjectiveRow>(Ledgerwick::Select::Of<AirlineObjectiveRow>().From(AirlineUnlockObjectiveTable).Where(ById(airlineId)));
}

// ---- "airline_pass_reward" ----

bool DatabaseUserSave::UpdateAirlinePassReward(const AirlinePassRewardRow& row) {
    // A plain insert with no conflict clause: it adds a row for the reward and does not replace
    // one already stored.
    return TriggerUpdateRequest(Ledgerwick::InsertInto(AirlinePassRewardTable).Entities(std::vector<AirlinePassRewardRow>{row}));
}

std::vector<AirlinePassRewardRow> DatabaseUserSave::FetchAirlinePassCollectedRewards(const std::string& airlinePassId) {
    return ReadRows<AirlinePassRewardRow>(Ledgerwick::Select::Of<AirlinePassRewardRow>()
                                              .From(AirlinePassRewardTable)
                                              .Where(Where::Compare("airline_pass_id", "=", airlinePassId, TypeAffinity::Text)));
}

}  // namespace airport
