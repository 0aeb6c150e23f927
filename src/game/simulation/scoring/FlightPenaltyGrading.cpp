// The flight penalty computer's grading: the flight's score, the minimum penalty and satisfaction
// scores, the contract predicates, the verdict and the track record's status of a flight.
#include <string>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/Airline.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/PerformanceUtils.h"
#include "game/simulation/scoring/ScoreConfigByContract.h"

namespace airport {

// Gives the penaltyScore that the predicates below take. The guard comes first because the
// configuration and the contract info are both dereferenced for the maximum score.
int32_t FlightPenaltyComputer::GetMinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract) const {
    if (!_config || !contract.Info()) return 0;
    return MinimumPenaltyScore(airline, contract, _config->RelationshipEffect(), MaxScoreByContract(*_config, *contract.Info()));
}

int32_t FlightPenaltyComputer::GetSatisfactionScore(const Airline& airline, int32_t relationship,
                                                    const ContractInfo& contractInfo) const {
    if (!_config) return 0;
    // The airline's factor for this relationship is a share of the contract's maximum score: 0.7
    // of a maximum of 100 gives 70.
    const float factor = static_cast<float>(airline.SatisfactionFactor(relationship));
    return Round(factor * static_cast<float>(MaxScoreByContract(*_config, contractInfo)));
}

int32_t FlightPenaltyComputer::GetFlightScore(const FlightPerformanceRow& flightSave) const {
    if (!_config) return 0;
    int64_t score = CalculateServiceCompletion(flightSave, _config->ServiceCompletionScore());
    score += CalculateObjectiveCompletion(flightSave, _config->ObjectiveCompletionScore());
    // Timeliness may be absent from the configuration; the flight is then scored on the other
    // three categories.
    if (const airport::TimelinessComputerInfo* timeliness = _config->TimelinessComputerInfo())
        score += CalculateTimeliness(flightSave, *timeliness);
    // No contract is passed to the comfort score here, whereas
    // MasterContractScoreComputer::FlightTotal passes the flight's own, so the two totals may
    // differ.
    score += CalculateComfort(flightSave, nullptr, _config->ComfortScore());
    return Clamp(score);
}

// The average score per flight as a share of the penalty score. The average loses its fraction
// first: 250 points over 3 flights average 83, and against a penalty score of 100 the ratio is
// 0.83. The second division is in floating point, so a penalty score of 0 yields infinity or NaN
// instead of a trap.
double FlightPenaltyComputer::Ratio(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) {
    int64_t quotient = 0;
    if (numberOfFlights == 0)
        ReportIssue("A contract ratio over no flight: its average counts 0");
    else
        quotient = static_cast<int64_t>(flightScoresSum) / numberOfFlights;
    return static_cast<double>(Clamp(quotient)) / static_cast<double>(penaltyScore);
}

// The points the remaining flights can still win back, counting the gap between maximum and
// satisfaction score for each: a maximum of 100, a satisfaction score of 70 and 3 flights left
// give 90. Without a configuration both scores are 0, and so is the result.
int64_t FlightPenaltyComputer::FlightsLeftTimesDeficit(int32_t numberOfFlightsLeft, const Airline& airline, int32_t relationship,
                                                       const ContractInfo& contractInfo) const {
    const int32_t max = _config ? MaxScoreByContract(*_config, contractInfo) : 0;
    const int32_t deficit = Clamp(static_cast<int64_t>(max) - GetSatisfactionScore(airline, relationship, contractInfo));
    return Clamp(static_cast<int64_t>(numberOfFlightsLeft) * deficit);
}

bool FlightPenaltyComputer::IsBreak(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore, int32_t numberOfFlightsLeft,
                                    const Airline& airline, int32_t relationship, const ContractInfo& contractInfo) const {
    const int32_t bar = GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore);
    if (bar >= 0) return false;
    // A negative barometer is a shortfall, and the contract breaks once it exceeds what the
    // remaining flights can recover: with 90 recoverable, −91 breaks and −90 does not. It is
    // negated in 64 bits because the lowest 32-bit value has no 32-bit counterpart.
    return FlightsLeftTimesDeficit(numberOfFlightsLeft, airline, relationship, contractInfo) < Clamp(-static_cast<int64_t>(bar));
}

bool FlightPenaltyComputer::IsLastChance(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore,
                                         int32_t numberOfFlightsLeft, const Airline& airline, int32_t relationship,
                                         const ContractInfo& contractInfo) const {
    if (numberOfFlightsLeft < 1) return false;
    const int32_t bar = GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore);
    if (bar >= 0) return false;
    const int64_t fd = FlightsLeftTimesDeficit(numberOfFlightsLeft, airline, relationship, contractInfo);
    // The bound is one point below the recoverable points: with 90 recoverable, −89 and −90 pass
    // and −88 does not. −91 passes as well, which is why ClassifyFlight asks IsBreak first.
    return Clamp(-static_cast<int64_t>(bar)) >= Clamp(fd - 1);
}

