/*
 * Grades flight objectives in two ways that both end in the base's grading: a single objective by
 * its share of the maximum score, and a stored flight's objectives as one category score. Both
 * need the configuration and give None without it.
 */
#include "game/simulation/scoring/ObjectiveScoreComputer.h"

#include <string>

#include "game/data/config/Airline.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {

ContractStatus ObjectiveScoreComputer::GetSingleObjectiveStatus(float objectiveCompletion, int32_t numberOfObjectives,
                                                                const Airline& airline, int32_t relationship) const {
    if (!_config) {
        ReportIssue("No objective score configuration: an objective has no grade");
        return ContractStatus::None;
    }
    if (numberOfObjectives <= 0) {
        ReportIssue("An objective graded among " + std::to_string(numberOfObjectives) + " objectives has no grade");
        return ContractStatus::None;
    }
    // Dividing in floating point keeps the fraction for Round: a maximum of 200 among 3 objectives
    // gives a share of 67, and a completion of 0.5 then grades 33.5 against 67.
    const int32_t scoreMax = Round(static_cast<float>(_config->MaxScore()) / static_cast<float>(numberOfObjectives));
    const float value = static_cast<float>(scoreMax) * objectiveCompletion;
    return GetStatus(airline, value, value, scoreMax, airline.SatisfactionFactor(relationship));
}

ContractStatus ObjectiveScoreComputer::GetFlightObjectivesStatus(const FlightPerformanceRow& flight,
                                                                 const PlayerContractRow& contract) const {
    const Airline* airline = ContractAirline(contract);
    // Both pointers are dereferenced below, so a missing airline or configuration has to end here.
    if (!airline || !_config) return ContractStatus::None;
    const int32_t max = _config->MaxScore();
    const int32_t penalty = GetMinimumPenaltyScore(airline, contract);
    const int32_t score = CalculateObjectiveCompletion(flight, max);
    return GetCategoryFlightStatus(*airline, contract, flight, penalty, score, max,
                                   PerformanceUtils::GetCurrentSatisfactoryFactor(contract));
}

}  // namespace airport
