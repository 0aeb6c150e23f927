/*
 * Sizes and empties the replay's write queues and renders its totals as text. ToString reads just
 * the counters and the remaining time, which Reset leaves alone, so it gives the same text before
 * and after a Reset.
 */
#include "game/simulation/core/SimulationResult.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"

namespace airport {
namespace {

std::string FloatText(float value) { return NumberFormat::Format(value, "", CultureInfo::InvariantCulture()); }

}  // namespace

// A vector's reserve takes a total, not an increase, hence the current size is added: with 100
// rows queued and 50 announced it asks for 150.
void SimulationResult::Reserve(size_t flightUpdates, size_t financialOperations) {
    FlightsToUpdate.reserve(FlightsToUpdate.size() + flightUpdates);
    NewFinancialOperations.reserve(NewFinancialOperations.size() + financialOperations);
}

// The flights are plain pointers and are dropped, not freed; the shared rows merely lose this
// holder. A queue added to the class needs its line here too.
void SimulationResult::Reset() {
    NewFinancialOperations.clear();
    NewHistoryRecords.clear();
    FlightsToAdd.clear();
    FlightsToUpdate.clear();
    FlightsToDelete.clear();
    DelaysToInsert.clear();
    FlightPerformancesToInsert.clear();
    FlightPerformanceObjectivesToInsert.clear();
    FlightPerformanceServiceSatisfactionsToInsert.clear();
    FlightPerformancePaxThoughtsToInsert.clear();
    FlightPerformancePaxSpendingsToInsert.clear();
    FlightPerformancePaxNeedsToInsert.clear();
    ContractsToUpdate.Clear();
    ContractObjectivesToUpdate.Clear();
    AirlineObjectivesToUpdate.Clear();
    PlayerAirlinesToUpdate.Clear();
    MissionsToUpdate.Clear();
}

std::string SimulationResult::ToString() const {
    // The float serves the three quotients alone: 5400 s gives 90 min, 1.5 h and 0.0625 days.
    const auto seconds = static_cast<float>(_remainingTimeIRL);
    return std::string("/!\\ SIMULATION RESULTS /!\\\n") + "RemainingTimeIRL: " + std::to_string(_remainingTimeIRL) + "s => " +
           FloatText(seconds / 60.0f) + "min => " + FloatText(seconds / 3600.0f) + "h => " + FloatText(seconds / 86400.0f) + "j\n" +
           "CommercialFlightsLandingCount: " + std::to_string(CommercialFlightsLandingCount) + "\n" +
           "GAFlightFlightsLandingCount: " + std::to_string(GAFlightFlightsLandingCount) + "\n" + "Income: " + std::to_string(Income) +
           "\n" + "Loss: " + std::to_string(Loss) + "\n" + "ContractsSucceeded: " + std::to_string(ContractsSucceeded) + "\n" +
           "ContractsBroken: " + std::to_string(ContractsBroken);
}

}  // namespace airport
