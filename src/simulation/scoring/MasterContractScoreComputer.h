#pragma once
// The grade of a finished contract from its flights' performances.
//
// The least form the airline records' contract end needs: the status computers that grade a
// contract come with the contract scoring, which replaces GetStatus's body.
#include <vector>

#include "airlines/ContractStatus.h"

namespace airport {

class FlightPerformanceRow;
class PlayerContractRow;

class MasterContractScoreComputer {
public:
    // Until the status computers exist: the status the contract already holds (None when unset).
    static ContractStatus GetStatus(const PlayerContractRow& contract, const std::vector<FlightPerformanceRow>& flights);
};

}  // namespace airport
