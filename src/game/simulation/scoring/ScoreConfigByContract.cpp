/*
 * Picks a configuration's maximum score by whether the contract's terms include services; both
 * overloads use the same services test, so the two maxima switch on the same condition.
 */
#include "game/simulation/scoring/ScoreConfigByContract.h"

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

int32_t MaxScoreByContract(const FlightPenaltyInfo& config, const ContractInfo& contractInfo) {
    return config.MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

int32_t MaxScoreByContract(const MasterContractScoreInfo& config, const ContractInfo& contractInfo) {
    return config.MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

}  // namespace airport
