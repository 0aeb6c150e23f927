/*
 * Grades services either singly, by an equal share of the maximum score, or as one category score
 * for a stored flight. Both paths end in the base's grading with the airline's satisfaction
 * factor, at the relationship passed in or at the contract's own.
 */
#include "game/simulation/scoring/ServiceScoreComputer.h"

#include "game/data/config/Airline.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {

ContractStatus ServiceScoreComputer::GetServiceStatus(float serviceCompletion, int32_t numberOfServices, const Airline& airline,
                                                      int32_t relationship) const {
    // Tested before the configuration so that a contract without services gets None with no
    // report, and so that the division below never sees zero.
    if (numberOfServices <= 0) return ContractStatus::None;
    if (!_config) {
        ReportIssue("No service score configuration: a service has no grade");
        return ContractStatus::None;
    }
    // With a maximum of 50 and 3 services the share is 16.67 rounded to 17; a completion of 0.5
    // then grades 8.5 against 17.
    const int32_t scoreMax = Round(static_cast<float>(_config->MaxScore()) / static_cast<float>(numberOfServices));
    const float value = static_cast<float>(scoreMax) * serviceCompletion;
    return GetStatus(airline, value, value, scoreMax, airline.SatisfactionFactor(relationship));
}

ContractStatus ServiceScoreComputer::GetFlightServicesStatus(const FlightPerformanceRow& flightSave,
                                                             const PlayerContractRow& contract) const {
    const Airline* airline = ContractAirline(contract);
    if (!airline || !_config) return ContractStatus::None;
    const int32_t max = _config->MaxScore();
    const int32_t penalty = GetMinimumPenaltyScore(airline, contract);
    const int32_t score = CalculateServiceCompletion(flightSave, max);
    return GetCategoryFlightStatus(*airline, contract, flightSave, penalty, score, max,
                                   PerformanceUtils::GetCurrentSatisfactoryFactor(contract));
}

}  // namespace airport
