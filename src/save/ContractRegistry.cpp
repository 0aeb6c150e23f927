// The contract registry's members that read the player's contracts or write the save.
#include <string>
#include <vector>

#include "airlines/ContractInfo.h"
#include "airlines/ContractManager.h"
#include "engine/Debug.h"
#include "save/DatabaseUserSave.h"
#include "save/PlayerContractData.h"
#include "save/UserSaveManager.h"
#include "save/ledgerwick/Database.h"
#include "save/rows/PlayerContractRow.h"

namespace airport {
namespace {

// A missing save and a disposed one both come back as nullptr, so callers test one pointer and
// skip the database step.
DatabaseUserSave* OpenSave() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    return save && !save->IsDisposed() ? save : nullptr;
}

// The offers' rows and the rows that hang on them, one transaction. The contract tables' own
// removal of available offers replaces this once it exists.
void DeleteOffers(DatabaseUserSave& save, const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    try {
        Ledgerwick::Database::Transaction scope(save.Database());
        // The detail tables go first and the contract's own row last. A table name cannot be bound
        // as a value, so it comes from the class's constants.
        for (const char* table : {DatabaseUserSave::ContractServiceTable, DatabaseUserSave::ContractPrerequisiteTable,
                                  DatabaseUserSave::ContractObjectiveTable, DatabaseUserSave::ContractInfoTable})
            for (const std::string& id : ids)
                save.Database().ExecuteBound(std::string("DELETE FROM \"") + table + "\" WHERE \"contract_id\" = ?;",
                                             {Ledgerwick::BoundValue::Text(id)});
        // Reached only after the deletes for all four tables have run. An exception skips it and
        // ends in the log, not at the caller.
        scope.Commit();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[ContractManager] The old offers could not be removed from the save: ") + error.what());
    }
}

}  // namespace

bool ContractManager::IsAvailable(const ContractInfo& contract) {
    return !PlayerContractData::SignedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CompletedContracts().ContainsKey(contract.Id()) &&
           !PlayerContractData::CancelledContracts().ContainsKey(contract.Id());
}

// A contract without a player record counts as not hidden.
bool ContractManager::IsHidden(const ContractInfo& contract) {
    const PlayerContractRow* row = PlayerContractData::GetContractSaveById(contract.Id());
    return row && row->Hidden();
}

// The pointers are borrowed from GeneratedContracts, so they must not be used after their entry is
// removed there.
std::vector<ContractInfo*> ContractManager::GetAvailableContracts() {
    std::vector<ContractInfo*> available;
    for (const auto& [id, contract] : GeneratedContracts())
        if (contract && IsAvailable(*contract)) available.push_back(contract.get());
    return available;
}

void ContractManager::RemoveUnsignedContracts() {
    std::vector<std::string> offers;
    // The ids are copied before anything is removed, because the save's deletes at the end still
    // need them.
    for (const ContractInfo* contract : GetAvailableContracts()) offers.push_back(contract->Id());
    // This copy shares ownership, which keeps the contracts alive while their entries are removed.
    const std::vector<std::pair<std::string, std::shared_ptr<ContractInfo>>> all(GeneratedContracts().begin(), GeneratedContracts().end());
    std::vector<std::string> collected;
    // Ids are collected first and removed afterwards, so no removal happens during iteration.
    // Walking backwards removes the last offer first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->second && IsAvailable(*it->second)) collected.push_back(it->first);
    for (const std::string& id : collected) GeneratedContracts().Remove(id);
    if (DatabaseUserSave* save = OpenSave()) DeleteOffers(*save, offers);
}

void ContractManager::HideSignedContracts() {
    DatabaseUserSave* save = OpenSave();
    for (const auto& [id, row] : PlayerContractData::SignedContracts()) {
        if (!row) continue;
        // The flag is set in memory even when no save is open; the save then gets the whole row
        // again.
        row->SetHidden(true);
        if (save) save->AddPlayerContract(*row);
    }
}

}  // namespace airport
