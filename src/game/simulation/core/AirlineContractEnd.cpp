// A contract's end as the airline records see it: at the contract's last flight or its
// break-down, the contract is ranked (comfort, objectives, services, timeliness), the relationship
// moves by the matrices' changes, the contract row is ended and filed, the record counts it and
// the satisfaction follows. Defined here because it reads the flights, the replay and the scoring.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/lingwell/LocalizedString.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/scoring/MasterContractScoreComputer.h"

namespace airport {
namespace {

// Halves to the even whole number.
float NearestWhole(float value) { return std::nearbyint(value); }

std::string Percent(float value) { return NumberFormat::Format(static_cast<double>(value), "P0", CultureInfo::InvariantCulture()); }

std::string Localized(const char* key, const char* placeholder, const std::string& value) {
    return Lingwell::LocalizedString::FromKey(key).Replace(placeholder, value).ToString();
}

std::shared_ptr<PlayerContractRow> HeldContract(const std::string& contractId) {
    return PlayerContractData::GetContractRowById(contractId);
}

// The save holds at least the contract's flights, the contract is not cancelled, and this flight
// is the contract's latest in the save (by planned start, the later row on a tie).
bool IsLastFlightInContract(const PAXFlight& flight, const ContractInfo& contract) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return false;
    if (PlayerContractData::CancelledContracts().ContainsKey(contract.Id())) return false;
    FlightFilter filter;
    filter.contractId = contract.Id();
    const std::vector<FlightRow> flights = save->FetchFlightsFromSave(filter);
    if (static_cast<int64_t>(flights.size()) < contract.GetTotalFlightCount() || flights.empty()) return false;
    const FlightRow* latest = &flights.front();
    for (const FlightRow& row : flights)
        if (row.StartTime() >= latest->StartTime()) latest = &row;
    return latest->FlightId() == flight.FlightId();
}

}  // namespace

void PlayerAirlinesData::UpdateRelationshipIfNeeded(PAXFlight& flight) {
    ContractInfo* contract = flight.GetContractInfo();
    if (!contract || !IsLastFlightInContract(flight, *contract)) return;
    // A contract's end is processed once.
    if (PlayerContractData::CompletedContracts().ContainsKey(contract->Id())) return;
    const int64_t endDate = flight.RealTakeOffEndTime() != 0 ? flight.RealTakeOffEndTime() : flight.TheoreticalLandingStartTime();
    UpdateRelationshipByContract(*contract, endDate, false, 0);
    if (LightSimulation::SimulationIsRunning().Value())
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) ++result->ContractsSucceeded;
}

