// DatabaseUserSave's reads and writes of the contract, player-contract, flight and flights-in-
// progress tables that the loader and its repair use. Every outside value is bound.
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/data/ledgerwick/BatchInsert.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/FlightRowSource.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/rows/RowValues.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/ContractStatus.h"

namespace airport {
namespace {

using Ledgerwick::BoundValue;
using Ledgerwick::TypeAffinity;

// Double quotes mark an SQL identifier, which lets reserved words such as from serve as column
// names. The name is put in as it stands, so this is for the fixed table and column names; values
// go through bound parameters.
std::string Q(const char* name) { return std::string("\"") + name + "\""; }

// The flight filter's WHERE clause with its values, in order.
std::string FlightWhere(const FlightFilter& filter, std::vector<BoundValue>& values) {
    // Each term with a question mark pushes its value at the same spot, which keeps placeholders
    // and values in step; a new term must do likewise. With cancelled flights included, rampUid
    // "R1" and minimumDate 100 give two terms joined by AND and the values "R1", 100.
    std::vector<std::string> terms;
    if (filter.rampUid) {
        terms.push_back(Q("ramp_uid") + " = ?");
        values.push_back(BoundValue::Text(*filter.rampUid));
    }
    if (filter.contractId) {
        terms.push_back(Q("contract_id") + " = ?");
        values.push_back(BoundValue::Text(*filter.contractId));
    }
    // A missing end time and a stored 0 both count as not flown.
    if (filter.onlyNotFlown) terms.push_back("IFNULL(" + Q("real_end_time") + ", 0) = 0");
    // Booleans are stored as 'true'/'True' texts (or bare 1 by older writers).
    if (!filter.includeCancelled) terms.push_back("IFNULL(LOWER(" + Q("cancelled") + "), 'false') NOT IN ('true', '1')");
    // Both date bounds are inclusive: 100 to 200 selects flights starting at exactly 100 and at
    // exactly 200. Each bound may be given alone.
    if (filter.minimumDate) {
        terms.push_back(Q("start_datetime") + " >= ?");
        values.push_back(BoundValue::Integer(*filter.minimumDate));
    }
    if (filter.maximumDate) {
        terms.push_back(Q("start_datetime") + " <= ?");
        values.push_back(BoundValue::Integer(*filter.maximumDate));
    }
    // The two kinds are told apart by the start of the flight id: "general7" is a general aviation
    // flight and "AB7" a PAX one. Another value of types adds no term, so both kinds are selected.
    if (filter.types == FetchFlightsType::GeneralAviationFlights) terms.push_back(Q("flight_id") + " LIKE 'general%'");
    if (filter.types == FetchFlightsType::PAXFlights) terms.push_back(Q("flight_id") + " NOT LIKE 'general%'");
    // This term is joined by AND with the includeCancelled one above, so a filter that asks for
    // cancelled flights has to set includeCancelled too, or the two exclude each other.
    if (filter.cancelled)
        terms.push_back(*filter.cancelled ? "(" + Q("cancelled") + " = 'true' OR " + Q("cancelled") + " = 'True')"
                                          : "(" + Q("cancelled") + " = 'false' OR " + Q("cancelled") + " = 'False')");
    std::string where;
    // A filter that sets no condition gives an empty string, and the statement then covers the
    // whole table.
    for (size_t i = 0; i < terms.size(); ++i) where += (i == 0 ? " WHERE " : " AND ") + terms[i];
    return where;
}

}  // namespace

// Reads the offers and, on request, attaches their objectives, prerequisites and services. Details
// are matched in memory by contract id, which takes three further queries however many offers
// there are.
std::vector<ContractInfoRow> DatabaseUserSave::RequestContractInfoFromSave(bool withDetails) {
    std::vector<ContractInfoRow> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(ContractInfoTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        // The try sits inside the row callback, so one unreadable row is reported and skipped
        // while the read goes on with the next.
        try {
            ContractInfoRow row = Ledgerwick::Helper::FromRow<ContractInfoRow>(reader);
            // A row that maps but holds unusable values is turned into an exception here, so it
            // takes the same report-and-skip path as one that fails to map.
            if (const auto reason = row.UnreadableReason()) throw std::invalid_argument(*reason);
            rows.push_back(std::move(row));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    if (!withDetails) return rows;
    // Each detail table is read once and its rows handed to their offers in table order.
    std::map<std::string, ContractInfoRow*> byId;
    // The map points into rows, so the vector must not grow or be reordered from here until the
    // details are attached. emplace keeps the first entry, so if two offers share an id the
    // details go to the earlier one.
    for (ContractInfoRow& row : rows) byId.emplace(row.ContractId(), &row);
    // One reader serves the three detail tables: the member pointer says which list to fill, and
    // the list's element type says which row type to map.
    const auto attach = [this, &byId](const char* table, auto member) {
        using Detail = typename std::remove_reference_t<decltype(std::declval<ContractInfoRow&>().*member)>::value_type;
        database_->ExecuteBound("SELECT * FROM " + Q(table) + ";", {}, [&byId, member](const Ledgerwick::DataReader& reader) {
            try {
                Detail detail = Ledgerwick::Helper::FromRow<Detail>(reader);
                // A detail whose offer is not in the map is passed over, which includes details of
                // an offer whose own row was skipped as unreadable. Nothing is deleted from the
                // table.
                if (const auto found = byId.find(detail.ContractId()); found != byId.end()) (found->second->*member).push_back(std::move(detail));
            } catch (const std::exception& error) {
                ReportUnreadableRow(reader, error);
            }
        });
    };
    attach(ContractObjectiveTable, &ContractInfoRow::Objectives);
    attach(ContractPrerequisiteTable, &ContractInfoRow::ContractPrerequisites);
    attach(ContractServiceTable, &ContractInfoRow::NecessaryServices);
    return rows;
}

// Loads the player's contracts in two steps, first the records and then their delays. The records
// are shared pointers, so other holders can keep a record after the returned list is gone.
std::vector<std::shared_ptr<PlayerContractRow>> DatabaseUserSave::RequestPlayerContractsFromSave() {
    std::vector<std::shared_ptr<PlayerContractRow>> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(PlayerContractTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        try {
            auto row = std::make_shared<PlayerContractRow>(Ledgerwick::Helper::FromRow<PlayerContractRow>(reader));
            // The registry check of UnreadableReason waits for the contracts' restore; the stored
            // texts must name members now.
            if (auto reason = RowValues::CheckStored<ContractState>("state", row->_state.Value(), false)) throw std::invalid_argument(*reason);
            // A text that names no member of the enum makes the whole record unreadable: it is
            // reported and left out of the result.
            if (auto reason = RowValues::CheckStored<ContractStatus>("completion_status", row->_completionStatus, true))
                throw std::invalid_argument(*reason);
            rows.push_back(std::move(row));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    // Each contract gets its delays in table order (a delay of no listed contract is passed over).
    std::map<std::string, PlayerContractRow*> byId;
    // Clearing first makes Delays hold just what the delay table says. The map keeps plain
    // pointers to the records, which rows owns while the delays are handed out.
    for (const auto& row : rows) {
        row->Delays.clear();
        byId.emplace(row->ContractId(), row.get());
    }
    for (ContractDelayRow& delay : RequestContractDelaysFromSave())
        if (const auto found = byId.find(delay.ContractId()); found != byId.end()) found->second->Delays.push_back(std::move(delay));
    return rows;
}

// The flight id as second sort key gives flights with the same start a fixed order between calls.
std::vector<FlightRow> DatabaseUserSave::FetchFlightsFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    std::vector<FlightRow> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(FlightTable) + where + " ORDER BY " + Q("start_datetime") + ", " + Q("flight_id") + ";",
                            values, [&rows](const Ledgerwick::DataReader& reader) {
                                try {
                                    // A flight that fails to map is reported and left out, so the
                                    // result can be shorter than CountFlightsFromSave says.
                                    rows.push_back(Ledgerwick::Helper::FromRow<FlightRow>(reader));
                                } catch (const std::exception& error) {
                                    ReportUnreadableRow(reader, error);
                                }
                            });
    return rows;
}

// Counts in SQL without mapping rows, so unreadable flights are included: with ten matches of
// which one cannot be mapped, this gives 10 and FetchFlightsFromSave returns 9.
int64_t DatabaseUserSave::CountFlightsFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    int64_t count = 0;
    database_->ExecuteBound("SELECT COUNT(*) FROM " + Q(FlightTable) + where + ";", values,
                            [&count](const Ledgerwick::DataReader& reader) { count = reader.IsNull(0) ? 0 : reader.GetInt64(0); });
    return count;
}

// Reads one column and maps no rows, so a flight that is otherwise unreadable still yields its id;
// NULL ids are left out. Flights with equal start times come in no fixed order here.
std::vector<std::string> DatabaseUserSave::FetchFlightIdsFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    std::vector<std::string> ids;
    database_->ExecuteBound("SELECT " + Q("flight_id") + " FROM " + Q(FlightTable) + where + " ORDER BY " + Q("start_datetime") + ";", values,
                            [&ids](const Ledgerwick::DataReader& reader) {
                                if (!reader.IsNull(0)) ids.emplace_back(reader.GetText(0));
                            });
    return ids;
}

// The answer is the greatest flight_id in the column's sort order, not the id of the flight with
// the latest start.
std::string DatabaseUserSave::GetLatestFlightIdFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    std::string id;
    database_->ExecuteBound("SELECT MAX(" + Q("flight_id") + ") FROM " + Q(FlightTable) + where + ";", values,
                            [&id](const Ledgerwick::DataReader& reader) {
                                // MAX over no rows still returns one row, holding NULL; id then
                                // stays empty, which is how a caller sees that nothing matched.
                                if (!reader.IsNull(0)) id = std::string(reader.GetText(0));
                            });
    return id;
}

