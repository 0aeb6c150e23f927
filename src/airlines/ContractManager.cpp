/*
 * Keeps contracts by id in one process-wide registry that a runtime reset empties. Register stores
 * a borrowed pointer while AddContractAtPreferredPosition stores a shared one, so how long a
 * looked-up raw pointer stays valid depends on how its contract came in.
 */
#include "airlines/ContractManager.h"

#include "airlines/ContractInfo.h"
#include "base/RuntimeRegistry.h"
#include "foundation/CustomExceptions.h"
#include "foundation/DebugUtils.h"

namespace airport {
namespace {

ContractManager::Contracts& Registry() {
    static ContractManager::Contracts contracts;
    return contracts;
}
const RuntimeReset kReset("simulation.ContractManager", [] { Registry().Clear(); });

}  // namespace

ContractManager::Contracts& ContractManager::GeneratedContracts() { return Registry(); }

void ContractManager::Register(ContractInfo* contract) {
    // The empty deleter leaves the contract with its owner, who must unregister it before
    // destroying it or lookups return a dangling pointer.
    if (contract) Registry().Set(contract->Id(), std::shared_ptr<ContractInfo>(contract, [](ContractInfo*) {}));
}

void ContractManager::Unregister(const std::string& contractId) { Registry().Remove(contractId); }

ContractInfo* ContractManager::FindContract(const std::string& contractId) {
    std::shared_ptr<ContractInfo> contract;
    return Registry().TryGetValue(contractId, contract) ? contract.get() : nullptr;
}

ContractInfo* ContractManager::GetContract(const std::string& contractId) {
    ContractInfo* contract = FindContract(contractId);
    if (!contract)
        DebugUtils::ReportIssue(
            ContractNotFoundException(DebugUtils::CreateDebugMessage(ContractNotFoundException::NotFoundReason(contractId))));
    return contract;
}

void ContractManager::AddContractAtPreferredPosition(std::shared_ptr<ContractInfo> contract, int) {
    if (!contract) return;
    // Copied first because the move below may empty the pointer before its id is read.
    const std::string id = contract->Id();
    Registry().Add(id, std::move(contract));
}

}  // namespace airport