void PlayerAirlinesData::UpdateRelationshipByContract(ContractInfo& contract, int64_t endDate, bool isBreak, int32_t cancelledFlightsCount) {
    PlayerAirlineRow* record = GetAirlinePlayerData(contract.GetAirline());
    const std::shared_ptr<PlayerContractRow> row = HeldContract(contract.Id());
    const AirlineRelationshipInfo* info = RelationshipInfo();
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!record || !row || !info || !save) {
        engine::Debug::LogError("[Airlines] The end of contract " + contract.Id() + " has no airline record, contract record, relationship rules or save");
        return;
    }
    const std::vector<FlightPerformanceRow> flights = save->ListFlightPerformancesByContractId(contract.Id(), true);

    float wear = 1.0f, completion = 0.0f, services = 0.0f;
    if (!isBreak) {
        wear = save->GetAverageWearForFlightPerformanceByContractId(contract.Id());
        completion = save->GetAverageForFlightPerformanceObjective(contract.Id(), std::nullopt);
        services = GetAverageServices(contract);
    }
    const int32_t relationship = record->Relationship();
    const float k = contract.GetAirline() ? static_cast<float>(contract.GetAirline()->SatisfactionFactor(relationship)) : 0.0f;
    float tardiness = 0.0f;
    if (!row->Delays.empty()) {
        double sum = 0.0;
        for (const ContractDelayRow& delay : row->Delays) sum += static_cast<double>(std::max<int64_t>(0, delay.Delay()));
        tardiness = static_cast<float>(sum / static_cast<double>(row->Delays.size()));
    }
    const bool cancelled = isBreak || row->CancelledFlightsCount() > 0;

    const Ranking comfortRanking = info->GetRankingByWear(NearestWhole((1.0f - wear) * 100.0f), k);
    const Ranking completionRanking = info->GetRankingByCompletion(NearestWhole(completion * 100.0f), k);
    const Ranking servicesRanking = info->GetRankingByService(NearestWhole(services * 100.0f), k);
    const Ranking timelinessRanking = info->GetRankingByTardiness(tardiness, cancelled, k);

    const auto r = static_cast<float>(relationship);
    const int32_t comfortChange = info->GetComfortChange(r, comfortRanking);
    const int32_t completionChange = info->GetMandatoryCompletionChange(r, completionRanking);
    const int32_t servicesChange = info->GetServicesChange(r, servicesRanking);
    const int32_t timelinessChange = info->GetTimelinessChange(r, timelinessRanking);
    const int32_t total = comfortChange + completionChange + servicesChange + timelinessChange;

    // The minimum wins when the bounds cross, as everywhere else.
    const int64_t clamped = std::max<int64_t>(std::min<int64_t>(int64_t{relationship} + total, info->MaxRelationship()), info->MinRelationship());
    row->SaveContractEnd(isBreak, endDate, static_cast<int32_t>(clamped), total, cancelledFlightsCount);

    LogRelationshipUpdate(comfortChange, Localized(AirlineRelationshipHistoryWearKey, "#WEAR", Percent(wear)));
    LogRelationshipUpdate(completionChange, Localized(AirlineRelationshipHistoryContractCompletionKey, "#COMPLETION", Percent(completion)));
    LogRelationshipUpdate(servicesChange, Localized(AirlineRelationshipHistoryServicesKey, "#SERVICES", Percent(services)));
    LogRelationshipUpdate(timelinessChange,
                          Localized(AirlineRelationshipHistoryTimelinessKey, "#TIMELINESS", Percent(static_cast<float>(timelinessChange))));

    record->AddRelationship(total);
    record->CalculateCompletionStatus(*row, flights);
    record->CompleteContract(*row, total, isBreak, flights);
    // The feedback popup with the new relationship comes with the airline screens.

    if (LightSimulation::SimulationIsRunning().Value()) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) {
            for (const auto& held : Airlines())
                if (held.get() == record) result->PlayerAirlinesToUpdate.AddOrReplace(record->AirlineId(), held);
        }
    } else {
        save->UpdateAirlineAfterContractCompletion(*record);
    }
    Analytics::LogEvent(AirlinesSatisfactionEvent, true, false,
                        {{SatisfactionScoreParam, GlobalSatisfaction().Value()},
                         {AirlineContractSignedParam, static_cast<int32_t>(PlayerContractData::SignedContracts().Count())},
                         {AirlineContractCompletedParams, static_cast<int32_t>(PlayerContractData::CompletedContracts().Count())}});
}

void PlayerAirlineRow::CompleteContract(PlayerContractRow& contract, int32_t relationshipChange, bool isBroken,
                                        const std::vector<FlightPerformanceRow>&) {
    if (relationshipChange < 1) {
        ++_failedContractCount;
        PlayerAirlinesData::LoseSatisfaction(Relationship());
    } else {
        ++_successfulContractCount;
        PlayerAirlinesData::GainSatisfaction(Relationship());
    }
    std::shared_ptr<PlayerContractRow> held = contract.weak_from_this().lock();
    if (!held) held = HeldContract(contract.ContractId());
    if (held) PlayerContractData::AddCompletedContract(held, isBroken);
    // The completed-contract parameters of the player contract's analytics join this event when
    // the player contracts give them; until then it names the contract and its airline.
    Analytics::LogEvent(AirlineContractCompletionEvent, true, false, {{"contract_id", contract.ContractId()}, {"airline_id", _airlineId}});
    platform::Messenger::Broadcast(BroadcastEvents::ContractCompleted, &contract);
}

void PlayerAirlineRow::CalculateCompletionStatus(PlayerContractRow& contract, const std::vector<FlightPerformanceRow>& flights) {
    // The computer is made with the scene's score computers (ScoreComputers::CreateInScene); a
    // program without them has nothing to grade with and leaves the status as it is.
    const MasterContractScoreComputer* computer = MasterContractScoreComputer::Instance();
    if (!computer) {
        engine::Debug::LogWarning("No contract score computer: the completion status of " + contract.ContractId() + " is left as it is");
        return;
    }
    contract.SetCompletionStatus(computer->GetStatus(contract, flights));
}

}  // namespace airport
