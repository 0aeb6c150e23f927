#pragma once
// The finance screens' detail lines: the detail query regrouped into the lines the screens show,
// then one record per (operation kind, category) with one total per column. No state is kept
// between refreshes.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/save/finances/FinancesDatabaseUtils.h"

namespace airport {

class FinanceDetailData {
public:
    FinanceDetailData(FinancialOperationId operationId, FinancialOperationCategory category, int32_t columnCount)
        : _operationId(operationId), _category(category), _totals(static_cast<size_t>(columnCount < 0 ? 0 : columnCount)) {}

    FinancialOperationId OperationId() const { return _operationId; }
    FinancialOperationCategory Category() const { return _category; }
    // One amount per column (0: the current period); none means no operation in that period.
    const std::vector<std::optional<int64_t>>& Totals() const { return _totals; }

    // Adds a query total of that time index to its column (entries - 1 - index). A time index
    // with no column (a row dated after the current period) is skipped.
    void AddToTotal(int32_t index, int64_t value);
    // Appends the mean of the columns that hold a value, truncated toward zero; none when none does.
    void AddAverage();

private:
    FinancialOperationId _operationId;
    FinancialOperationCategory _category;
    std::vector<std::optional<int64_t>> _totals;
};

class FinanceModelFetcher {
public:
    std::vector<FinanceDetailData> Refresh(FinanceTimeInterval interval, int32_t columnCount, bool withAverage);
    // Parses each row and moves the kinds the screens show together onto one line (the desks onto
    // the check-in desks, level and funnel rewards onto soft-currency purchases, and so on); the
    // rows are changed in place.
    static std::vector<FinanceDetailsQueryResult>& Merge(std::vector<FinanceDetailsQueryResult>& queries);
    std::vector<FinanceDetailData> GetModelFromQueries(const std::vector<FinanceDetailsQueryResult>& queries, int32_t columnCount,
                                                       bool withAverage);

private:
    // By (kind, category), with the order in which keys first appeared.
    std::map<std::pair<FinancialOperationId, FinancialOperationCategory>, size_t> _existingModels;
};

// The mean of the amounts present, in double precision truncated toward zero; none when none is.
std::optional<int64_t> AverageOfPresent(const std::vector<std::optional<int64_t>>& totals);

}  // namespace airport
