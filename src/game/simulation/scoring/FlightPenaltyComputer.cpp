/*
 * Grades a flown or cancelled flight against its contract and carries out the contract's break
 * when the verdict calls for one. Both entry points take the same path: count the flight on the
 * live contract row, build and write its performance record, publish it, then let
 * CalculatePenaltyStatus add the score, classify and save the contract. Two flags, counted and
 * recorded, mark how far that path got, so the catch block knows whether to take the counts back
 * or to keep and save them. The helpers that save totals queue rows in the replay's result while
 * the offline simulation runs and otherwise write to the open save. The order matters throughout,
 * because the grading reads counts and sums that earlier steps have changed.
 */
#include "game/simulation/scoring/FlightPenaltyComputer.h"

#include "base/RuntimeRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "base/SaturatingMath.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/LogUtils.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {
namespace {

constexpr int64_t kHistoryExpiry = 600;
constexpr const char* kDangerKey = "Logs/History/ContractDanger";
constexpr const char* kBreakDangerKey = "Logs/History/ContractDangerBreak";

// Asked again at each use rather than cached, so each write goes by the simulation's state at that
// moment.
bool Offline() { return LightSimulation::SimulationIsRunning().Value(); }

std::string RedWord(const char* word) { return std::string("<color=red>") + word + "</color>"; }

// One entry per objective definition of the contract, in list order, as the definition measures
// the flight; a cancelled flight completes none but keeps its raw measure.
void RecordObjectives(const PAXFlight& flight, FlightPerformanceRow& flightSave, bool cancelled) {
    const ContractInfo* contract = flight.GetContractInfo();
    if (!contract) return;
    for (const auto& definition : contract->GetObjectives()) {
        // An empty slot in the list is skipped and leaves no entry on the record.
        if (!definition) continue;
        if (cancelled) {
            flightSave.UpdateObjectiveCompletion(definition->Id(), 0.0f, definition->GetRawCompletionValue(flight));
        } else {
            flightSave.UpdateObjectiveCompletion(definition->Id(), definition->GetCompletionForFlight(flight),
                                                 definition->GetRawCompletionValue(flight));
        }
    }
}

// The history's danger notice of a flight the contract can hardly carry, by the flight's status
// against the contract (counted, its score not yet in the sum).
void RecordDangerWarning(const FlightPerformanceRow& flightSave, const PlayerContractRow& contractSave) {
    const FlightPenaltyComputer* computer = FlightPenaltyComputer::Instance();
    // The notice is optional, so a missing configuration just skips it here;
    // CalculatePenaltyStatus throws on the same condition because no verdict is possible without
    // it.
    if (!computer || !computer->Config()) return;
    const ContractStatus status = computer->GetFlightStatus(flightSave, contractSave);
    // Poor and VeryPoor are the two statuses that produce a notice. The others leave the key null
    // and the function ends without touching the history.
    const char* key = status == ContractStatus::Poor ? kDangerKey : status == ContractStatus::VeryPoor ? kBreakDangerKey : nullptr;
    if (!key) return;
    const ContractInfo* info = contractSave.Info();
    // Without terms or an airline the placeholder is replaced by empty text and the notice is
    // still recorded.
    const std::string airline = info && info->GetAirline() ? info->GetAirline()->ToString() : std::string();
    const std::string text = Lingwell::LocalizedString::FromKey(key).Replace("#CONTRACT", airline).ToString();
    PlayerHistoryData::RecordHistoryItem(status == ContractStatus::Poor ? HistoryRecordId::ContractDanger : HistoryRecordId::ContractBreakDanger,
                                         text, kHistoryExpiry, true);
}

// The airline record's totals as they were before a flight counted on it.
struct AirlineTotals {
    // A snapshot of the three fields that counting a flight changes. It exists so that a failed
    // write can put them back exactly.
    int64_t pax = 0;
    float averageSatisfaction = 0.0f;
    int32_t flights = 0;
};

// The airline record counts the flight and its passengers (twice the seats); throws, counting
// nothing, when the player holds no record of the contract's airline.
std::shared_ptr<PlayerAirlineRow> CountOnAirlineRecord(const EngineAircraft& engineAircraft, const PAXFlight& flight,
                                                      const FlightPerformanceRow& flightSave, AirlineTotals& before) {
    const Airline* airline = flight.GetContractInfo() ? flight.GetContractInfo()->GetAirline() : nullptr;
    if (!airline) throw std::runtime_error("the flight's contract has no airline");
    std::shared_ptr<PlayerAirlineRow> record;
    // The first row with the airline's id wins. The shared pointer refers to the player's own row,
    // so the updates below are visible at once to everything that reads that row, before any save.
    for (const auto& held : PlayerAirlinesData::Airlines())
        if (held && held->AirlineId() == airline->Id()) {
            record = held;
            break;
        }
    if (!record) throw std::runtime_error("the player has no record of airline " + airline->Id());
    // Taken after the last check that throws and before the first change, so the caller receives
    // the totals without this flight.
    before = {record->_airlineTotalPax, record->_averagePaxSatisfaction, record->_airlineTotalFlights};
    const AircraftModel* model = flight.AircraftModel();
    // The flight's planned model decides the seat count; the aircraft's own figure stands in when
    // the flight has no model.
    const int64_t seats = model ? model->Pax() : engineAircraft.Pax();
    // Doubling is done in 64 bits and capped before narrowing to 32. With 180 seats the record
    // gains 360 passengers, while a product above 2,147,483,647 is held at that value instead of
    // wrapping.
    record->UpdatePaxInformation(static_cast<int32_t>(std::min<int64_t>(2 * seats, std::numeric_limits<int32_t>::max())), flightSave);
    record->AddFlightToCount();
    return record;
}

// Puts the old values back instead of subtracting the flight, since a running average cannot be
// undone exactly by arithmetic. This is correct as long as nothing else has changed the row since
// the snapshot was taken.
void UncountOnAirlineRecord(PlayerAirlineRow& record, const AirlineTotals& before) {
    record._airlineTotalPax = before.pax;
    record._averagePaxSatisfaction = before.averageSatisfaction;
    record._airlineTotalFlights = before.flights;
}

// The airline record's totals, written at once or queued in the replay's result.
void SaveAirlineRecord(const std::shared_ptr<PlayerAirlineRow>& record) {
    if (Offline()) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) {
            // Keyed by airline, so several replayed flights of one airline leave a single entry
            // that holds the latest row. If the replay has no result, control falls through to the
            // direct write below.
            result->PlayerAirlinesToUpdate.AddOrReplace(record->AirlineId(), record);
            return;
        }
    }
    // With no open save this does nothing and raises no error, unlike AddFlightPerformance, whose
    // failure has to stop the scoring.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateAirlinePaxAndFlightInfo(*record);
}

