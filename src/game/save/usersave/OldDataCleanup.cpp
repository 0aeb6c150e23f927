// DatabaseUserSave's old-data clean-up: the trim that keeps a long-played save small.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/SaturatingMath.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/detail/Connection.h"

namespace airport {
namespace {

using Ledgerwick::Database;

using BoundValue = std::variant<std::nullptr_t, int64_t, std::string>;

constexpr int64_t kSecondsPerDay = 86400;
// General-aviation flights are kept this long after their end, whatever the kept period.
constexpr int64_t kGeneralAviationKeptSeconds = 15 * kSecondsPerDay;
constexpr const char* kGeneralAviationFlightPattern = "general_aviation_ramp%";
// The dates the calendar arithmetic below is defined for: 0001-01-01 to 9999-12-31 (UTC).
constexpr int64_t kEarliestDate = -62135596800;
constexpr int64_t kLatestDate = 253402300799;

std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

// Runs a statement with its values bound (kept prepared on the connection, see ExecuteBound).
int Run(Database& database, const std::string& sql, const std::vector<BoundValue>& values,
        const std::function<void(const Ledgerwick::DataReader&)>& onRow = {}) {
    std::vector<Ledgerwick::BoundValue> bound;
    bound.reserve(values.size());
    for (const BoundValue& value : values) {
        if (const auto* number = std::get_if<int64_t>(&value)) bound.push_back(Ledgerwick::BoundValue::Integer(*number));
        else if (const auto* text = std::get_if<std::string>(&value)) bound.push_back(Ledgerwick::BoundValue::Text(*text));
        else bound.emplace_back();
    }
    return database.ExecuteBound(sql, bound, onRow);
}

std::string ColumnText(const Ledgerwick::DataReader& row, int column) { return std::string(row.GetText(column)); }

std::optional<std::string> ColumnOptionalText(const Ledgerwick::DataReader& row, int column) {
    if (row.IsNull(column)) return std::nullopt;
    return ColumnText(row, column);
}

std::vector<std::string> ReadTexts(Database& database, const std::string& sql, const std::vector<BoundValue>& values) {
    std::vector<std::string> texts;
    Run(database, sql, values, [&texts](const Ledgerwick::DataReader& row) { texts.push_back(ColumnText(row, 0)); });
    return texts;
}

// How many values one statement may bind on this connection.
size_t MaxBoundValues(Database& database) {
    const int limit = sqlite3_limit(database.ConnectionState()->handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    return static_cast<size_t>(std::max(limit, 1));
}

// Runs "<head> IN (?, ...)" over the ids, as many ids per statement as the connection can bind.
void RunForIds(Database& database, const std::string& head, const std::vector<std::string>& ids,
               const std::function<void(const Ledgerwick::DataReader&)>& onRow = {}) {
    const size_t chunk = MaxBoundValues(database);
    for (size_t start = 0; start < ids.size(); start += chunk) {
        const size_t count = std::min(chunk, ids.size() - start);
        std::string sql = head + " IN (";
        for (size_t i = 0; i < count; ++i) sql += i == 0 ? "?" : ", ?";
        sql += ");";
        const std::vector<BoundValue> values(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                             ids.begin() + static_cast<std::ptrdiff_t>(start + count));
        Run(database, sql, values, onRow);
    }
}

void DeleteWhereIn(Database& database, const char* table, const char* column, const std::vector<std::string>& ids) {
    RunForIds(database, "DELETE FROM " + Quoted(table) + " WHERE " + Quoted(column), ids);
}

// 00:00:00 UTC on the first day of the month in which the date lies.
int64_t MonthStart(int64_t unixSeconds) {
    using namespace std::chrono;
    const year_month_day day{floor<days>(sys_seconds{seconds{unixSeconds}})};
    return duration_cast<seconds>(sys_days{day.year() / day.month() / 1}.time_since_epoch()).count();
}

int64_t ClampToCalendar(int64_t unixSeconds) { return std::clamp(unixSeconds, kEarliestDate, kLatestDate); }

struct LedgerRow {
    std::string operationId;
    std::optional<std::string> currencyId;
    int64_t date = 0;
    int64_t value = 0;
    std::optional<std::string> category;
};

// Merged rows keyed by month, then operation id, then currency id, each level in the order its
// keys were first added.
class LedgerGrouping {
public:
    // Rows come month by month, so a month already seen is the last one.
    void Add(int64_t month, const LedgerRow& row) {
        if (months_.empty() || months_.back().start != month) months_.push_back(Month{month, {}});
        AddTo(months_.back(), month, row);
    }
    void AppendTo(std::vector<LedgerRow>& out) const {
        for (const auto& month : months_) {
            for (const auto& operation : month.operations) out.insert(out.end(), operation.rows.begin(), operation.rows.end());
        }
    }

private:
    struct Operation {
        std::string id;
        std::vector<LedgerRow> rows;  // one per currency
    };
    struct Month {
        int64_t start;
        std::vector<Operation> operations;
    };
    static void AddTo(Month& month, int64_t start, const LedgerRow& row) {
        auto operation = std::find_if(month.operations.begin(), month.operations.end(),
                                      [&row](const Operation& o) { return o.id == row.operationId; });
        if (operation == month.operations.end()) operation = month.operations.insert(month.operations.end(), Operation{row.operationId, {}});
        auto merged = std::find_if(operation->rows.begin(), operation->rows.end(),
                                   [&row](const LedgerRow& r) { return r.currencyId == row.currencyId; });
        if (merged != operation->rows.end()) {
            merged->value = SaturatingMath::Add(merged->value, row.value);
            return;
        }
        operation->rows.push_back(LedgerRow{row.operationId, row.currencyId, start, row.value, row.category});
    }

    std::vector<Month> months_;
};

BoundValue TextOrNull(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    return *text;
}

}  // namespace

void DatabaseUserSave::RemoveOldData(int daysToKeep) {
    auto& db = *database_;
    const int64_t saved = GameSavedDate();
    if (saved < kEarliestDate || saved > kLatestDate) {
        throw std::out_of_range("[DatabaseUserSave] The saved game date " + std::to_string(saved) +
                                " lies outside the years 1 to 9999; the old data of the save was not removed");
    }
    const int64_t limit = ClampToCalendar(saved - static_cast<int64_t>(daysToKeep) * kSecondsPerDay);
    const int64_t monthStart = MonthStart(saved);

    {
        Database::Transaction scope(db);
        const auto flightIds = ReadTexts(db,
                                         "SELECT " + Quoted("flight_id") + " FROM " + Quoted(FlightTable) + " WHERE " +
                                             Quoted("real_end_time") + " < ? AND " + Quoted("real_end_time") + " > 0;",
                                         {monthStart});
        if (!flightIds.empty()) {
            for (const char* table : {FlightPerformancePaxThoughtTable, FlightPerformancePaxSpendingTable, FlightPerformancePaxNeedsTable}) {
                DeleteWhereIn(db, table, "flight_id", flightIds);
            }
        }
        scope.Commit();
    }

    RemoveOldContracts(limit);
    AggregateFinancialOperations(limit);

    Run(db,
        "DELETE FROM " + Quoted(FlightTable) + " WHERE " + Quoted("flight_id") + " LIKE ? AND " + Quoted("real_end_time") +
            " < ? AND " + Quoted("real_end_time") + " > 0;",
        {std::string(kGeneralAviationFlightPattern), GameSavedDate() - kGeneralAviationKeptSeconds});
    Run(db, "DELETE FROM " + Quoted(HistoryTable) + " WHERE " + Quoted(GameDateColumn) + " < ?;", {limit});

    // Outside any transaction: SQLite refuses to compact inside one. Into a copy that replaces the
    // file in one rename: VACUUM in place commits before it shortens the file, so a stop between
    // the two left a file longer than its header counts.
    CommitFrameWrites();
    // Only when a quarter of the file or more is free pages: SQLite fills free pages again before
    // it grows the file, so compacting a save with a few free pages (most starts remove nothing)
    // would rewrite and sync the whole file to give back next to no room.
    const int64_t pages = std::stoll(db.ReadStrings("PRAGMA page_count;").at(0).at(0));
    const int64_t freePages = std::stoll(db.ReadStrings("PRAGMA freelist_count;").at(0).at(0));
    if (freePages > 0 && freePages * 4 >= pages) db.Compact();
}

void DatabaseUserSave::RemoveOldContracts(int64_t limit) {
    auto& db = *database_;
    Database::Transaction scope(db);
    const auto contractIds = ReadTexts(db,
                                       "SELECT " + Quoted("contract_id") + " FROM " + Quoted(PlayerContractTable) + " WHERE " +
                                           Quoted("end_datetime") + " < ? AND " + Quoted("end_datetime") + " > 0;",
                                       {limit});
    if (!contractIds.empty()) RemoveContracts(contractIds);
    scope.Commit();
}

void DatabaseUserSave::RemoveContracts(const std::vector<std::string>& contractIdsToDelete) {
    auto& db = *database_;
    Database::Transaction scope(db);
    for (const char* table : {PlayerContractTable, PlayerContractObjectiveTable, ContractInfoTable, ContractObjectiveTable,
                              ContractPrerequisiteTable, ContractServiceTable, ContractDelayTable, ContractWearValueTable}) {
        DeleteWhereIn(db, table, "contract_id", contractIdsToDelete);
    }
    std::vector<std::string> flightIds;
    RunForIds(db, "SELECT " + Quoted("flight_id") + " FROM " + Quoted(FlightTable) + " WHERE " + Quoted("contract_id"),
              contractIdsToDelete, [&flightIds](const Ledgerwick::DataReader& row) { flightIds.push_back(ColumnText(row, 0)); });
    for (const char* table : {FlightTable, FlightPerformanceTable, FlightPerformanceObjectiveCompletionTable,
                              FlightPerformanceServiceSatisfactionTable, FlightPerformancePaxThoughtTable,
                              FlightPerformancePaxSpendingTable, FlightPerformancePaxNeedsTable}) {
        DeleteWhereIn(db, table, "flight_id", flightIds);
    }
    scope.Commit();
}

void DatabaseUserSave::AggregateFinancialOperations(int64_t limit) {
    auto& db = *database_;
    const int64_t boundary = MonthStart(ClampToCalendar(limit));
    Database::Transaction scope(db);

    std::optional<int64_t> archivedRead;
    Run(db, "SELECT " + Quoted(FinancialOperationsArchivingMonthColumn) + " FROM " + Quoted(DateTable) + " LIMIT 1;",
        {}, [&archivedRead](const Ledgerwick::DataReader& row) { archivedRead = row.GetInt64(0); });
    const int64_t archived = archivedRead.value_or(0);
    if (archived >= boundary) {  // the months before boundary are already merged
        scope.Commit();
        return;
    }

    // Rows dated before year 1 cannot be placed in a month; they are left as they are.
    const int64_t from = std::max(archived, kEarliestDate);
    const std::string condition = " WHERE " + Quoted("date") + " >= ? AND " + Quoted("date") + " < ?";
    std::vector<LedgerRow> rows;
    Run(db,
        "SELECT " + Quoted("operation_id") + ", " + Quoted("currency_id") + ", " + Quoted("date") + ", " + Quoted("value") + ", " +
            Quoted("category") + " FROM " + Quoted(FinancialOperationTable) + condition + " ORDER BY rowid;",
        {from, boundary}, [&rows](const Ledgerwick::DataReader& row) {
            rows.push_back(LedgerRow{ColumnText(row, 0), ColumnOptionalText(row, 1), row.GetInt64(2), row.GetInt64(3),
                                     ColumnOptionalText(row, 4)});
        });

    if (!rows.empty()) {
        // Month by month, each month's rows in read order.
        std::vector<std::pair<int64_t, const LedgerRow*>> byMonth;
        byMonth.reserve(rows.size());
        for (const auto& row : rows) byMonth.emplace_back(MonthStart(row.date), &row);
        std::stable_sort(byMonth.begin(), byMonth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        LedgerGrouping incomes;
        LedgerGrouping spendings;
        for (const auto& [month, row] : byMonth) (row->value >= 0 ? incomes : spendings).Add(month, *row);
        std::vector<LedgerRow> merged;
        incomes.AppendTo(merged);
        spendings.AppendTo(merged);

        Run(db, "DELETE FROM " + Quoted(FinancialOperationTable) + condition + ";", {from, boundary});
        const std::string insert = "INSERT INTO " + Quoted(FinancialOperationTable) + " (" + Quoted("operation_id") + ", " +
                                   Quoted("currency_id") + ", " + Quoted("date") + ", " + Quoted("value") + ", " + Quoted("category") +
                                   ") VALUES (?, ?, ?, ?, ?);";
        for (const auto& row : merged)
            Run(db, insert, {row.operationId, TextOrNull(row.currencyId), row.date, row.value, TextOrNull(row.category)});
    }

    Run(db, "UPDATE " + Quoted(DateTable) + " SET " + Quoted(FinancialOperationsArchivingMonthColumn) + " = ? WHERE " + RowIdColumn + " = ?;",
        {boundary, static_cast<int64_t>(DefaultId)});
    scope.Commit();
}

}  // namespace airport
