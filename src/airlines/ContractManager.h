#pragma once
// The registry of the player's contracts by id, as far as the flights look contracts up. The
// registry does not own them. An unknown id reports a contract-not-found issue and gives null.
#include <string>

namespace airport {

class ContractInfo;

class ContractManager {
public:
    static void Register(ContractInfo* contract);
    static void Unregister(const std::string& contractId);
    static ContractInfo* GetContract(const std::string& contractId);
    // The same lookup without the issue, for readers that skip unknown contracts on purpose.
    static ContractInfo* FindContract(const std::string& contractId);
};

}  // namespace airport
