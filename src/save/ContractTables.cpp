// DatabaseUserSave's reads and writes of the contract, player-contract, flight and flights-in-
// progress tables that the loader and its repair use. Every outside value is bound.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/DatabaseUserSave.h"
#include "save/FlightFilter.h"
#include "save/ledgerwick/BatchInsert.h"
#include "save/ledgerwick/DataReader.h"
#include "save/ledgerwick/Database.h"
#include "save/ledgerwick/InsertInto.h"
#include "save/ledgerwick/RowMapping.h"
#include "save/ledgerwick/Update.h"
#include "save/rows/ContractInfoRow.h"
#include "save/rows/CurrentFlightStateRow.h"
#include "save/rows/FlightRow.h"
#include "save/rows/FlightRowSource.h"
#include "save/rows/PlayerContractRow.h"
#include "save/rows/RowValues.h"
#include "airlines/ContractState.h"
#include "airlines/ContractStatus.h"

namespace airport {
namespace {

using Ledgerwick::BoundValue;
using Ledgerwick::TypeAffinity;

// Quoting lets column names that are also keywords, such as "from", work. A quote inside the name
// is not escaped, so pass only fixed names, never outside text.
std::string Q(const char* name) { return std::string("\"") + name + "\""; }

// The flight filter's WHERE clause with its values, in order.
std::string FlightWhere(const FlightFilter& filter, std::vector<BoundValue>& values) {
    // Each term with a placeholder pushes its value in the same step. Keep the two together: the
    // n-th "?" takes the n-th value, so a value pushed elsewhere would shift all later ones.
    std::vector<std::string> terms;
    if (filter.rampUid) {
        terms.push_back(Q("ramp_uid") + " = ?");
        values.push_back(BoundValue::Text(*filter.rampUid));
    }
    if (filter.contractId) {
        terms.push_back(Q("contract_id") + " = ?");
        values.push_back(BoundValue::Text(*filter.contractId));
    }
    // A NULL end time counts as 0, so a flight that never had one stored is also not flown.
    if (filter.onlyNotFlown) terms.push_back("IFNULL(" + Q("real_end_time") + ", 0) = 0");
    // Booleans are stored as 'true'/'True' texts (or bare 1 by older writers).
    if (!filter.includeCancelled) terms.push_back("IFNULL(LOWER(" + Q("cancelled") + "), 'false') NOT IN ('true', '1')");
    // Both date bounds are inclusive. Once either is set, flights with a NULL start drop out,
    // since a comparison with NULL is not true.
    if (filter.minimumDate) {
        terms.push_back(Q("start_datetime") + " >= ?");
        values.push_back(BoundValue::Integer(*filter.minimumDate));
    }
    if (filter.maximumDate) {
        terms.push_back(Q("start_datetime") + " <= ?");
        values.push_back(BoundValue::Integer(*filter.maximumDate));
    }
    // The kind is read from the id's prefix alone. With any other value of types neither term is
    // added and both kinds come back.
    if (filter.types == FetchFlightsType::GeneralAviationFlights) terms.push_back(Q("flight_id") + " LIKE 'general%'");
    if (filter.types == FetchFlightsType::PAXFlights) terms.push_back(Q("flight_id") + " NOT LIKE 'general%'");
    // Unset adds no term. This condition is separate from includeCancelled and both can apply:
    // cancelled = true together with includeCancelled = false matches no flight.
    if (filter.cancelled)
        terms.push_back(*filter.cancelled ? "(" + Q("cancelled") + " = 'true' OR " + Q("cancelled") + " = 'True')"
                                          : "(" + Q("cancelled") + " = 'false' OR " + Q("cancelled") + " = 'False')");
    std::string where;
    // An empty filter gives an empty string, so the statement covers the whole table. With a ramp
    // and onlyNotFlown set, the result is WHERE "ramp_uid" = ? AND IFNULL("real_end_time", 0) = 0,
    // with one bound value.
    for (size_t i = 0; i < terms.size(); ++i) where += (i == 0 ? " WHERE " : " AND ") + terms[i];
    return where;
}

}  // namespace

std::vector<ContractInfoRow> DatabaseUserSave::RequestContractInfoFromSave(bool withDetails) {
    std::vector<ContractInfoRow> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(ContractInfoTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        // The try sits inside the row callback, so one bad row is reported and left out while the
        // read goes on with the next.
        try {
            ContractInfoRow row = Ledgerwick::Helper::FromRow<ContractInfoRow>(reader);
            // A row that maps but holds unusable content is thrown into the same catch as one that
            // fails to map, so both are reported alike.
            if (const auto reason = row.UnreadableReason()) throw std::invalid_argument(*reason);
            rows.push_back(std::move(row));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    if (!withDetails) return rows;
    // The details are read only after the contract rows are complete, with two statements per
    // contract: three contracts take 1 + 2 * 3 = 7. Objectives are not read here.
    for (ContractInfoRow& row : rows) {
        const std::vector<BoundValue> id{BoundValue::Text(row.ContractId())};
        database_->ExecuteBound("SELECT * FROM " + Q(ContractServiceTable) + " WHERE " + Q("contract_id") + " = ?;", id,
                                [&row](const Ledgerwick::DataReader& reader) {
                                    // A bad service row costs only itself; the contract keeps its
                                    // other services.
                                    try {
                                        row.NecessaryServices.push_back(Ledgerwick::Helper::FromRow<ContractServiceRow>(reader));
                                    } catch (const std::exception& error) {
                                        ReportUnreadableRow(reader, error);
                                    }
                                });
        database_->ExecuteBound("SELECT * FROM " + Q(ContractPrerequisiteTable) + " WHERE " + Q("contract_id") + " = ?;", id,
                                [&row](const Ledgerwick::DataReader& reader) {
                                    try {
                                        row.ContractPrerequisites.push_back(Ledgerwick::Helper::FromRow<ContractPrerequisiteRow>(reader));
                                    } catch (const std::exception& error) {
                                        ReportUnreadableRow(reader, error);
                                    }
                                });
    }
    return rows;
}

std::vector<std::shared_ptr<PlayerContractRow>> DatabaseUserSave::RequestPlayerContractsFromSave() {
    std::vector<std::shared_ptr<PlayerContractRow>> rows;
    database_->ExecuteBound("SELECT * FROM " + Q(PlayerContractTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        try {
            // The rows are shared pointers, the form in which PlayerContractData keeps its
            // records, so holders of a contract see the same row.
            auto row = std::make_shared<PlayerContractRow>(Ledgerwick::Helper::FromRow<PlayerContractRow>(reader));
            // The registry check of UnreadableReason waits for the contracts' restore; the stored
            // texts must name members now.
            if (auto reason = RowValues::CheckStored<ContractState>("state", row->_state.Value(), false)) throw std::invalid_argument(*reason);
            if (auto reason = RowValues::CheckStored<ContractStatus>("completion_status", row->_completionStatus, true))
                throw std::invalid_argument(*reason);
            // Only rows that passed both checks get here; a failed check throws and the row is
            // reported instead.
            rows.push_back(std::move(row));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    return rows;
}

std::vector<FlightRow> DatabaseUserSave::FetchFlightsFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    std::vector<FlightRow> rows;
    // The id as second sort key gives flights with the same start a fixed order.
    database_->ExecuteBound("SELECT * FROM " + Q(FlightTable) + where + " ORDER BY " + Q("start_datetime") + ", " + Q("flight_id") + ";",
                            values, [&rows](const Ledgerwick::DataReader& reader) {
                                try {
                                    rows.push_back(Ledgerwick::Helper::FromRow<FlightRow>(reader));
                                } catch (const std::exception& error) {
                                    ReportUnreadableRow(reader, error);
                                }
                            });
    return rows;
}

// Counts in the database without mapping rows. A stored row that cannot be read is therefore
// counted here, though FetchFlightsFromSave would leave it out.
int64_t DatabaseUserSave::CountFlightsFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    int64_t count = 0;
    database_->ExecuteBound("SELECT COUNT(*) FROM " + Q(FlightTable) + where + ";", values,
                            [&count](const Ledgerwick::DataReader& reader) { count = reader.IsNull(0) ? 0 : reader.GetInt64(0); });
    return count;
}

// Reads only the id column, so a flight whose other columns are unreadable still gives its id.
// Flights with the same start come in no fixed order, as the date is the only sort key.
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

std::string DatabaseUserSave::GetLatestFlightIdFromSave(const FlightFilter& filter) {
    std::vector<BoundValue> values;
    const std::string where = FlightWhere(filter, values);
    std::string id;
    // MAX takes the greatest id among the matching flights, whatever their start dates. Without a
    // match it still gives one row, holding NULL, so the result stays an empty string.
    database_->ExecuteBound("SELECT MAX(" + Q("flight_id") + ") FROM " + Q(FlightTable) + where + ";", values,
                            [&id](const Ledgerwick::DataReader& reader) {
                                if (!reader.IsNull(0)) id = std::string(reader.GetText(0));
                            });
    return id;
}

std::optional<FlightRow> DatabaseUserSave::FetchSpecificFlightFromSave(const std::string& flightId) {
    std::optional<FlightRow> found;
    database_->ExecuteBound("SELECT * FROM " + Q(FlightTable) + " WHERE " + Q("flight_id") + " = ?;", {BoundValue::Text(flightId)},
                            [&found](const Ledgerwick::DataReader& reader) {
                                try {
                                    // The first row that maps wins and later ones are not mapped.
                                    // If mapping throws, found stays empty and a further row with
                                    // this id can still fill it. No row, or none readable, gives
                                    // nullopt.
                                    if (!found) found = Ledgerwick::Helper::FromRow<FlightRow>(reader);
                                } catch (const std::exception& error) {
                                    ReportUnreadableRow(reader, error);
                                }
                            });
    return found;
}

bool DatabaseUserSave::AddFlight(const FlightRowSource& flight) { return AddFlights(std::vector<const FlightRowSource*>{&flight}); }

bool DatabaseUserSave::UpdateFromAndTo(const FlightRowSource& flight) {
    // The whole row is built, but only its two airports' columns and the id are used; the other
    // stored columns stay as they are. The write lambda refers to this local, so it must run
    // before the method returns.
    const FlightRow row = flight.CreateFlightSave();
    // "from" and "to" are SQL keywords, quoted here; the values are bound.
    return RunWrite(
        [this, &row] {
            database_->ExecuteBound("UPDATE " + Q(FlightTable) + " SET " + Q("from") + " = ?, " + Q("to") + " = ? WHERE " + Q("flight_id") + " = ?;",
                                    {BoundValue::Text(row.From()), BoundValue::Text(row.To()), BoundValue::Text(row.FlightId())});
        },
        true);
}

void DatabaseUserSave::DeleteIsolatedContractLines() {
    // One transaction covers the three detail tables. Unlike the offers' removal in the contract
    // registry, nothing is caught here, so a failure reaches the caller.
    Ledgerwick::Database::Transaction scope(*database_);
    for (const char* table : {ContractPrerequisiteTable, ContractServiceTable, ContractObjectiveTable}) {
        // The IS NOT NULL is essential. With stored ids A and NULL, the test B NOT IN (A, NULL)
        // yields NULL rather than true, so a single contract without an id would keep every
        // isolated line from being deleted. With no contract ids at all, the list is empty and all
        // lines go.
        database_->ExecuteBound("DELETE FROM " + Q(table) + " WHERE " + Q("contract_id") + " NOT IN (SELECT " + Q("contract_id") + " FROM " +
                                    Q(ContractInfoTable) + " WHERE " + Q("contract_id") + " IS NOT NULL);",
                                {});
    }
    scope.Commit();
}

// Updates just the three columns that describe the end. The rest of the stored row, such as the
// hidden flag, keeps its value, unlike with AddPlayerContract, which writes the row as a whole.
bool DatabaseUserSave::ForceContractEnd(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("state", contract._state.Value(), TypeAffinity::Text)
                                    .Set("completion_status", contract._completionStatus, TypeAffinity::Text)
                                    .Set("end_datetime", contract.EndDate(), TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare("contract_id", "=", contract.ContractId(), TypeAffinity::Text)));
}

bool DatabaseUserSave::AddContractInfo(const ContractInfoRow& contract) {
    const Ledgerwick::InsertInto terms = Ledgerwick::InsertInto(ContractInfoTable).OrReplace().Entities(std::vector<ContractInfoRow>{contract});
    // The chain holds plain pointers to statements in this method's locals, and the contract's own
    // row comes first, ahead of its details.
    std::vector<const Ledgerwick::IQueryElement*> chain{&terms};
    std::vector<Ledgerwick::InsertInto> details;
    // An empty list adds no statement, so a contract without services or prerequisites is written
    // with a single insert.
    if (!contract.NecessaryServices.empty())
        details.push_back(Ledgerwick::InsertInto(ContractServiceTable).Entities(contract.NecessaryServices));
    if (!contract.ContractPrerequisites.empty())
        details.push_back(Ledgerwick::InsertInto(ContractPrerequisiteTable).Entities(contract.ContractPrerequisites));
    // The addresses are taken only once details is full. Taking them while it grows would leave
    // dangling pointers, because push_back can move the elements.
    for (const auto& detail : details) chain.push_back(&detail);
    return RunChain(chain, WriteForm::Standard);
}

bool DatabaseUserSave::AddPlayerContract(const PlayerContractRow& contract) {
    // OrReplace lets the same call serve a first save and a later change of the contract.
    return TriggerUpdateRequest(Ledgerwick::InsertInto(PlayerContractTable).OrReplace().Entities(std::vector<PlayerContractRow>{contract}));
}

// Replaces the table's content: the delete comes first in the chain, then the insert of the new
// rows. An empty list sends the delete alone and leaves the table empty.
bool DatabaseUserSave::UpdateCurrentFlightTable(const std::vector<CurrentFlightStateRow>& rows) {
    const Ledgerwick::Delete clear(CurrentFlightTable);
    std::vector<const Ledgerwick::IQueryElement*> chain{&clear};
    // Declared outside the if so that the statement outlives the block; the chain keeps a pointer
    // to it until RunChain returns.
    std::optional<Ledgerwick::InsertInto> insert;
    if (!rows.empty()) {
        insert.emplace(Ledgerwick::InsertInto(CurrentFlightTable).OrReplace().Entities(rows));
        chain.push_back(&*insert);
    }
    return RunChain(chain, WriteForm::Standard);
}

std::vector<CurrentFlightStateRow> DatabaseUserSave::FetchCurrentFlightsFromSave() {
    std::vector<CurrentFlightStateRow> rows;
    // No ORDER BY, so callers must not rely on the order of the rows.
    database_->ExecuteBound("SELECT * FROM " + Q(CurrentFlightTable) + ";", {}, [&rows](const Ledgerwick::DataReader& reader) {
        try {
            rows.push_back(Ledgerwick::Helper::FromRow<CurrentFlightStateRow>(reader));
        } catch (const std::exception& error) {
            ReportUnreadableRow(reader, error);
        }
    });
    return rows;
}

}  // namespace airport
