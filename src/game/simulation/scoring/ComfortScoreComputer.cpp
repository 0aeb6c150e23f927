/*
 * Turns facility wear into a comfort grade, for a single wear value or for a stored flight. Both
 * paths lower the airline's expected share by the configuration's wear adjustment, pass the score
 * to the inherited grading, and give None when no configuration is held.
 */
#include "game/simulation/scoring/ComfortScoreComputer.h"

#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/config/Airline.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {

ContractStatus ComfortScoreComputer::GetSingleWearStatus(float wearPercentage, const Airline& airline) const {
    if (!_config) {
        ReportIssue("No comfort score configuration: a wear has no grade");
        return ContractStatus::None;
    }
    const int32_t scoreMax = _config->PartialMaxScore();
    // A wear of 0.25 against a partial maximum of 100 gives 75. The value serves as barometer and
    // as score, so a wear above 1 turns negative and grades VeryPoor at once.
    const float value = (1.0f - wearPercentage) * static_cast<float>(scoreMax);
    const float factor = static_cast<float>(airline.SatisfactionFactor(PlayerAirlinesData::GetAirlineRelationship(&airline)));
    return GetStatus(airline, value, value, scoreMax, factor - _config->WearAdjustment());
}

ContractStatus ComfortScoreComputer::GetFlightComfortStatus(const FlightPerformanceRow& flightSave,
                                                            const PlayerContractRow& contract) const {
    const Airline* airline = ContractAirline(contract);
    if (!airline || !_config) return ContractStatus::None;
    const int32_t max = _config->MaxScore();
    const int32_t penalty = GetMinimumPenaltyScore(airline, contract);
    const int32_t score = CalculateComfort(flightSave, &contract, max);
    // The expected share of the maximum: a factor of 0.8 with an adjustment of 0.1 expects 0.7.
    const float k = PerformanceUtils::GetCurrentSatisfactoryFactor(contract) - _config->WearAdjustment();
    return GetCategoryFlightStatus(*airline, contract, flightSave, penalty, score, max, k);
}

}  // namespace airport