// The contract's score sum and flight counts: queued in the replay's result, else written.
void SaveContractAfterFlight(PlayerContractRow& contractSave) {
    if (Offline()) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) {
            // The queue needs a shared pointer while the caller holds a plain reference, so the
            // owning row is looked up by id. If that finds nothing, a copy is queued, and the copy
            // does not follow later changes to the contract.
            std::shared_ptr<PlayerContractRow> row = PlayerContractData::GetContractRowById(contractSave.ContractId());
            if (!row) row = std::make_shared<PlayerContractRow>(contractSave);
            result->ContractsToUpdate.AddOrReplace(contractSave.ContractId(), std::move(row));
            return;
        }
    }
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateContractAfterFlight(contractSave);
}

// After a failure that left the record standing; a second failure here is already reported.
void SaveContractQuietly(PlayerContractRow& contractSave) {
    try {
        SaveContractAfterFlight(contractSave);
    } catch (const std::exception&) {
    }
}

// Must be called from inside a catch block: std::current_exception() attaches the failure being
// handled, and outside a handler it would be empty.
void ReportNotSaved(const PAXFlight& flight, bool cancelled) {
    const std::string reason = CouldNotSaveFlightPerformanceException::Reason(flight.FlightId(), cancelled, Offline());
    engine::Debug::LogError("[Scoring] " + reason);
    DebugUtils::ReportIssue(CouldNotSaveFlightPerformanceException(DebugUtils::CreateDebugMessage(reason), std::current_exception()));
}

