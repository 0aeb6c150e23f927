#pragma once
// The player's contracts as far as the flights and the estimates read them: the cancelled ones by
// id and the player's records of the signed ones. Loading the records from the save, and writing
// a signed contract's row, come with the contract tables.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace airport {

class ContractInfo;
class PlayerContractRow;

class PlayerContractData {
public:
    static std::set<std::string>& CancelledContracts();
    // The player's records of signed contracts, in the order they were added.
    static std::vector<std::shared_ptr<PlayerContractRow>>& Contracts();
    // The first record of the contract, or null when the id is not known.
    static PlayerContractRow* GetContractSaveById(const std::string& contractId);
    // Signs the contract: a new record at the player's current relationship with its airline.
    // False, with the error logged, when it is signed already.
    static bool AddSignedContract(const ContractInfo& contract);
};

}  // namespace airport
