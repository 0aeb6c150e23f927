#pragma once
// The finance screens' figures read from the saved ledger ("financial_operation"): per reporting
// period, the net dollar result, the dollar incomes and the net result per operation kind and
// category. Only dollar rows with a category count; summing and grouping happen in SQL, so each
// query gives at most one row per period (and kind and category). Every value is bound, never
// spliced: the currency configuration may come from downloaded content.
//
// Periods count from the midnight that begins the game's start day (S): period k covers game times
// S + k*L to S + (k+1)*L - 1. Of the C periods asked for, the current one has time index C - 1 and
// the oldest shown 0; consumers put time index t in column C - 1 - t (column 0: the current period).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/core/FinanceTimeInterval.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"

namespace airport {

class FinanceDetailsQueryResult {
public:
    static constexpr const char* TotalFieldName = "total";
    static constexpr const char* TimeIndexFieldName = "timeIndex";

    FinanceDetailsQueryResult() = default;
    FinanceDetailsQueryResult(std::string operationId, std::string category, int64_t total, int32_t timeIndex)
        : _operationIdString(std::move(operationId)), _categoryString(std::move(category)), _total(total), _timeIndex(timeIndex) {}

    // The saved names parsed; a name that does not parse is logged ("Cannot parse enum ") and
    // counts as the first member (BusinessAngelBank, Default).
    void ParseEnums();
    void Override(FinancialOperationId id) { _operationId = id; }
    void Override(FinancialOperationCategory category) { _category = category; }

    FinancialOperationId OperationId() const { return _operationId; }
    FinancialOperationCategory Category() const { return _category; }
    int64_t Total() const { return _total; }
    int32_t TimeIndex() const { return _timeIndex; }

private:
    std::string _operationIdString;
    std::string _categoryString;
    int64_t _total = 0;
    int32_t _timeIndex = 0;
    FinancialOperationId _operationId = FinancialOperationId::BusinessAngelBank;
    FinancialOperationCategory _category = FinancialOperationCategory::Default;
};

class FinancesDatabaseUtils {
public:
    // (total, time index) pairs; periods without a matching row are absent.
    using PeriodTotals = std::vector<std::pair<int64_t, int32_t>>;

    // S: the game's start date at midnight, in Unix seconds.
    static int64_t GetGameStartTime();
    // Incomes minus expenses of each period.
    static PeriodTotals SelectBenefitLoss(FinanceTimeInterval interval, int32_t timeRange);
    // The incomes (positive values) of each period.
    static PeriodTotals SelectCashFlow(FinanceTimeInterval interval, int32_t timeRange);
    // The net result of each period per saved operation id and category.
    static std::vector<FinanceDetailsQueryResult> SelectFinancesDetails(FinanceTimeInterval interval, int32_t timeRange);
};

}  // namespace airport