// Writes the record (queued while the replay runs); throws when it cannot.
void AddFlightPerformance(const std::shared_ptr<FlightPerformanceRow>& flightSave) {
    // Both failures throw instead of returning quietly, because the callers rely on the exception
    // to take back the counts they have already added.
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) throw std::runtime_error("no save is open");
    if (!save->AddFlightPerformance(flightSave)) throw std::runtime_error("the flight performance could not be written");
}

// The flights of the contract planned after this one, in the world's order.
std::function<void(const std::string&, int32_t)>& BrokenListener() {
    // A function-local static is built on first use, so the listener can be set or read whatever
    // the order in which global objects are initialised.
    static std::function<void(const std::string&, int32_t)> listener;
    return listener;
}
// Registers a reset that empties the listener, so a callback from before the reset is not called
// after it.
const RuntimeReset kBrokenListenerReset("scoring.FlightPenaltyComputer.BrokenListener", [] { BrokenListener() = nullptr; });

// Collects non-owning pointers to the passenger flights that share the contract id and land later.
// For a flight landing at 1000, one planned at 1200 is taken, while another at exactly 1000 is
// not, because the comparison is strict.
std::vector<PAXFlight*> LaterFlightsOfContract(const PAXFlight& flight) {
    std::vector<PAXFlight*> later;
    for (IFlight* candidate : SimulationEngine::Flights()) {
        auto* pax = dynamic_cast<PAXFlight*>(candidate);
        if (!pax || pax == &flight || pax->GetContractId() != flight.GetContractId()) continue;
        if (pax->TheoreticalLandingStartTime() > flight.TheoreticalLandingStartTime()) later.push_back(pax);
    }
    return later;
}

}  // namespace


void FlightPenaltyComputer::ProcessPenalty(EngineAircraft& engineAircraft) {
    PAXFlight* flight = engineAircraft.Flight();
    if (!flight) return;
    if (flight->IsCancelled()) {
        ProcessPenaltyForCancelledFlight(*flight);
        return;
    }
    // These are declared outside the try block so that the catch block can see how far the work
    // got and what has to be undone.
    PlayerContractRow* contractSave = nullptr;
    std::shared_ptr<PlayerAirlineRow> airlineRecord;
    AirlineTotals airlineBefore;
    bool counted = false;
    bool recorded = false;
    try {
        contractSave = PlayerContractData::GetContractSaveById(flight->GetContractId());
        if (!contractSave) throw std::runtime_error("contract " + flight->GetContractId() + " is not signed");
        // The flight is counted first because the danger status and the verdict both use the
        // contract's counts with this flight included.
        contractSave->AddCompletedFlight();
        // Set after the increment succeeds, so a failed lookup or a failed increment is not
        // followed by a decrement. It also guarantees that contractSave is not null in the
        // rollback.
        counted = true;
        const std::shared_ptr<FlightPerformanceRow> flightSave = PlayerContractData::CreateFlightPerformanceSave(engineAircraft);
        if (!flightSave) throw std::runtime_error("no flight performance record");
        RecordObjectives(*flight, *flightSave, false);
        // The three summaries are filled in before the write, so the record handed to the save
        // already contains them.
        AggregatePaxThoughts(*flight, *flightSave);
        AggregatePaxSpendings(*flight, *flightSave);
        AggregatePaxNeeds(*flight, *flightSave);
        // Has to run before CalculatePenaltyStatus, which adds this flight's score to the
        // contract's sum.
        RecordDangerWarning(*flightSave, *contractSave);
        // Left until just before the write, so few steps can fail while the airline's totals are
        // ahead of the saved records.
        airlineRecord = CountOnAirlineRecord(engineAircraft, *flight, *flightSave, airlineBefore);
        AddFlightPerformance(flightSave);
        // From here the flight stands. An exception from publishing, from the airline save or from
        // the verdict no longer takes the counts back, and the catch block saves the contract
        // instead.
        recorded = true;
        PlayerContractData::OnNewFlightPerformance().OnNext(flightSave);
        SaveAirlineRecord(airlineRecord);
        CalculatePenaltyStatus(*flight, *flightSave, *contractSave);
    } catch (const std::exception&) {
        // A failure before the record stands leaves no trace of the flight: neither the
        // contract's count nor the airline's.
        if (counted && !recorded) {
            --contractSave->_completedFlightsCount;
            if (airlineRecord) UncountOnAirlineRecord(*airlineRecord, airlineBefore);
        }
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger, "Error saving flight perf for flight " + flight->FlightId());
        ReportNotSaved(*flight, flight->IsCancelled());
        // A record that stands keeps its count in the save too.
        if (recorded) SaveContractQuietly(*contractSave);
    }
}