bool FlightPenaltyComputer::IsCritical(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore,
                                       int32_t numberOfFlightsLeft, const Airline& airline, int32_t relationship,
                                       const ContractInfo& contractInfo) const {
    if (numberOfFlightsLeft < 2) return false;
    const int32_t bar = GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore);
    // A positive barometer, as the rule is written.
    if (bar < 1) return false;
    const int64_t fd = FlightsLeftTimesDeficit(numberOfFlightsLeft, airline, relationship, contractInfo);
    // In whole numbers just one barometer passes, two below the recoverable points: with 90
    // recoverable, 88 passes while 87 and 89 fail.
    return Clamp(fd - 2) <= bar && bar < Clamp(fd - 1);
}

// The barometer is tested before the ratio, so a contract that is not behind never reaches Ratio,
// nor the issue it reports over no flight.
bool FlightPenaltyComputer::IsDanger(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const {
    return _config && GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore) < 0 &&
           Ratio(flightScoresSum, numberOfFlights, penaltyScore) <= _config->DangerValue();
}

// Does not rule out danger: with a warning value above the danger value, a ratio low enough for
// IsDanger passes here too, so ClassifyFlight has to ask for danger first.
bool FlightPenaltyComputer::IsWarning(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const {
    return _config && GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore) < 0 &&
           Ratio(flightScoresSum, numberOfFlights, penaltyScore) <= _config->WarningValue();
}

bool FlightPenaltyComputer::IsUnsatisfying(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const {
    return _config && GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore) < 0 &&
           Ratio(flightScoresSum, numberOfFlights, penaltyScore) <= _config->UnsatisfyingValue();
}

// Strictly below the value, while NoPenalty accepts the value itself, so a ratio right at the
// threshold counts as no penalty.
bool FlightPenaltyComputer::NeedsToBeImproved(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const {
    return _config && GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore) < 0 &&
           Ratio(flightScoresSum, numberOfFlights, penaltyScore) < _config->NeedsToBeImprovedValue();
}

bool FlightPenaltyComputer::NoPenalty(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const {
    if (GetFlightBarometer(flightScoresSum, numberOfFlights, penaltyScore) >= 0) return true;
    return _config && Ratio(flightScoresSum, numberOfFlights, penaltyScore) >= _config->NeedsToBeImprovedValue();
}

std::optional<FlightCompletionStatus> FlightPenaltyComputer::ClassifyFlight(int32_t sum, int32_t flights, int32_t penalty,
                                                                            int32_t flightsLeft, const Airline& airline,
                                                                            int32_t relationship, const ContractInfo& info,
                                                                            bool flightCancelled, bool contractAlreadyBroken) const {
    // An already broken contract is not reported as broken again; its flight goes on to the later
    // tests, where a shortfall beyond recovery can still give Danger.
    if (!contractAlreadyBroken && IsBreak(sum, flights, penalty, flightsLeft, airline, relationship, info))
        return flightCancelled ? FlightCompletionStatus::CancelledAndBreak : FlightCompletionStatus::Break;
    // A cancelled flight ends here, so the grades below go to flights that were not cancelled.
    if (flightCancelled) return FlightCompletionStatus::Cancelled;
    if (IsLastChance(sum, flights, penalty, flightsLeft, airline, relationship, info)) return FlightCompletionStatus::Danger;
    if (IsCritical(sum, flights, penalty, flightsLeft, airline, relationship, info) || IsDanger(sum, flights, penalty))
        return FlightCompletionStatus::Danger;
    if (IsWarning(sum, flights, penalty)) return FlightCompletionStatus::Warning;
    if (IsUnsatisfying(sum, flights, penalty) || NeedsToBeImproved(sum, flights, penalty)) return FlightCompletionStatus::Good;
    if (NoPenalty(sum, flights, penalty)) return FlightCompletionStatus::Perfect;
    // Reached when no test holds, for instance with a NaN ratio, which fails the comparisons above
    // and NoPenalty's alike.
    return std::nullopt;
}

ContractStatus FlightPenaltyComputer::GetFlightStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const {
    const Airline* airline = ContractAirline(contract);
    if (!airline) return ContractStatus::None;
    if (!_config) {
        ReportIssue("No flight penalty configuration: flight " + flight.FlightId() + " has no grade");
        return ContractStatus::None;
    }
    const int32_t penalty = GetMinimumPenaltyScore(airline, contract);
    // Cancelled flights count here, unlike in MasterContractScoreComputer::GetStatus: 8 completed
    // and 2 cancelled make 10. The addition is widened so that two large counts cannot overflow.
    const int32_t flights = Clamp(static_cast<int64_t>(contract.CompletedFlightsCount()) + contract.CancelledFlightsCount());
    const int32_t barometer = GetFlightBarometer(contract.FlightScoreSum(), flights, penalty);
    const float k = PerformanceUtils::GetCurrentSatisfactoryFactor(contract);
    return GetStatus(*airline, static_cast<float>(barometer), static_cast<float>(GetFlightScore(flight)),
                     MaxScoreByContract(*_config, *contract.Info()), k);
}

}  // namespace airport
