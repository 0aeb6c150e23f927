#include "simulation/scoring/MasterContractScoreComputer.h"

#include "save/rows/FlightPerformanceRow.h"
#include "save/rows/PlayerContractRow.h"

namespace airport {

ContractStatus MasterContractScoreComputer::GetStatus(const PlayerContractRow& contract, const std::vector<FlightPerformanceRow>&) {
    // No grading yet: the contract keeps the status it has.
    return contract.CompletionStatus();
}

}  // namespace airport