// Follows the same counted and recorded steps as ProcessPenalty, but leaves out the danger notice
// and the airline's totals. The contract's cancelled count is therefore the one thing to undo on
// failure.
void FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(PAXFlight& cancelledFlight) {
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, cancelledFlight.FlightId() + " ProcessPenaltyForCancelledFlight " +
                                                                                  (Offline() ? "(simulation)" : "(ingame)"));
    PlayerContractRow* contractSave = nullptr;
    bool counted = false;
    bool recorded = false;
    try {
        contractSave = PlayerContractData::GetContractSaveById(cancelledFlight.GetContractId());
        if (!contractSave) throw std::runtime_error("contract " + cancelledFlight.GetContractId() + " is not signed");
        contractSave->AddCancelledFlight();
        counted = true;
        const std::shared_ptr<FlightPerformanceRow> flightSave = PlayerContractData::CreateCancelledFlightPerformanceSave(cancelledFlight);
        RecordObjectives(cancelledFlight, *flightSave, true);
        AddFlightPerformance(flightSave);
        recorded = true;
        PlayerContractData::OnNewFlightPerformance().OnNext(flightSave);
        CalculatePenaltyStatus(cancelledFlight, *flightSave, *contractSave);
    } catch (const std::exception&) {
        // Takes back the cancelled count, not the completed one, matching the increment made
        // above.
        if (counted && !recorded) --contractSave->_cancelledFlightsCount;
        ReportNotSaved(cancelledFlight, true);
        if (recorded) SaveContractQuietly(*contractSave);
    }
}

void FlightPenaltyComputer::SetContractBrokenListener(std::function<void(const std::string&, int32_t)> listener) {
    // There is one slot, so a new listener replaces the previous one. An empty function switches
    // the notice off, because the break tests the slot before calling it.
    BrokenListener() = std::move(listener);
}

// For example, a take-off payment of 1,000 over 20 flights gives 20,000; a factor of 0.5 on 50,000
// paid at signing adds 25,000, so the penalty is 45,000.
int64_t FlightPenaltyComputer::BreakPenalty(int32_t takeOffPayment, int32_t totalFlights, float penaltyFactor, int64_t paymentAtSigning) {
    // The product is formed in 64 bits before clamping: 3,000,000 × 1,000 is 3,000,000,000, which
    // would overflow a 32-bit multiplication and is held at 2,147,483,647.
    const int32_t takeOffs = Clamp(static_cast<int64_t>(takeOffPayment) * totalFlights);
    // The sum is computed in single precision, so amounts above 16,777,216 can lose their last
    // digits. Moving it to double or integer arithmetic would change the penalties.
    const int32_t penalty = Round(static_cast<float>(takeOffs) + penaltyFactor * static_cast<float>(paymentAtSigning));
    if (penalty < 0) {
        ReportIssue("A contract break's penalty came out negative (" + std::to_string(penalty) + "): 0 is paid");
        return 0;
    }
    return penalty;
}

