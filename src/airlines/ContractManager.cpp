#include "airlines/ContractManager.h"

#include <map>

#include "base/RuntimeRegistry.h"
#include "foundation/CustomExceptions.h"
#include "foundation/DebugUtils.h"
#include "airlines/ContractInfo.h"
#include "airlines/PlayerAirlinesData.h"
#include "airlines/PlayerContractData.h"
#include "engine/Debug.h"
#include "save/rows/PlayerContractRow.h"

namespace airport {
namespace {

struct State {
    std::map<std::string, ContractInfo*, std::less<>> contracts;
    std::set<std::string> cancelled;
    std::vector<std::shared_ptr<PlayerContractRow>> records;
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

std::set<std::string>& PlayerContractData::CancelledContracts() { return Get().cancelled; }
std::vector<std::shared_ptr<PlayerContractRow>>& PlayerContractData::Contracts() { return Get().records; }

PlayerContractRow* PlayerContractData::GetContractSaveById(const std::string& contractId) {
    for (const auto& record : Get().records)
        if (record && record->ContractId() == contractId) return record.get();
    return nullptr;
}

bool PlayerContractData::AddSignedContract(const ContractInfo& contract) {
    if (GetContractSaveById(contract.Id())) {
        engine::Debug::LogError("Contract " + contract.Id() + " is already signed!");
        return false;
    }
    Get().records.push_back(
        std::make_shared<PlayerContractRow>(contract, PlayerAirlinesData::GetAirlineRelationship(contract.GetAirline())));
    return true;
}

}  // namespace airport
