// The contract registry's members that read the player's contracts or write the save.
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {
bool ContractManager::IsAvailable(const ContractInfo& contract) {
    return !PlayerContractData::SignedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CompletedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CancelledContracts().ContainsKey(contract.Id());
}

bool ContractManager::IsHidden(const ContractInfo& contract) {
    const PlayerContractRow* row = PlayerContractData::GetContractSaveById(contract.Id());
    return row && row->Hidden();
}

std::vector<ContractInfo*> ContractManager::GetAvailableContracts() {
    std::vector<ContractInfo*> available;
    for (const auto& [id, contract] : GeneratedContracts())
        if (contract && IsAvailable(*contract)) available.push_back(contract.get());
    return available;
}

void ContractManager::RemoveUnsignedContracts() {
    // The copy keeps the removed offers alive until the save has deleted them too.
    const std::vector<std::pair<std::string, std::shared_ptr<ContractInfo>>> all(GeneratedContracts().begin(), GeneratedContracts().end());
    std::vector<ContractInfo*> offers;
    for (const auto& [id, contract] : all)
        if (contract && IsAvailable(*contract)) offers.push_back(contract.get());
    std::vector<std::string> collected;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->second && IsAvailable(*it->second)) collected.push_back(it->first);
    for (const std::string& id : collected) GeneratedContracts().Remove(id);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->RemoveAvailableContracts(offers);
}

void ContractManager::HideSignedContracts() {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    for (const auto& [id, row] : PlayerContractData::SignedContracts()) {
        if (!row) continue;
        row->SetHidden(true);
        if (save) save->HideContract(*row);
    }
}

}  // namespace airport