// Expects the flight to be in the contract's counts already and its score not yet in the sum. Call
// it once per flight, because each call adds the score and the delay again. The checks that throw
// come before the first change to the contract.
void FlightPenaltyComputer::CalculatePenaltyStatus(PAXFlight& flight, FlightPerformanceRow& flightSave, PlayerContractRow& contractSave) {
    const FlightPenaltyComputer* computer = Instance();
    if (!computer || !computer->Config()) throw std::runtime_error("no flight penalty computer with its configuration");
    ContractInfo* contract = ContractManager::GetContract(flightSave.ContractId());
    if (!contract) throw std::runtime_error("the registry holds no contract " + flightSave.ContractId());
    const Airline* airline = contract->GetAirline();
    if (!airline) throw std::runtime_error("contract " + contract->Id() + " has no airline");

    const int32_t penaltyScore = computer->GetMinimumPenaltyScore(airline, contractSave);
    // Includes the present flight. With 7 completed and 2 cancelled, flights is 9, and a contract
    // of 20 has 11 left.
    const int32_t flights = Clamp(static_cast<int64_t>(contractSave.CompletedFlightsCount()) + contractSave.CancelledFlightsCount());
    // Must come before FlightScoreSum() is read, so that the barometer and the verdict take in
    // this flight's score.
    contractSave.AddToFlightScores(computer->GetFlightScore(flightSave));
    const int32_t earned = contractSave.FlightScoreSum();
    const int32_t barometer = GetFlightBarometer(earned, flights, penaltyScore);
    const int32_t total = contract->GetTotalFlightCount();
    const int32_t flightsLeft = Clamp(static_cast<int64_t>(total) - flights);
    contractSave.AddDelay(flightSave.ContractId(),
                          SaturatingMath::Add(SaturatingMath::Add(flightSave.ArrivalDelay(), flightSave.GroundDelay()), flightSave.DepartureDelay()));
    const int32_t relationship = contractSave.PreviousRelationship();
    // Read before the verdict so that a contract breaks once. A flight scored after the break
    // still gets a status, but sets off no second penalty or round of cancellations.
    const bool alreadyBroken = PlayerContractData::CancelledContracts().ContainsKey(contract->Id());
    const std::optional<FlightCompletionStatus> status =
        computer->ClassifyFlight(earned, flights, penaltyScore, flightsLeft, *airline, relationship, *contract, flight.IsCancelled(), alreadyBroken);

    // The take-off end of a flown flight (the replay scores flights after their time), else now.
    const int64_t when = !flight.IsCancelled() && flight.RealTakeOffEndTime() != 0 ? flight.RealTakeOffEndTime() : GameEngine::GetTime();
    int64_t penalty = 0;
    // An empty status compares unequal to both values, so an unclassified flight cannot break the
    // contract and goes on to the error branch.
    if (status == FlightCompletionStatus::Break || status == FlightCompletionStatus::CancelledAndBreak) {
        // ---- the contract breaks ----
        if (Offline())
            if (SimulationResult* result = LightSimulation::GetSimulationResult()) ++result->ContractsBroken;
        // Gathered before any planning is touched, so the list and its count stay fixed while
        // flights are removed.
        const std::vector<PAXFlight*> toCancel = LaterFlightsOfContract(flight);
        // The same number goes into the history notice, the relationship update, the listener call
        // and the flight's record.
        const auto count = static_cast<int32_t>(toCancel.size());
        // The planning window's broken-contract icon and entry come with the planning screens.
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::ContractBreak,
                                             "A " + airline->ToString() + " contract was " + RedWord("broken") +
                                                 ", penalty : " + Utils::DisplayDollarValue(static_cast<double>(barometer)),
                                             kHistoryExpiry, true);
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FlightCancelled,
                                             std::to_string(count) + " flights have been " + RedWord("cancelled") +
                                                 " in your Planning (Contract Break)",
                                             kHistoryExpiry, true);
        for (auto later = toCancel.rbegin(); later != toCancel.rend(); ++later) {
            PAXFlight& cancelled = **later;
            for (EngineRamp* ramp : SimulationEngine::EngineRamps()) {
                if (!ramp) continue;
                const auto& planned = ramp->RampPlanning.Flights();
                // A flight is marked cancelled where a ramp's planning holds it. The search goes
                // on over the remaining ramps, so a flight found in more than one planning leaves
                // each of them.
                if (std::find(planned.begin(), planned.end(), &cancelled) == planned.end()) continue;
                cancelled.SetIsCancelled(true);
                PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightCancelled, cancelled.FlightId() + " cancelled from breakdown");
                // This changes the planning being examined, so it comes last in the pass; the
                // planned reference is fetched afresh for the next ramp.
                ramp->RampPlanning.RemoveFlightFromPlanning(cancelled);
            }
        }
        // The airline's penalty factor at the contract's signing relationship, read before the
        // break ends the contract: the end's relationship change, clamped at the relationship's
        // bounds, no longer gives back the signing relationship.
        const float penaltyFactor = PerformanceUtils::GetCurrentPenaltyFactor(contractSave);
        // The fallback differs from the one for the payment date: without a take-off end, the
        // relationship ends at the flight's planned landing start, while the payment is dated now.
        const int64_t endDate = flight.RealTakeOffEndTime() != 0 ? flight.RealTakeOffEndTime() : flight.TheoreticalLandingStartTime();
        PlayerAirlinesData::UpdateRelationshipByContract(*contract, endDate, true, count);
        // Filing the contract here is what makes alreadyBroken true for its later flights. It
        // comes before the broadcast and the listener call, so code reacting to either finds the
        // contract already filed.
        PlayerContractData::AddCancelledContract(PlayerContractData::GetContractRowById(contract->Id()));
        platform::Messenger::Broadcast<std::string>(BroadcastEvents::ContractBreak, contract->Id());
        if (BrokenListener()) BrokenListener()(contract->Id(), count);

        // Uses the contract's total number of flights, not the flights flown or left, so the
        // take-off part is the same whenever the break happens.
        penalty = BreakPenalty(flight.GetTakeOffPayment(), total, penaltyFactor, contract->PaymentAtContractSigning());
        FinancialOperation operation(FinancialOperationId::ContractBreak, CurrencyManager::GetInfo(CurrencyType::Dollar), penalty,
                                     FinancialOperationCategory::Default, when, false);
        // Paid whether or not the player can afford it.
        CurrencyManager::Pay(operation, "", false);
        // The loss's micro message ("FinancialOperations/ContractBreak") comes with the HUD's messages.
        flightSave.SetCompletionStatus(*status);
        flightSave.SetContractBreakInfo(penalty, count);
        std::string services;
        // Joins the ids with commas and no trailing separator: ids a, b and c become "a,b,c", and
        // an empty list gives an empty string.
        for (const std::string& service : contract->NecessaryServicesIds()) services += (services.empty() ? "" : ",") + service;
        Analytics::LogEvent(AirlineContractBreakdownEvent.data(), true, false,
                            {{"contract_id", contract->Id()}, {"break_by", std::string("breakdown")}, {"services", services}});
    } else if (!status) {
        // No status is set and no scoring event is logged in this case, but the score, counts and
        // delay added above are still saved below.
        engine::Debug::LogError("Could not find the status of this flight! vol = " + flight.FlightId() + ", contract = " + contract->Id());
    } else {
        if (*status == FlightCompletionStatus::Cancelled) Tinkerholt::LogUtils::LogColor("Flight cancelled!", Tinkerholt::LogUtils::kRed);
        flightSave.SetCompletionStatus(*status);
    }
    // Saved once at the end, so the score sum and delay go out together, after any break has been
    // carried out.
    SaveContractAfterFlight(contractSave);
    // The penalty is still 0 here unless the contract broke on this flight.
    if (status) GameEventLog::FlightScored(flight, *status, penalty, when);
}

}  // namespace airport
