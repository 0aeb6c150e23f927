/*
 * Decides which generated offers the player can still take and clears out or hides the rest on a
 * refresh. An offer's standing is not stored but worked out on each question from the signed,
 * completed and cancelled lists in PlayerContractData. The two changing methods alter memory first
 * and then the save, and the memory part happens even when no save is open.
 */
#include "game/save/usersave/ContractRegistry.h"

#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {

bool ContractRegistry::IsAvailable(const ContractInfo& contract) {
    return !PlayerContractData::SignedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CompletedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CancelledContracts().ContainsKey(contract.Id());
}

bool ContractRegistry::IsHidden(const ContractInfo& contract) {
    // An offer the player has no record of counts as not hidden.
    const PlayerContractRow* row = PlayerContractData::GetContractSaveById(contract.Id());
    return row && row->Hidden();
}

std::vector<ContractInfo*> ContractRegistry::GetAvailableContracts() {
    std::vector<ContractInfo*> available;
    for (const auto& [id, contract] : ContractManager::GeneratedContracts())
        if (contract && IsAvailable(*contract)) available.push_back(contract.get());
    return available;
}

void ContractRegistry::RemoveUnsignedContracts() {
    // The copy keeps the removed offers alive until the save has deleted them too.
    const std::vector<std::pair<std::string, std::shared_ptr<ContractInfo>>> all(ContractManager::GeneratedContracts().begin(), ContractManager::GeneratedContracts().end());
    // These raw pointers stay valid through the registry's removal because the copy above shares
    // ownership.
    std::vector<ContractInfo*> offers;
    for (const auto& [id, contract] : all)
        if (contract && IsAvailable(*contract)) offers.push_back(contract.get());
    std::vector<std::string> collected;
    // Walking the copy backwards sets the removal order: offers A, B and C leave as C, B, A.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->second && IsAvailable(*it->second)) collected.push_back(it->first);
    for (const std::string& id : collected) ContractManager::GeneratedContracts().Remove(id);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->RemoveAvailableContracts(offers);
}

void ContractRegistry::HideSignedContracts() {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    for (const auto& [id, row] : PlayerContractData::SignedContracts()) {
        if (!row) continue;
        row->SetHidden(true);
        if (save) save->HideContract(*row);
    }
}

}  // namespace airport
