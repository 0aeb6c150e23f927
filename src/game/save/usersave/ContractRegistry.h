#pragma once
// The contract registry's questions and changes that read the player's contracts or write the
// save: the offers still available, the hidden records, and the shop's refresh (the unsigned
// offers leave, the signed ones are hidden).
#include <vector>

namespace airport {

class ContractInfo;

class ContractRegistry {
public:
    // In none of the player's signed, completed or cancelled contracts.
    static bool IsAvailable(const ContractInfo& contract);
    // The player's record of it is hidden.
    static bool IsHidden(const ContractInfo& contract);
    // The available offers, in registry order (a copy).
    static std::vector<ContractInfo*> GetAvailableContracts();
    // The available offers leave the registry (last first) and the save (one request, even empty).
    static void RemoveUnsignedContracts();
    // Every signed contract's record is hidden from the shop and written again.
    static void HideSignedContracts();
};

}  // namespace airport
