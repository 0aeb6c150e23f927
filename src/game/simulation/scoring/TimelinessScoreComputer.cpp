/*
 * Grades a stored flight's timeliness by computing its score and the contract's penalty threshold,
 * then handing both to the base's category grading with the maximum score and the satisfaction
 * factor.
 */
#include "game/simulation/scoring/TimelinessScoreComputer.h"

#include "game/data/config/Airline.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {

ContractStatus TimelinessScoreComputer::GetFlightTimelinessStatus(const FlightPerformanceRow& fight,
                                                                  const PlayerContractRow& contract) const {
    const Airline* airline = ContractAirline(contract);
    if (!airline || !_config) return ContractStatus::None;
    const int32_t max = _config->MaxScore();
    const int32_t penalty = GetMinimumPenaltyScore(airline, contract);
    // The calculation takes the whole configuration, not just the maximum, so it must stay behind
    // the null test above.
    const int32_t score = CalculateTimeliness(fight, *_config);
    return GetCategoryFlightStatus(*airline, contract, fight, penalty, score, max,
                                   PerformanceUtils::GetCurrentSatisfactoryFactor(contract));
}

}  // namespace airport
