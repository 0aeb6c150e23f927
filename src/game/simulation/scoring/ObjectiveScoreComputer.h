#pragma once
// Grades the objectives of one stored flight, or one objective's completion, for the track record
// and the colour of an objective's completion. Changes no state.
#include <cstdint>

#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class ObjectiveScoreComputer : public ContractScoreComputer<ObjectiveComputerInfo, ObjectiveScoreComputer> {
public:
    // The completion × round(max / numberOfObjectives) graded against that share, the value serving
    // as its own barometer (only a negative completion is VeryPoor at once). None (reported) for no
    // objective.
    ContractStatus GetSingleObjectiveStatus(float objectiveCompletion, int32_t numberOfObjectives, const Airline& airline,
                                            int32_t relationship) const;
    // The flight's objective score against the contract's whole score sum and the flight's number.
    ContractStatus GetFlightObjectivesStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const;
};

}  // namespace airport