// An empty optional means that no row has this id or that the matching row could not be read; in
// the second case it has also been reported.
std::optional<FlightRow> DatabaseUserSave::FetchSpecificFlightFromSave(const std::string& flightId) {
    std::optional<FlightRow> found;
    database_->ExecuteBound("SELECT * FROM " + Q(FlightTable) + " WHERE " + Q("flight_id") + " = ?;", {BoundValue::Text(flightId)},
                            [&found](const Ledgerwick::DataReader& reader) {
                                try {
                                    // The first row that maps is kept and later matches are
                                    // ignored.
                                    if (!found) found = Ledgerwick::Helper::FromRow<FlightRow>(reader);
                                } catch (const std::exception& error) {
                                    ReportUnreadableRow(reader, error);
                                }
                            });
    return found;
}

bool DatabaseUserSave::AddFlight(const FlightRowSource& flight) { return AddFlights(std::vector<const FlightRowSource*>{&flight}); }

bool DatabaseUserSave::UpdateFromAndTo(const FlightRowSource& flight) {
    // The values are taken from the save row made here, so from and to are written in their stored
    // form.
    const FlightRow row = flight.CreateFlightSave();
    // "from" and "to" are SQL keywords, quoted here; the values are bound.
    return RunWrite(
        [this, &row] {
            // The values stand in the order of the question marks: from, to, then the id that
            // selects the row.
            database_->ExecuteBound("UPDATE " + Q(FlightTable) + " SET " + Q("from") + " = ?, " + Q("to") + " = ? WHERE " + Q("flight_id") + " = ?;",
                                    {BoundValue::Text(row.From()), BoundValue::Text(row.To()), BoundValue::Text(row.FlightId())});
        },
        true);
}

