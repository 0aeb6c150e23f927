/*
 * Turns saved ledger rows into totals per period with three SELECT statements over the same table.
 * Each one first computes the shared parameters from the game clock and the configuration, then
 * looks up the save's database, then lets SQL number, filter and sum the rows. Without a usable
 * save the result is empty. Detail rows keep their operation and category as saved text until
 * ParseEnums is called.
 */
#include "game/save/finances/FinancesDatabaseUtils.h"

#include "base/DateTime.h"
#include "engine/Debug.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/Utils.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Value.h"

namespace airport {
namespace {

using Ledgerwick::BoundValue;

// The parameters shared by the three statements, in the order of their placeholders: S, L, O, D.
struct Query {
    int64_t start = 0;
    int64_t length = 0;
    int64_t offset = 0;
    std::string dollarId;

    std::vector<BoundValue> Values() const {
        return {BoundValue::Integer(start), BoundValue::Integer(length), BoundValue::Integer(offset), BoundValue::Text(dollarId)};
    }
};

Query Prepare(FinanceTimeInterval interval, int32_t timeRange) {
    Query query;
    query.length = FinanceTimeIntervalExtensions::GetLongValue(interval);  // before any query runs
    query.start = FinancesDatabaseUtils::GetGameStartTime();
    const Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    query.dollarId = dollar && dollar->Info() ? dollar->Info()->Id() : std::string();
    const int64_t now = CurrentGameTime::Now();
    // This is the number of the oldest period shown. With a length of 86400, a start of 0, now at
    // 864100 and a range of 7 it is 10 - 6 = 4: a row of period 10 gets index 6, period 4 gets 0,
    // and period 3 gets -1, which the WHERE clause drops. Early in a game it is negative, and the
    // lowest indexes have no rows.
    query.offset = (now - query.start) / query.length - (int64_t{timeRange} - 1);
    return query;
}

Ledgerwick::Database* SaveDatabase() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    return save && !save->IsDisposed() ? &save->Database() : nullptr;
}

// These three placeholders must stay ahead of the one in the WHERE text, and each select list must
// define timeIndex, which the filter and the grouping use.
constexpr const char* kPeriodColumns = "SELECT SUM(value) as total, ((date - ?) / ?) - ? as timeIndex ";
constexpr const char* kDollarRowsWithCategory = "FROM financial_operation WHERE timeIndex >= 0 AND currency_id IS ? AND category IS NOT NULL";

// extraCondition goes into the SQL text as it is, so it has to be fixed text without placeholders:
// only the four shared values are bound.
FinancesDatabaseUtils::PeriodTotals SelectPeriodTotals(FinanceTimeInterval interval, int32_t timeRange, const char* extraCondition) {
    const Query query = Prepare(interval, timeRange);
    FinancesDatabaseUtils::PeriodTotals totals;
    Ledgerwick::Database* database = SaveDatabase();
    if (!database) return totals;
    const std::string sql = std::string(kPeriodColumns) + kDollarRowsWithCategory + extraCondition + " GROUP BY timeIndex";
    database->ExecuteBound(sql, query.Values(), [&totals](const Ledgerwick::DataReader& row) {
        totals.emplace_back(row.GetInt64(0), static_cast<int32_t>(row.GetInt64(1)));
    });
    return totals;
}

}  // namespace

// Sets both enums anew, so an Override made before this call is lost.
void FinanceDetailsQueryResult::ParseEnums() {
    using Tinkerholt::Extensions::EnumNames;
    if (auto id = EnumNames<FinancialOperationId>::Parse(_operationIdString, false))
        _operationId = *id;
    else {
        engine::Debug::LogError("Cannot parse enum " + _operationIdString);
        _operationId = FinancialOperationId::BusinessAngelBank;
    }
    if (auto category = EnumNames<FinancialOperationCategory>::Parse(_categoryString, false))
        _category = *category;
    else {
        engine::Debug::LogError("Cannot parse enum " + _categoryString);
        _category = FinancialOperationCategory::Default;
    }
}

int64_t FinancesDatabaseUtils::GetGameStartTime() {
    const auto& startDate = SaveGameHooks::Hooks().gameStartDate;
    const int64_t start = startDate ? startDate() : Utils::DateTimeToTimestamp(DateTime());
    // The start date is a UTC date: its time of day is the timestamp's remainder of a day.
    const int64_t secondOfDay = ((start % 86'400) + 86'400) % 86'400;
    // The double modulo keeps the second of the day from going negative: a start of -100 gives
    // 86300, and so a midnight of -86400.
    return start - secondOfDay;
}

FinancesDatabaseUtils::PeriodTotals FinancesDatabaseUtils::SelectBenefitLoss(FinanceTimeInterval interval, int32_t timeRange) {
    return SelectPeriodTotals(interval, timeRange, "");
}

FinancesDatabaseUtils::PeriodTotals FinancesDatabaseUtils::SelectCashFlow(FinanceTimeInterval interval, int32_t timeRange) {
    // Expenses are dropped before the sum, so a period with nothing but expenses has no row rather
    // than a zero total.
    return SelectPeriodTotals(interval, timeRange, " AND value > 0");
}

std::vector<FinanceDetailsQueryResult> FinancesDatabaseUtils::SelectFinancesDetails(FinanceTimeInterval interval, int32_t timeRange) {
    const Query query = Prepare(interval, timeRange);
    std::vector<FinanceDetailsQueryResult> results;
    Ledgerwick::Database* database = SaveDatabase();
    if (!database) return results;
    const std::string sql = std::string("SELECT operation_id, category, SUM(value) as total, ((date - ?) / ?) - ? as timeIndex ") +
                            kDollarRowsWithCategory + " GROUP BY operation_id, category, timeIndex";
    // Columns are read by position, so these indexes must follow the select list above.
    database->ExecuteBound(sql, query.Values(), [&results](const Ledgerwick::DataReader& row) {
        results.emplace_back(std::string(row.GetText(0)), std::string(row.GetText(1)), row.GetInt64(2), static_cast<int32_t>(row.GetInt64(3)));
    });
    return results;
}

}  // namespace airport
