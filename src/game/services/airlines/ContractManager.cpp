/*
 * Keeps the contracts known at run time, listed by id, together with the current contract
 * settings. Contracts come in with a position through the two Add methods, which share ownership,
 * or as plain pointers through Register, which leaves ownership with the caller; lookups hand out
 * plain pointers. Both pieces of state are static, and the runtime reset clears them, so
 * Initialize must run again before Settings returns anything but null.
 */
#include <algorithm>

#include "game/services/airlines/ContractManager.h"

#include "game/services/airlines/ContractInfo.h"
#include "base/RuntimeRegistry.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"

namespace airport {
namespace {

ContractManager::Contracts& Registry() {
    static ContractManager::Contracts contracts;
    return contracts;
}
// Returns a reference to the pointer itself, so that Initialize and the reset can assign through
// it.
const ContractSettings*& SettingsHeld() {
    static const ContractSettings* settings = nullptr;
    return settings;
}
// The settings belong to a content pack that may be gone after a reset.
const RuntimeReset kReset("simulation.ContractManager", [] {
    Registry().Clear();
    SettingsHeld() = nullptr;
});

}  // namespace

ContractManager::Contracts& ContractManager::GeneratedContracts() { return Registry(); }

void ContractManager::Initialize(const ContractSettings* settings) { SettingsHeld() = settings; }
const ContractSettings* ContractManager::Settings() { return SettingsHeld(); }

void ContractManager::Register(ContractInfo* contract) {
    // The empty deleter means the list never frees this contract; its owner must call Unregister
    // before destroying it.
    if (contract) Registry().Set(contract->Id(), std::shared_ptr<ContractInfo>(contract, [](ContractInfo*) {}));
}

void ContractManager::Unregister(const std::string& contractId) { Registry().Remove(contractId); }

ContractInfo* ContractManager::FindContract(const std::string& contractId) {
    std::shared_ptr<ContractInfo> contract;
    return Registry().TryGetValue(contractId, contract) ? contract.get() : nullptr;
}

// Same lookup as FindContract, but a miss is also reported; callers that expect misses should use
// FindContract.
ContractInfo* ContractManager::GetContract(const std::string& contractId) {
    ContractInfo* contract = FindContract(contractId);
    if (!contract)
        DebugUtils::ReportIssue(
            ContractNotFoundException(DebugUtils::CreateDebugMessage(ContractNotFoundException::NotFoundReason(contractId))));
    return contract;
}

void ContractManager::AddContractAtPreferredPosition(std::shared_ptr<ContractInfo> contract, int preferredPosition) {
    if (!contract) return;
    contract->SetPreferredPosition(preferredPosition);
    // Copied first, because the move in the next call may empty the pointer before the id is read.
    const std::string id = contract->Id();
    Registry().Add(id, std::move(contract));
}

void ContractManager::AddContractAtForcedPosition(std::shared_ptr<ContractInfo> contract, int forcedPosition) {
    if (!contract) return;
    contract->SetForcedPosition(forcedPosition);
    const std::string id = contract->Id();
    // Listed at that position of the offers (a negative one: first; past the end: last).
    Registry().Insert(static_cast<std::size_t>(std::max(forcedPosition, 0)), id, std::move(contract));
}

}  // namespace airport