// Removes prerequisite, service and objective lines whose contract_id matches no offer in the
// terms table.
void DatabaseUserSave::DeleteIsolatedContractLines() {
    // With no offer at all the detail lines are left alone.
    int64_t offers = 0;
    database_->ExecuteBound("SELECT COUNT(*) FROM " + Q(ContractInfoTable) + ";", {},
                            [&offers](const Ledgerwick::DataReader& reader) { offers = reader.IsNull(0) ? 0 : reader.GetInt64(0); });
    // NOT IN over an empty list is true for every row, so without this return an empty offer table
    // would cause all detail lines to be deleted.
    if (offers == 0) return;
    // The three deletes share one transaction and take effect together at Commit.
    Ledgerwick::Database::Transaction scope(*database_);
    for (const char* table : {ContractPrerequisiteTable, ContractServiceTable, ContractObjectiveTable}) {
        // The IS NOT NULL test is essential: a single NULL in the list keeps NOT IN from ever
        // being true. With offers A, B and one NULL id, a line of contract C would then stay; with
        // the test it is deleted. A line whose own contract_id is NULL is kept either way.
        database_->ExecuteBound("DELETE FROM " + Q(table) + " WHERE " + Q("contract_id") + " NOT IN (SELECT " + Q("contract_id") + " FROM " +
                                    Q(ContractInfoTable) + " WHERE " + Q("contract_id") + " IS NOT NULL);",
                                {});
    }
    scope.Commit();
}

