#include "airlines/ContractManager.h"

#include <map>

#include "base/RuntimeRegistry.h"
#include "foundation/CustomExceptions.h"
#include "foundation/DebugUtils.h"
#include "airlines/ContractInfo.h"
#include "engine/Debug.h"

namespace airport {
namespace {

struct State {
    std::map<std::string, ContractInfo*, std::less<>> contracts;
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("simulation.ContractManager", [] { Get() = State{}; });

}  // namespace

void ContractManager::Register(ContractInfo* contract) {
    if (contract) Get().contracts[contract->Id()] = contract;
}
void ContractManager::Unregister(const std::string& contractId) { Get().contracts.erase(contractId); }

ContractInfo* ContractManager::FindContract(const std::string& contractId) {
    auto found = Get().contracts.find(contractId);
    return found == Get().contracts.end() ? nullptr : found->second;
}

ContractInfo* ContractManager::GetContract(const std::string& contractId) {
    ContractInfo* contract = FindContract(contractId);
    if (!contract)
        DebugUtils::ReportIssue(
            ContractNotFoundException(DebugUtils::CreateDebugMessage(ContractNotFoundException::NotFoundReason(contractId))));
    return contract;
}

}  // namespace airport
