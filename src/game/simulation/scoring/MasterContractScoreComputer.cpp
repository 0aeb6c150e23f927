/*
 * Grades a contract over a list of its flights. A flight's total adds four category scores, each
 * with its own configuration; the totals are averaged, and their sum is measured against the
 * minimum penalty score as a barometer. GetStatus first tests the average for the Poor verdict and
 * otherwise leaves the choice to an overload that receives both figures.
 */
#include "game/simulation/scoring/MasterContractScoreComputer.h"

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/Airline.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/scoring/ComfortScoreComputer.h"
#include "game/simulation/scoring/ObjectiveScoreComputer.h"
#include "game/simulation/scoring/PerformanceUtils.h"
#include "game/simulation/scoring/ServiceScoreComputer.h"
#include "game/simulation/scoring/TimelinessScoreComputer.h"
#include "game/simulation/scoring/ScoreConfigByContract.h"

namespace airport {
namespace {

// A bound for rejecting, not for capping: a flight total of 100000 stands, while 100001 counts 0.
constexpr int32_t kFlightTotalLimit = 100000;

}  // namespace

int32_t MasterContractScoreComputer::GetMinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract) const {
    if (!_config || !contract.Info()) return 0;
    return MinimumPenaltyScore(airline, contract, _config->RelationshipEffect(), MaxScoreByContract(*_config, *contract.Info()));
}

int32_t MasterContractScoreComputer::FlightTotal(const FlightPerformanceRow& flight, const PlayerContractRow* contract) const {
    const ServiceComputerInfo* service = ScoreConfigOf<ServiceScoreComputer, ServiceComputerInfo>();
    const ComfortComputerInfo* comfort = ScoreConfigOf<ComfortScoreComputer, ComfortComputerInfo>();
    const TimelinessComputerInfo* timeliness = ScoreConfigOf<TimelinessScoreComputer, TimelinessComputerInfo>();
    const ObjectiveComputerInfo* objective = ScoreConfigOf<ObjectiveScoreComputer, ObjectiveComputerInfo>();
    // One report covers all four, and the categories that do have a configuration are still added.
    if (!service || !comfort || !timeliness || !objective)
        ReportIssue("A category score configuration is missing: that category counts 0 in flight " + flight.FlightId());
    int64_t sum = 0;
    if (service) sum += CalculateServiceCompletion(flight, service->MaxScore());
    if (comfort) sum += CalculateComfort(flight, contract, comfort->MaxScore());
    if (timeliness) sum += CalculateTimeliness(flight, *timeliness);
    if (objective) sum += CalculateObjectiveCompletion(flight, objective->MaxScore());
    const int32_t total = Clamp(sum);
    return total >= -kFlightTotalLimit && total <= kFlightTotalLimit ? total : 0;
}

// Returns one flight's total rather than an average; within FlightTotal the contract row looked up
// here goes to the comfort score alone.
int32_t MasterContractScoreComputer::GetFlightScoreAverage(const FlightPerformanceRow& flight) const {
    return FlightTotal(flight, PlayerContractData::GetContractSaveById(flight.ContractId()));
}

int32_t MasterContractScoreComputer::AverageOf(const std::vector<int32_t>& totals) {
    if (totals.empty()) {
        ReportIssue("A contract score average over no flight counts 0");
        return 0;
    }
    int64_t sum = 0;
    for (int32_t total : totals) sum += total;
    // Keeps the fraction until the rounding: 50, 51 and 51 average 50.67, which becomes 51.
    const double average = static_cast<double>(sum) / static_cast<double>(totals.size());
    return Round(static_cast<float>(average));
}

int32_t MasterContractScoreComputer::GetTotalScoreAverage(const std::vector<FlightPerformanceRow>& flights) const {
    std::vector<int32_t> totals;
    totals.reserve(flights.size());
    for (const FlightPerformanceRow& flight : flights) totals.push_back(GetFlightScoreAverage(flight));
    return AverageOf(totals);
}

ContractStatus MasterContractScoreComputer::GetStatus(const PlayerContractRow& contract,
                                                      const std::vector<FlightPerformanceRow>& flights) const {
    const Airline* airline = ContractAirline(contract);
    if (!airline) return ContractStatus::None;
    if (!_config) {
        ReportIssue("No contract score configuration: contract " + contract.ContractId() + " has no grade");
        return ContractStatus::None;
    }
    // The totals feed the average and their sum the barometer, so a single pass scores each flight
    // once. The barometer's flight count comes from the contract row, not from this list, so the
    // list has to hold that contract's flights.
    std::vector<int32_t> totals;
    totals.reserve(flights.size());
    int64_t earned = 0;
    for (const FlightPerformanceRow& flight : flights) {
        totals.push_back(GetFlightScoreAverage(flight));
        earned += totals.back();
    }
    const int32_t average = AverageOf(totals);
    const float k = PerformanceUtils::GetCurrentSatisfactoryFactor(contract);
    // Only the completed flights count in the barometer; the cancelled ones score 0 in the sum.
    const int32_t barometer =
        GetFlightBarometer(Clamp(earned), contract.CompletedFlightsCount(), GetMinimumPenaltyScore(airline, contract));
    const int32_t max = MaxScoreByContract(*_config, *contract.Info());
    const float penaltyFactor = PerformanceUtils::GetCurrentPenaltyFactor(contract);
    // Tested first, so Poor wins whatever the barometer says. With a positive k the test amounts
    // to average / max against the penalty factor: average 30, max 100, k 0.8 and factor 0.4 give
    // 0.375 <= 0.5, hence Poor.
    if (static_cast<float>(average) / (k * static_cast<float>(max)) <= penaltyFactor / k) return ContractStatus::Poor;
    return GetStatus(*airline, static_cast<float>(barometer), static_cast<float>(average), max, k);
}

}  // namespace airport
