#pragma once
// Grades the timeliness of one stored flight. Changes no state.
#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class TimelinessScoreComputer : public ContractScoreComputer<TimelinessComputerInfo, TimelinessScoreComputer> {
public:
    ContractStatus GetFlightTimelinessStatus(const FlightPerformanceRow& fight, const PlayerContractRow& contract) const;
};

}  // namespace airport
