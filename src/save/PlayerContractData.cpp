/*
 * Keeps the player's contract records in memory for the whole process: a list of records, a map of
 * completed contracts and a set of cancelled ids. The accessors hand out references to these
 * containers, so callers change the shared state directly. Contracts enter through the two Add
 * methods, which log and refuse a duplicate id.
 */
#include "save/PlayerContractData.h"

#include "airlines/ContractInfo.h"
#include "airlines/PlayerAirlinesData.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "save/rows/PlayerContractRow.h"

namespace airport {
namespace {

struct State {
    std::set<std::string> cancelled;
    std::vector<std::shared_ptr<PlayerContractRow>> records;
    std::map<std::string, std::shared_ptr<PlayerContractRow>> completed;
};
State& Get() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static State state;
    return state;
}
// The reset assigns a fresh State, so references to the containers stay valid but pointers to
// their rows may not.
const RuntimeReset kReset("save.PlayerContractData", [] { Get() = State{}; });

}  // namespace

std::set<std::string>& PlayerContractData::CancelledContracts() { return Get().cancelled; }
std::vector<std::shared_ptr<PlayerContractRow>>& PlayerContractData::Contracts() { return Get().records; }

PlayerContractRow* PlayerContractData::GetContractSaveById(const std::string& contractId) {
    // A linear search that skips null entries; the pointer is borrowed from the list.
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

// ---- The completed contracts, as far as the airline records' contract end needs them ----

std::map<std::string, std::shared_ptr<PlayerContractRow>>& PlayerContractData::CompletedContracts() { return Get().completed; }

void PlayerContractData::AddCompletedContract(const std::shared_ptr<PlayerContractRow>& contract, bool) {
    if (!contract) return;
    // Checked before SetCompleted, so a refused duplicate row is left unchanged.
    if (Get().completed.count(contract->ContractId())) {
        engine::Debug::LogError("Contract " + contract->ContractId() + " was already completed!");
        return;
    }
    contract->SetCompleted(true);
    Get().completed.emplace(contract->ContractId(), contract);
    // The completed flag's write and the completion streams come with the player contracts.
}

}  // namespace airport
