// The score configuration's maxima by contract terms: declared with the configuration (data tier),
// defined here where the contract terms are known.
#include "airlines/ContractInfo.h"
#include "foundation/config/ContractScoreInfo.h"
#include "simulation/scoring/ContractScoreComputer.h"

namespace airport {

int32_t FlightPenaltyInfo::MaxScoreByContract(const ContractInfo& contractInfo) const {
    return MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

int32_t MasterContractScoreInfo::MaxScoreByContract(const ContractInfo& contractInfo) const {
    return MaxScoreWithServices(ContractScoreArithmetic::HasServices(contractInfo));
}

}  // namespace airport
