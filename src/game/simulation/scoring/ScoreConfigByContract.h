#pragma once
// The score configurations' maxima by a contract's terms: the configurations are content (data
// tier), the terms' services are read here, where the contract is known.
#include <cstdint>

namespace airport {

class ContractInfo;
class FlightPenaltyInfo;
class MasterContractScoreInfo;

// MaxScoreWithServices of whether the contract needs services.
int32_t MaxScoreByContract(const FlightPenaltyInfo& config, const ContractInfo& contractInfo);
int32_t MaxScoreByContract(const MasterContractScoreInfo& config, const ContractInfo& contractInfo);

}  // namespace airport
