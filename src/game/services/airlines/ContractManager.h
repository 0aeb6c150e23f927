#pragma once
// The registry of every contract the game knows by id: the offers on display and the terms of the
// contracts the player signed, completed or cancelled (a signed offer stays registered). Drawn
// offers are owned here; a contract registered by pointer (one a restore or a test owns) is only
// referred to. An unknown id reports a contract-not-found issue and gives null.
//
// What reads the player's contracts or writes the save (availability, the refresh's removal of the
// unsigned offers and hiding of the signed ones) is defined with the player's contracts in the
// save tier (save/ContractRegistry.cpp): only the save and the tiers above call it.
#include <memory>
#include <string>
#include <vector>

#include "rx/ReactiveDictionary.h"

namespace airport {

class ContractInfo;
class ContractSettings;

class ContractManager {
public:
    using Contracts = rx::ReactiveDictionary<std::string, std::shared_ptr<ContractInfo>>;

    // The contract settings (paid refresh price, initial sign limit), set before the save loads;
    // null until then.
    static void Initialize(const ContractSettings* settings);
    static const ContractSettings* Settings();

    // By contract id, in the order added; observers see additions, removals and the count.
    static Contracts& GeneratedContracts();

    // Registers a contract someone else owns (replacing an entry of the same id).
    static void Register(ContractInfo* contract);
    static void Unregister(const std::string& contractId);
    static ContractInfo* GetContract(const std::string& contractId);
    // The same lookup without the issue, for readers that skip unknown contracts on purpose.
    static ContractInfo* FindContract(const std::string& contractId);
    // A drawn offer, owned here from now on, with the list position it prefers (the contract shop
    // orders by it).
    static void AddContractAtPreferredPosition(std::shared_ptr<ContractInfo> contract, int preferredPosition);
    // A designer-made offer's copy, owned here, at the list position it must take.
    static void AddContractAtForcedPosition(std::shared_ptr<ContractInfo> contract, int forcedPosition);
};

}  // namespace airport
