// DatabaseUserSave's operations on the contract offers ("contract" and its three detail tables)
// and on the signed contracts' rows ("player_contract", "player_contract_objective", "delay",
// "wear_value"). Every value is bound.
#include <optional>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveWriteException.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/rows/WearValueRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

constexpr const char* kFailedToSaveContract = "Failed to save contract to database!";

// Selects by contract_id, the column the offer tables and the player's contract table are both
// keyed on here; the table is set by the statement this is added to.
Ledgerwick::Where ByContract(const std::string& contractId) {
    return Ledgerwick::Where::Compare("contract_id", "=", contractId, TypeAffinity::Text);
}

}  // namespace

// Splits each offer into a terms row and its detail rows, collects them per table and writes one
// insert per table as a single chain. Two offers with one prerequisite and three objectives each
// and no services give three inserts, of 2, 2 and 6 rows. Null entries are passed over. Failure is
// thrown, not returned, so callers must be ready to catch.
void DatabaseUserSave::AddGeneratedContractsToSave(const std::vector<ContractInfo*>& contractsToSave) {
    bool written = false;
    std::exception_ptr failure;
    try {
        std::vector<ContractInfoRow> terms;
        std::vector<ContractPrerequisiteRow> prerequisites;
        std::vector<ContractServiceRow> services;
        std::vector<ContractObjectiveDataRow> objectives;
        for (const ContractInfo* contract : contractsToSave) {
            if (!contract) continue;
            ContractInfoRow row(*contract);
            for (auto& prerequisite : ContractInfoRow::PrerequisiteRowsOf(*contract)) prerequisites.push_back(std::move(prerequisite));
            for (auto& service : ContractInfoRow::ServiceRowsOf(*contract)) services.push_back(std::move(service));
            // The objectives come out of the terms row itself, unlike the other two kinds. They
            // are moved into the common list, and the emptied leftovers are cleared before the row
            // joins terms.
            for (auto& objective : row.Objectives) objectives.push_back(std::move(objective));
            row.Objectives.clear();
            terms.push_back(std::move(row));
        }
        // A table with no rows gets no statement, since an INSERT needs at least one row of
        // values.
        std::vector<Ledgerwick::InsertInto> inserts;
        if (!terms.empty()) inserts.push_back(Ledgerwick::InsertInto(ContractInfoTable).Entities(terms));
        if (!prerequisites.empty()) inserts.push_back(Ledgerwick::InsertInto(ContractPrerequisiteTable).Entities(prerequisites));
        if (!services.empty()) inserts.push_back(Ledgerwick::InsertInto(ContractServiceTable).Entities(services));
        if (!objectives.empty()) inserts.push_back(Ledgerwick::InsertInto(ContractObjectiveTable).Entities(objectives));
        // The chain holds addresses of elements in inserts, so it is filled after the last
        // push_back; a later one could reallocate the vector and leave the pointers dangling.
        std::vector<const Ledgerwick::IQueryElement*> chain;
        for (const auto& insert : inserts) chain.push_back(&insert);
        written = RunChain(chain, WriteForm::Standard);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (written) return;
    // RunChain can also report failure by returning false, with no exception caught. One is made
    // here because std::rethrow_exception must not be given a null pointer.
    if (!failure) failure = std::make_exception_ptr(SaveWriteException("The contract offers' rows were not written"));
    // The report wraps the cause in a ContractNotFoundException, but the caller receives the cause
    // itself, so a handler has to catch that type instead.
    DebugUtils::ReportIssue(ContractNotFoundException(DebugUtils::CreateDebugMessage(kFailedToSaveContract), failure));
    std::rethrow_exception(failure);
}

bool DatabaseUserSave::UpdateToolTip(const ContractInfo& contractInfo) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(ContractInfoTable).Set("show_tooltip", contractInfo.ShowToolTip().Value(), TypeAffinity::Text).Where(ByContract(contractInfo.Id())));
}

// Deletes the offers' terms and detail lines with one id list used against four tables, in one
// chain. Five entries of which two are null give three ids and still four statements.
bool DatabaseUserSave::RemoveAvailableContracts(const std::vector<ContractInfo*>& availableContracts) {
    std::vector<Ledgerwick::Value> ids;
    for (const ContractInfo* contract : availableContracts)
        if (contract) ids.emplace_back(contract->Id());
    // With no ids there is nothing to delete; that counts as success and no request is run.
    if (ids.empty()) return true;
    std::vector<Ledgerwick::Delete> deletes;
    for (const char* table : {ContractInfoTable, ContractServiceTable, ContractObjectiveTable, ContractPrerequisiteTable})
        deletes.push_back(Ledgerwick::Delete(table).Where(Ledgerwick::Where::In("contract_id", ids)));
    // Addresses are taken once deletes is complete, so growth of the vector cannot invalidate
    // them.
    std::vector<const Ledgerwick::IQueryElement*> chain;
    for (const auto& statement : deletes) chain.push_back(&statement);
    return RunChain(chain, WriteForm::Standard);
}

