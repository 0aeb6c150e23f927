/*
 * Reads planned flights from the user save's flight table by SQL: the flights of one contract as
 * sorted rows, and the number of flights on one ramp. Both queries bind the id as a parameter and
 * give an empty result or 0 when there is no open save or the read throws. Callers therefore
 * cannot tell a failed read from one that found nothing.
 */
#include "game/simulation/core/FlightTable.h"

#include <algorithm>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"

namespace airport {

std::vector<FlightRow> FlightTable::ContractFlights(const std::string& contractId) {
    std::vector<FlightRow> rows;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) return rows;
    // A table name cannot be a bound parameter, so it is joined into the text, while the contract
    // id is bound. The reader's indices 0 to 2 follow this column order.
    const std::string sql = std::string("SELECT flight_id, ramp_uid, start_datetime FROM ") + DatabaseUserSave::FlightTable +
                            " WHERE contract_id = ?";
    // A failing read is logged by the database; the flight then counts as not found.
    try {
    save->Database().ExecuteBound(sql, {Ledgerwick::BoundValue::Text(contractId)}, [&rows](const Ledgerwick::DataReader& reader) {
        FlightRow row;
        row._flightId = std::string(reader.GetText(0));
        // Searching backwards from position 0 can match only at the start, so this skips ids that
        // begin with the general-aviation prefix.
        if (row._flightId.rfind(kGeneralAviationIdPrefix, 0) == 0) return;
        row._rampId = reader.IsNull(1) ? std::string() : std::string(reader.GetText(1));
        row._startTime = reader.IsNull(2) ? 0 : reader.GetInt64(2);
        rows.push_back(std::move(row));
    });
    } catch (const std::exception&) {
        // Rows read before the failure are dropped as well, so a partial list is never returned.
        return {};
    }
    for (FlightRow& row : rows) row._contractId = contractId;
    // Earliest start first, with a missing start time counting as 0 and so sorting ahead of later
    // times. Equal times are ordered by flight id, which keeps the result independent of the
    // database's row order.
    std::stable_sort(rows.begin(), rows.end(), [](const FlightRow& a, const FlightRow& b) {
        if (a._startTime != b._startTime) return a._startTime < b._startTime;
        return a._flightId < b._flightId;
    });
    return rows;
}

int64_t FlightTable::CountRampFlights(const std::string& rampUID) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) return 0;
    int64_t count = 0;
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + DatabaseUserSave::FlightTable + " WHERE ramp_uid = ?";
    try {
        // COUNT(*) yields a single row even when no flight matches, so the callback sets the count
        // once.
        save->Database().ExecuteBound(sql, {Ledgerwick::BoundValue::Text(rampUID)},
                                      [&count](const Ledgerwick::DataReader& reader) { count = reader.IsNull(0) ? 0 : reader.GetInt64(0); });
    } catch (const std::exception&) {
        return 0;
    }
    return count;
}

}  // namespace airport
