// DatabaseUserSave's reads of the ledger and the running totals: financial operations, passenger
// counts, global satisfaction and flight totals (declared in DatabaseUserSave.h).
#include <string>
#include <vector>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/save/usersave/SaveReadException.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/PaxRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// Reads one column of the first totals row. A missing row and a NULL both count as 0, so a caller
// cannot tell an unset total from a true zero. The column is given as a name, not a value, and
// must exist in the table.
int32_t ReadTotal(Ledgerwick::Database& database, const char* column) {
    const auto rows = database.Read<std::optional<int64_t>>(Ledgerwick::Select({Ledgerwick::ColumnName(column)}).From(DatabaseUserSave::TotalsTable).Limit(1));
    if (rows.empty() || !rows.front()) return 0;
    // The count is kept in 32 bits, so a stored total has to stay within 2,147,483,647 to come
    // back unchanged.
    return static_cast<int32_t>(*rows.front());
}

}  // namespace

// The bound is exclusive: with a minTime of 100 a row dated 100 is left out and one dated 101 is
// returned. No order is asked for, so callers must not count on the rows coming by date.
std::vector<FinancialOperationRow> DatabaseUserSave::SelectFinancialOperationsRow(int64_t minTime) {
    return ReadRows<FinancialOperationRow>(Ledgerwick::Select::Of<FinancialOperationRow>()
                                               .From(FinancialOperationTable)
                                               .Where(Ledgerwick::Where::Compare("date", ">", minTime, TypeAffinity::Integer)));
}

// Turns the raw rows into operations with live currency and enum values. Each row is converted
// inside its own try block, so one unusable row is reported and skipped while the rest still load;
// the result can therefore be shorter than the row list.
std::vector<FinancialOperation> DatabaseUserSave::SelectFinancialOperations(int64_t minTime) {
    using Tinkerholt::Extensions::Strings::ToEnum;
    std::vector<FinancialOperation> operations;
    for (const FinancialOperationRow& row : SelectFinancialOperationsRow(minTime)) {
        try {
            Currency* currency = CurrencyManager::GetCurrency(std::string_view(row.CurrencyId()));
            // Throwing here sends an unknown currency down the same report-and-skip path as the
            // other failures, and keeps the null pointer from being used on the next line.
            if (!currency) throw std::invalid_argument("no currency has the id \"" + row.CurrencyId() + "\"");
            // The arguments are evaluated before the element is added, so a conversion that throws
            // leaves the list as it was.
            operations.emplace_back(ToEnum<FinancialOperationId>(row.OperationId(), true), currency->Info(), row.Value(),
                                    ToEnum<FinancialOperationCategory>(row.Category(), true), row.Date(), false);
        } catch (const std::exception& error) {
            DebugUtils::ReportIssue(SaveReadException(
                DebugUtils::CreateDebugMessage(std::string("A saved financial operation could not be read back and was skipped: ") + error.what())));
        }
    }
    return operations;
}

// Adds up the stored values of the given operations over all dates and currencies, as neither is
// filtered. Income and costs offset each other: entries of 500 and -200 give 300.
int64_t DatabaseUserSave::SumFinancialOperationValues(const std::vector<FinancialOperationId>& ids) {
    // No ids means nothing to sum, so the database is not asked.
    if (ids.empty()) return 0;
    std::vector<Ledgerwick::Value> names;
    names.reserve(ids.size());
    // The column holds the enum members' names, not their numbers, so renaming a member cuts it
    // off from rows already saved.
    for (const FinancialOperationId id : ids) names.emplace_back(std::string(Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Name(id)));
    // A 64-bit total, and 0 rather than NULL when no operation matches.
    const auto rows = database_->Read<std::optional<int64_t>>(
        Ledgerwick::Select(std::vector<Ledgerwick::SelectColumnExpression>{Ledgerwick::FunctionExpression::Sum("value")})
            .From(FinancialOperationTable)
            .Where(Ledgerwick::Where::In("operation_id", std::move(names))));
    // A SUM without GROUP BY returns one row even when nothing matches, and that row is NULL; the
    // second test is the one that catches it.
    if (rows.empty() || !rows.front()) return 0;
    return *rows.front();
}