// Copies the records and gathers their objective rows into one list, so any number of contracts
// takes at most two statements. AddPlayerContract comes through here with a single record.
bool DatabaseUserSave::AddPlayerContracts(const std::vector<const PlayerContractRow*>& contracts) {
    std::vector<PlayerContractRow> rows;
    std::vector<ContractObjectiveRow> objectives;
    for (const PlayerContractRow* contract : contracts) {
        if (!contract) continue;
        rows.push_back(*contract);
        objectives.insert(objectives.end(), contract->ObjectiveRows.begin(), contract->ObjectiveRows.end());
    }
    // The statements are held outside the ifs because chain keeps their addresses; declared
    // inside, they would be gone before RunChain reads them.
    std::optional<Ledgerwick::InsertInto> contractInsert;
    std::optional<Ledgerwick::InsertInto> objectiveInsert;
    std::vector<const Ledgerwick::IQueryElement*> chain;
    // A signed contract's row replaces a stale one of the same id (a retried signing writes once).
    if (!rows.empty()) chain.push_back(&contractInsert.emplace(Ledgerwick::InsertInto(PlayerContractTable).OrReplace().Entities(rows)));
    if (!objectives.empty()) chain.push_back(&objectiveInsert.emplace(Ledgerwick::InsertInto(PlayerContractObjectiveTable).Entities(objectives)));
    return RunChain(chain, WriteForm::Standard);
}

// The counters are written as the record's current totals, not as increments, so repeating the
// call leaves the same row. The record must already include the flight.
bool DatabaseUserSave::UpdateContractAfterFlight(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("flight_score_sum", contract.FlightScoreSum(), TypeAffinity::Integer)
                                    .Set("cancelled_flights_count", contract.CancelledFlightsCount(), TypeAffinity::Integer)
                                    .Set("completed_flights_count", contract.CompletedFlightsCount(), TypeAffinity::Integer)
                                    .Where(ByContract(contract.ContractId())));
}

// Marks the row as completed and keeps it in the table. The status text is read from the record,
// so it has to be set before this call; state and end date are left as stored, unlike in
// ForceContractEnd.
bool DatabaseUserSave::CompleteContract(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("completed", true, TypeAffinity::Text)
                                    .Set("completion_status", contract._completionStatus, TypeAffinity::Text)
                                    .Where(ByContract(contract.ContractId())));
}

// No row is removed: the contract is marked cancelled and stays in player_contract with its
// completion status, and its objective rows are not touched.
bool DatabaseUserSave::DeleteContract(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("cancelled", true, TypeAffinity::Text)
                                    .Set("completion_status", contract._completionStatus, TypeAffinity::Text)
                                    .Where(ByContract(contract.ContractId())));
}

// Writes a fixed true and does not look at the record's own flag, so the caller sets that
// separately, as HideSignedContracts does.
bool DatabaseUserSave::HideContract(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(PlayerContractTable).Set("hidden", true, TypeAffinity::Text).Where(ByContract(contract.ContractId())));
}

bool DatabaseUserSave::UpdateContractReward(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("reward_collected", contract.RewardCollected().Value(), TypeAffinity::Text)
                                    .Where(ByContract(contract.ContractId())));
}

// A plain insert without a replace clause: each call asks for a new row and does not update an
// earlier one.
bool DatabaseUserSave::SaveWearValue(const WearValueRow& wearValue) {
    return TriggerUpdateRequest(Ledgerwick::InsertInto(ContractWearValueTable).Entities(std::vector<WearValueRow>{wearValue}));
}

// Returns the delays of all contracts in one flat list; RequestPlayerContractsFromSave sorts them
// to their contracts by id.
std::vector<ContractDelayRow> DatabaseUserSave::RequestContractDelaysFromSave() {
    return ReadRows<ContractDelayRow>(Ledgerwick::Select::Of<ContractDelayRow>().From(ContractDelayTable));
}

// Also a flat list over all contracts. RequestPlayerContractsFromSave does not attach these, so
// the caller has to match them by contract.
std::vector<ContractObjectiveRow> DatabaseUserSave::RequestPlayerContractObjectivesFromSave() {
    return ReadRows<ContractObjectiveRow>(Ledgerwick::Select::Of<ContractObjectiveRow>().From(PlayerContractObjectiveTable));
}

}  // namespace airport
