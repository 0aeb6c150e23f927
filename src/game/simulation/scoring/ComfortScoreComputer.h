#pragma once
// Grades the comfort (the wear of the facilities used) of one stored flight, or one wear value.
// The wear adjustment lowers the expected share. Changes no state.
#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class ComfortScoreComputer : public ContractScoreComputer<ComfortComputerInfo, ComfortScoreComputer> {
public:
    // (1 − wear) × the partial maximum graded against it, at the player's current relationship
    // with the airline.
    ContractStatus GetSingleWearStatus(float wearPercentage, const Airline& airline) const;
    ContractStatus GetFlightComfortStatus(const FlightPerformanceRow& flightSave, const PlayerContractRow& contract) const;
};

}  // namespace airport