// Writes the end of a contract in one UPDATE from the record, so relationship, end date, state and
// completion status must be set on it beforehand. The row is marked completed, and the cancelled
// column is left as it is.
bool DatabaseUserSave::ForceContractEnd(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("relationship", contract.Relationship(), TypeAffinity::Integer)
                                    .Set("relationship_change", contract.RelationshipChange(), TypeAffinity::Integer)
                                    .Set("cancelled_flights_count", contract.CancelledFlightsCount(), TypeAffinity::Integer)
                                    .Set("end_datetime", contract.EndDate(), TypeAffinity::Integer)
                                    .Set("state", contract._state.Value(), TypeAffinity::Text)
                                    .Set("completed", true, TypeAffinity::Text)
                                    .Set("completion_status", contract._completionStatus, TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("contract_id", "=", contract.ContractId(), TypeAffinity::Text)));
}

// The terms row goes first in the chain and replaces a stored one that conflicts with it; the
// services and prerequisites follow as plain inserts.
bool DatabaseUserSave::AddContractInfo(const ContractInfoRow& contract) {
    const Ledgerwick::InsertInto terms = Ledgerwick::InsertInto(ContractInfoTable).OrReplace().Entities(std::vector<ContractInfoRow>{contract});
    std::vector<const Ledgerwick::IQueryElement*> chain{&terms};
    // Filled completely before its addresses enter the chain, since growth could move the
    // statements. An empty detail list adds none.
    std::vector<Ledgerwick::InsertInto> details;
    if (!contract.NecessaryServices.empty())
        details.push_back(Ledgerwick::InsertInto(ContractServiceTable).Entities(contract.NecessaryServices));
    if (!contract.ContractPrerequisites.empty())
        details.push_back(Ledgerwick::InsertInto(ContractPrerequisiteTable).Entities(contract.ContractPrerequisites));
    for (const auto& detail : details) chain.push_back(&detail);
    return RunChain(chain, WriteForm::Standard);
}

bool DatabaseUserSave::AddPlayerContract(const PlayerContractRow& contract) { return AddPlayerContracts({&contract}); }

bool DatabaseUserSave::UpdateCurrentFlightTable(const std::vector<CurrentFlightStateRow>& rows) {
    return ReplaceCurrentFlightRows(rows, WriteForm::Standard);
}

// Makes the table hold exactly the given rows: a delete without a condition empties it, then one
// insert fills it, both in one chain. The delete has to come first, or it would remove the new
// rows.
bool DatabaseUserSave::ReplaceCurrentFlightRows(const std::vector<CurrentFlightStateRow>& rows, WriteForm form) {
    const Ledgerwick::Delete clear(CurrentFlightTable);
    std::vector<const Ledgerwick::IQueryElement*> chain{&clear};
    // Declared outside the if so that the statement still exists when RunChain reads its address.
    std::optional<Ledgerwick::InsertInto> insert;
    // With no rows the chain is the delete alone, which leaves the table empty.
    if (!rows.empty()) {
        // The table has just been emptied, so the replace clause matters for entries of the list
        // that conflict with each other; the later one stays.
        insert.emplace(Ledgerwick::InsertInto(CurrentFlightTable).OrReplace().Entities(rows));
        chain.push_back(&*insert);
    }
    return RunChain(chain, form);
}

// The query has no ORDER BY, so callers should not rely on the order of the rows.
std::vector<CurrentFlightStateRow> DatabaseUserSave::FetchCurrentFlightsFromSave() {
    std::vector<CurrentFlightStateRow> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(CurrentFlightTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        try {
            rows.push_back(Ledgerwick::Helper::FromRow<CurrentFlightStateRow>(reader));
        } catch (const std::exception& error) {
            // An unreadable row is reported and skipped; the flights after it are still returned.
            ReportUnreadableRow(reader, error);
        }
    });
    return rows;
}

}  // namespace airport
