#pragma once
// The player's contracts as far as the flights and the estimates read them: the cancelled ones by
// id and the player's records of the signed ones. Loading the records from the save, and writing
// a signed contract's row, come with the contract tables.
#include <map>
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

    // Needed by the airline records' contract end; the least form until the player contracts
    // complete it (the completed flag's write, the completion streams).
    // The contracts that ended, succeeded or broken down, by id.
    static std::map<std::string, std::shared_ptr<PlayerContractRow>>& CompletedContracts();
    // Files the row as completed once (a second time logs "Contract <id> was already completed!").
    static void AddCompletedContract(const std::shared_ptr<PlayerContractRow>& contract, bool failed);
};

}  // namespace airport