// No row gives nullopt, which keeps "never saved" apart from saved counts of zero.
std::optional<PaxRow> DatabaseUserSave::FetchPaxFromSave() {
    std::vector<PaxRow> rows = ReadRows<PaxRow>(Ledgerwick::Select::Of<PaxRow>().From(PaxTable).Limit(1));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The three updates differ only in the column they name; each changes its own count and passes
// nothing for the other two.
bool DatabaseUserSave::UpdateTotalPax(int64_t totalPax) { return UpdatePaxTotal("total_pax", totalPax); }
bool DatabaseUserSave::UpdateBoardedPax(int64_t boardedPax) { return UpdatePaxTotal("boarded_pax", boardedPax); }
bool DatabaseUserSave::UpdateTheoreticalBoardedPax(int64_t theoreticalBoardedPax) {
    return UpdatePaxTotal("theoretical_boarded_pax", theoreticalBoardedPax);
}

// Nullopt stands for both a missing row and a NULL, so a saved satisfaction of 0 is still returned
// as a value.
std::optional<float> DatabaseUserSave::FetchSatisfaction() {
    const auto rows = database_->Read<std::optional<double>>(
        Ledgerwick::Select({Ledgerwick::ColumnName("global_satisfaction")}).From(SatisfactionTable).Limit(1));
    if (rows.empty() || !rows.front()) return std::nullopt;
    return static_cast<float>(*rows.front());
}

// Copies the saved value into the shared live one. When nothing is saved it returns false and
// leaves the live value alone, so the caller can choose a starting value.
bool DatabaseUserSave::RestoreSatisfaction() {
    const std::optional<float> saved = FetchSatisfaction();
    if (!saved) return false;
    PlayerAirlinesData::GlobalSatisfaction().SetValue(*saved);
    return true;
}

bool DatabaseUserSave::UpdateSatisfaction() { return UpdateSatisfaction(PlayerAirlinesData::GlobalSatisfaction().Value()); }

// Writes the live value as a whole row. Unlike a plain update, this also puts the row back if it
// is missing.
bool DatabaseUserSave::UpdateSavedSatisfaction() {
    // Keyed by rowid 1: without a key, an insert or replace would add a second row beside the one
    // the table starts with, and the reads would go on giving the first.
    return TriggerUpdateRequest(Ledgerwick::InsertInto(SatisfactionTable)
                                    .OrReplace()
                                    .Columns({RowIdColumn, "global_satisfaction"})
                                    .AddValues({DefaultId, PlayerAirlinesData::GlobalSatisfaction().Value()}));
}

// Sums the dollar entries after minTime per operation and period; each tuple holds the operation
// id, the income, the costs as a negative number, and the period's index. With a start of 1000 and
// an interval of 100, an entry dated 1250 falls in period (1250 - 1000) / 100 = 2. Entries of 300,
// -120 and 50 there give 350 and -120.
std::vector<std::tuple<std::string, int64_t, int64_t, int64_t>> DatabaseUserSave::SelectFinancialDetailData(int64_t minTime,
                                                                                                           int64_t timeInterval,
                                                                                                           int64_t gameStartTime) {
    std::vector<std::tuple<std::string, int64_t, int64_t, int64_t>> details;
    if (timeInterval <= 0) {
        // SQLite divides by zero into NULL: every row would fall in one period without an index.
        DebugUtils::ReportIssue(SaveReadException(DebugUtils::CreateDebugMessage(
            "The ledger's detail was asked for periods of " + std::to_string(timeInterval) + " seconds; nothing was read")));
        return details;
    }
    const Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    const std::string dollarId = dollar && dollar->Info() ? dollar->Info()->Id() : std::string();
    // SQLite divides integers towards zero, so an entry less than one interval before the start
    // also lands in period 0. Periods without entries produce no row.
    constexpr const char* kSql =
        "SELECT operation_id, SUM(CASE WHEN value > 0 THEN value else 0 END ) as pos, SUM(CASE WHEN value < 0 THEN value else 0 END ) as neg, "
        "(date - ?) / ? as time FROM financial_operation WHERE date > ? AND currency_id IS ? GROUP BY operation_id, time";
    // The values are bound by position and must follow the question marks: start, interval,
    // minimum date, currency. The first three are all integers, so swapping them would raise no
    // error and only give wrong periods.
    database_->ExecuteBound(kSql,
                            {Ledgerwick::BoundValue::Integer(gameStartTime), Ledgerwick::BoundValue::Integer(timeInterval),
                             Ledgerwick::BoundValue::Integer(minTime), Ledgerwick::BoundValue::Text(dollarId)},
                            [&details](const Ledgerwick::DataReader& row) {
                                // The indexes follow the SELECT list above and have to change with
                                // it. The text is copied into a string the tuple owns.
                                details.emplace_back(row.IsNull(0) ? std::string() : std::string(row.GetText(0)),
                                                     row.IsNull(1) ? 0 : row.GetInt64(1), row.IsNull(2) ? 0 : row.GetInt64(2),
                                                     row.IsNull(3) ? 0 : row.GetInt64(3));
                            });
    return details;
}

// Only builds the statement; the caller has to run it. It names no rowid, and SQLite gives the
// first row of an empty table rowid 1, the row UpdateSavedSatisfaction later replaces, so it
// belongs on an empty table.
Ledgerwick::InsertInto DatabaseUserSave::InitSatisfactionTable(float defaultSatisfaction) {
    Ledgerwick::InsertInto insert(SatisfactionTable);
    insert.Columns({"global_satisfaction"}).AddValues({defaultSatisfaction});
    return insert;
}

// Also only builds the statement. Both columns reject NULL, so both zeros have to be given.
Ledgerwick::InsertInto DatabaseUserSave::InitTotalsTable() {
    Ledgerwick::InsertInto insert(TotalsTable);
    insert.Columns({"flights_commercial", "flights_general_aviation"}).AddValues({0, 0});
    return insert;
}

// Returns a statement that replaces the whole pax row. A replace discards the old row, so all
// three counts must be passed, even those that have not changed.
Ledgerwick::InsertInto DatabaseUserSave::UpdateSavedPax(int64_t totalPax, int64_t boardedPax, int64_t theoreticalBoardedPax) {
    Ledgerwick::InsertInto insert(PaxTable);
    insert.OrReplace()
        .Columns({RowIdColumn, "total_pax", "boarded_pax", "theoretical_boarded_pax"})
        .AddValues({DefaultId, totalPax, boardedPax, theoreticalBoardedPax});
    return insert;
}

// Zero in the member means "not read yet". While the stored total is 0 each call reads the table
// again; once it is, say, 12, later calls return the member without a read. Code that changes the
// stored total must therefore keep the member in step.
int32_t DatabaseUserSave::FlightsCommercialCount() {
    if (flightsCommercialCount_ == 0) flightsCommercialCount_ = ReadTotal(*database_, "flights_commercial");
    return flightsCommercialCount_;
}

int32_t DatabaseUserSave::FlightsGeneralAviationCount() {
    if (flightsGeneralAviationCount_ == 0) flightsGeneralAviationCount_ = ReadTotal(*database_, "flights_general_aviation");
    return flightsGeneralAviationCount_;
}

}  // namespace airport
