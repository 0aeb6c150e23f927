// The score configuration's maxima by contract terms: declared with the configuration (data tier),
// defined here where the contract terms are known.
#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

int32_t FlightPenaltyInfo::MaxScoreByContract(const ContractInfo& contractInfo) const {
    return MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

int32_t MasterContractScoreInfo::MaxScoreByContract(const ContractInfo& contractInfo) const {
    return MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

}  // namespace airport
