/*
 * Turns the finance detail query into one record per operation kind and category, with a total per
 * period and optionally an average. Refresh runs the query, Merge parses the rows and rewrites
 * their kinds, and GetModelFromQueries then groups them by the rewritten keys. Merge has to come
 * first, since grouping reads the kinds and categories it sets. Averages are appended last,
 * because an extra entry in a record's totals would shift the column that a time index maps to.
 */
#include "game/save/finances/FinanceModelFetcher.h"

#include <cmath>
#include <limits>

#include "base/SaturatingMath.h"

namespace airport {
namespace {

}  // namespace

// Absent entries count in neither sum nor divisor: 5, none and 8 give 13 / 2 = 6.5, so 6. A
// present zero does count.
std::optional<int64_t> AverageOfPresent(const std::vector<std::optional<int64_t>>& totals) {
    // Summing in double avoids int64_t overflow, at the cost of exactness for very large amounts.
    double sum = 0.0;
    int count = 0;
    for (const std::optional<int64_t>& total : totals) {
        if (!total) continue;
        sum += static_cast<double>(*total);
        ++count;
    }
    if (count == 0) return std::nullopt;
    const double mean = std::trunc(sum / count);
    // As a double this literal is 2^63, one above the largest int64_t, so such a mean has to be
    // caught before the cast, which would be undefined.
    if (mean >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (mean <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(mean);
}

void FinanceDetailData::AddToTotal(int32_t index, int64_t value) {
    // Time indexes run opposite to columns: with 7 columns, index 6 lands in column 0, index 0 in
    // column 6, and index 7 gives -1 and is skipped. The 64-bit arithmetic keeps extreme indexes
    // from overflowing.
    const int64_t column = static_cast<int64_t>(_totals.size()) - 1 - index;
    if (column < 0 || column >= static_cast<int64_t>(_totals.size())) return;
    std::optional<int64_t>& total = _totals[static_cast<size_t>(column)];
    // The first value replaces "none"; later ones are added with saturation.
    total = total ? SaturatingMath::Add(*total, value) : value;
}

void FinanceDetailData::AddAverage() { _totals.push_back(AverageOfPresent(_totals)); }

std::vector<FinanceDetailData> FinanceModelFetcher::Refresh(FinanceTimeInterval interval, int32_t columnCount, bool withAverage) {
    std::vector<FinanceDetailsQueryResult> queries = FinancesDatabaseUtils::SelectFinancesDetails(interval, columnCount);
    return GetModelFromQueries(Merge(queries), columnCount, withAverage);
}

std::vector<FinanceDetailsQueryResult>& FinanceModelFetcher::Merge(std::vector<FinanceDetailsQueryResult>& queries) {
    using Id = FinancialOperationId;
    using Category = FinancialOperationCategory;
    for (FinanceDetailsQueryResult& row : queries) {
        row.ParseEnums();
        switch (row.OperationId()) {
            case Id::SecurityGateCosts:
            case Id::PoliceControlCosts:
            case Id::BoardingDeskCosts: row.Override(Id::CheckInDeskCosts); break;
            case Id::LevelReward:
            case Id::FunnelReward: row.Override(Id::SoftCurrencyShopPurchase); break;
            case Id::Expansion: row.Override(Id::BuildablePurchase); break;
            case Id::VehicleDepotCosts:
            case Id::VehicleSale:
                // These two kinds keep their own line; only the stair truck category moves, to
                // pushback.
                if (row.Category() == Category::StairTruck) row.Override(Category::Pushback);
                break;
            case Id::GeneralAviationParking: row.Override(Id::GeneralAviation); break;
            case Id::PlaneHangarExpenses: row.Override(Id::AdministrativeBuildingExpenses); break;
            default: break;
        }
    }
    return queries;
}

std::vector<FinanceDetailData> FinanceModelFetcher::GetModelFromQueries(const std::vector<FinanceDetailsQueryResult>& queries,
                                                                        int32_t columnCount, bool withAverage) {
    // The stored positions refer to the local vector below, so those of an earlier call must go.
    _existingModels.clear();
    std::vector<FinanceDetailData> models;
    for (const FinanceDetailsQueryResult& row : queries) {
        const auto key = std::make_pair(row.OperationId(), row.Category());
        // The map holds positions, not pointers, because `models` may reallocate as it grows.
        // Lines come out in the order their keys first appear in the rows.
        auto [it, added] = _existingModels.emplace(key, models.size());
        if (added) models.emplace_back(row.OperationId(), row.Category(), columnCount);
        models[it->second].AddToTotal(row.TimeIndex(), row.Total());
    }
    if (withAverage)
        for (FinanceDetailData& model : models) model.AddAverage();
    return models;
}

}  // namespace airport
