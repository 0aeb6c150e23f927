/*
 * Sums fetched operation data into the rows of the finance table. A refresh runs in a fixed order:
 * data go to the first category that lists their operation, the finished category totals are added
 * to the sources, two separately queried rows are formatted, and the new model is published last.
 * Categories and sources live as long as their dispatchers and are linked by the addresses of
 * their configuration objects, so the configuration must outlive them.
 */
#include "game/screens/finances/FinanceReportModel.h"

#include <limits>
#include <stdexcept>

#include "base/SaturatingMath.h"
#include "game/data/config/FinanceArrayConfiguration.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

std::string Localized(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

// Null-aware addition: nothing for none, the value into an empty entry, else the sum.
void AddInto(std::optional<int64_t>& entry, std::optional<int64_t> value) {
    // A missing value leaves the entry as it was, so 5, none, -2 ends at 3, and a column that
    // receives just missing values stays empty instead of turning into 0.
    if (!value) return;
    entry = entry ? SaturatingMath::Add(*entry, *value) : *value;
}

// assign replaces the old contents as well as resizing, so no amount of an earlier refresh
// survives. A negative count is taken as 0, since casting it straight to size_t would ask for a
// huge vector.
void Reset(FinanceTotals& totals, int32_t columnCount) { totals.assign(static_cast<size_t>(columnCount < 0 ? 0 : columnCount), std::nullopt); }

}  // namespace

FinanceDetailModel::FinanceDetailModel(std::string label, FinancialOperationId operationId, FinancialOperationCategory category)
    : _label(std::move(label)), _operationId(operationId), _category(category) {}

// Both names are needed: one category may list the same operation kind under two operation
// categories, and the table finds a line's view by this id.
std::string FinanceDetailModel::Id() const {
    using Tinkerholt::Extensions::EnumNames;
    return EnumNames<FinancialOperationId>::Name(_operationId) + "_" + EnumNames<FinancialOperationCategory>::Name(_category);
}

void FinanceDetailModel::Prepare(int32_t columnCount) { Reset(_totals, columnCount); }

void FinanceDetailModel::AddToTotal(int32_t index, std::optional<int64_t> value) {
    if (index < 0 || static_cast<size_t>(index) >= _totals.size()) return;
    AddInto(_totals[static_cast<size_t>(index)], value);
}

FinanceCategory::FinanceCategory(const FinanceCategoryConfiguration& configuration) : _configuration(&configuration) {
    for (const FinanceCategoryConfiguration::Target& target : configuration.Targets()) {
        const auto key = std::make_pair(target.Id(), target.Category());
        // The stored value is the index the new line is about to get, so this must run before the
        // line is appended: the third target maps to 2. A repeated pair fails here, as the map
        // could not lead to its second line.
        if (!_targets.emplace(key, _lines.size()).second)
            throw std::invalid_argument("targets: the operation kind and category of \"" + target.Key() + "\" are listed twice");
        _lines.emplace_back(Localized(target.Key()), target.Id(), target.Category());
    }
}

std::string FinanceCategory::Label() const { return Localized(_configuration->Key()); }
Sprite* FinanceCategory::Icon() const { return _configuration->Icon(); }
bool FinanceCategory::CanExpand() const { return _configuration->CanExpand(); }

// The pointers refer to elements of _lines, which grows in the constructor and nowhere else, so a
// refresh leaves them valid; they end with the category.
std::vector<const FinanceDetailModel*> FinanceCategory::Details() const {
    std::vector<const FinanceDetailModel*> details;
    details.reserve(_lines.size());
    for (const FinanceDetailModel& line : _lines) details.push_back(&line);
    return details;
}

bool FinanceCategory::Match(const FinanceDetailData& data) const {
    return _targets.count(std::make_pair(data.OperationId(), data.Category())) != 0;
}

void FinanceCategory::Add(const FinanceDetailData& data) {
    const auto it = _targets.find(std::make_pair(data.OperationId(), data.Category()));
    if (it == _targets.end()) return;
    FinanceDetailModel& line = _lines[it->second];
    const FinanceTotals& totals = data.Totals();
    for (size_t i = 0; i < totals.size(); ++i) {
        // Empty columns are passed over, so {100, none, -30} leaves column 1 as it was in both the
        // line and the category.
        if (!totals[i]) continue;
        line.AddToTotal(static_cast<int32_t>(i), totals[i]);
        if (i < _totalPerTimeIndex.size()) AddInto(_totalPerTimeIndex[i], totals[i]);
    }
}

void FinanceCategory::Prepare(int32_t columnCount) {
    Reset(_totalPerTimeIndex, columnCount);
    for (FinanceDetailModel& line : _lines) line.Prepare(columnCount);
}

FinanceSource::FinanceSource(const FinanceSourceConfiguration& configuration) : _configuration(&configuration) {
    // Slots are made in configuration order with no category yet. Add fills them, so the display
    // order does not depend on the order in which categories arrive.
    for (const FinanceCategoryConfiguration& category : configuration.Categories()) _categories.emplace_back(&category, nullptr);
}

std::string FinanceSource::Label() const { return Localized(_configuration->Key()); }
Sprite* FinanceSource::Icon() const { return _configuration->Icon(); }

std::vector<IReadOnlyFinanceCategory*> FinanceSource::Categories() const {
    std::vector<IReadOnlyFinanceCategory*> categories;
    for (const auto& slot : _categories)
        if (slot.second) categories.push_back(slot.second);
    return categories;
}

// Compares addresses, not contents: an equal configuration held elsewhere does not match. Both
// dispatchers therefore have to be built from the same FinanceArrayConfiguration, as the
// FinanceRefresher constructor does.
bool FinanceSource::Match(const IReadOnlyFinanceCategory& category) const {
    for (const auto& slot : _categories)
        if (slot.first == category.Configuration()) return true;
    return false;
}

// Reads the category's totals as they stand now, so they must be complete beforehand. A second
// call for the same category within one refresh would refill the slot but count its amounts twice.
void FinanceSource::Add(IReadOnlyFinanceCategory& category) {
    for (auto& slot : _categories)
        if (slot.first == category.Configuration()) slot.second = &category;
    const FinanceTotals& totals = category.TotalPerTimeIndex();
    for (size_t i = 0; i < totals.size() && i < _totalPerTimeIndex.size(); ++i) AddInto(_totalPerTimeIndex[i], totals[i]);
}

void FinanceSource::Prepare(int32_t columnCount) { Reset(_totalPerTimeIndex, columnCount); }

FinanceCategoryDispatcher::FinanceCategoryDispatcher(const std::vector<const FinanceCategoryConfiguration*>& configurations) {
    for (const FinanceCategoryConfiguration* configuration : configurations)
        if (configuration) _categories.push_back(std::make_unique<FinanceCategory>(*configuration));
}

void FinanceCategoryDispatcher::ResetCategories(int32_t columnCount) {
    for (auto& category : _categories) category->Prepare(columnCount);
}

std::vector<IReadOnlyFinanceCategory*> FinanceCategoryDispatcher::DispatchInCategories(int32_t columnCount,
                                                                                            const std::vector<FinanceDetailData>& dataList) {
    // Without this reset the amounts would pile up on those of the previous refresh.
    ResetCategories(columnCount);
    for (const FinanceDetailData& data : dataList) {
        for (auto& category : _categories) {
            if (!category->Match(data)) continue;
            category->Add(data);
            // Stops at the first match, so data whose pair is listed by two categories count once,
            // in the earlier one.
            break;
        }
    }
    std::vector<IReadOnlyFinanceCategory*> all;
    for (const auto& category : _categories) all.push_back(category.get());
    return all;
}

FinanceSourceDispatcher::FinanceSourceDispatcher(const std::vector<const FinanceSourceConfiguration*>& configurations) {
    for (const FinanceSourceConfiguration* configuration : configurations)
        if (configuration) _sources.push_back(std::make_unique<FinanceSource>(*configuration));
}

void FinanceSourceDispatcher::Prepare(int32_t columnCount) {
    for (auto& source : _sources) source->Prepare(columnCount);
}

std::vector<const IReadOnlyFinanceSource*> FinanceSourceDispatcher::DispatchInSources(int32_t columnCount,
                                                                                     const std::vector<IReadOnlyFinanceCategory*>& categories) {
    Prepare(columnCount);
    for (IReadOnlyFinanceCategory* category : categories) {
        if (!category) continue;
        for (auto& source : _sources)
            if (source->Match(*category)) source->Add(*category);
    }
    std::vector<const IReadOnlyFinanceSource*> all;
    for (const auto& source : _sources) all.push_back(source.get());
    return all;
}

namespace {

// Flattens the categories source by source. This order decides which category takes data that two
// of them list.
std::vector<const FinanceCategoryConfiguration*> AllCategories(const FinanceArrayConfiguration& configuration) {
    std::vector<const FinanceCategoryConfiguration*> categories;
    for (const FinanceSourceConfiguration& source : configuration.Sources())
        for (const FinanceCategoryConfiguration& category : source.Categories()) categories.push_back(&category);
    return categories;
}

std::vector<const FinanceSourceConfiguration*> AllSources(const FinanceArrayConfiguration& configuration) {
    std::vector<const FinanceSourceConfiguration*> sources;
    for (const FinanceSourceConfiguration& source : configuration.Sources()) sources.push_back(&source);
    return sources;
}

}  // namespace

FinanceRefresher::FinanceRefresher(const FinanceArrayConfiguration& configuration, int32_t columnCount)
    : _columnCount(columnCount), _categoryDispatcher(AllCategories(configuration)), _sourceDispatcher(AllSources(configuration)) {}

void FinanceRefresher::Refresh(FinanceTimeInterval interval, bool withAverage) {
    // The average needs one more slot: 3 periods give a width of 4. The queries still get 3, and
    // FormatSumUpList appends the average to the two summary rows by itself.
    const int32_t width = withAverage ? _columnCount + 1 : _columnCount;
    // Fetching comes before the dispatchers clear their totals, so an exception here leaves the
    // table's amounts untouched.
    const std::vector<FinanceDetailData> details = _fetcher.Refresh(interval, _columnCount, withAverage);
    const auto categories = _categoryDispatcher.DispatchInCategories(width, details);
    auto sources = _sourceDispatcher.DispatchInSources(width, categories);
    FinanceTotals benefitLoss = GetBeneficeLoss(interval, _columnCount, withAverage);
    FinanceTotals cashFlow = GetCashFlow(interval, _columnCount, withAverage);
    // Published once each part is ready, since subscribers read the model from their callback. The
    // model holds plain pointers to sources owned by _sourceDispatcher, so it must not be used
    // after this refresher is gone.
    _arrayModel.SetValue(std::make_shared<const FinanceArrayModel>(std::move(sources), std::move(benefitLoss), std::move(cashFlow)));
}

FinanceTotals FinanceRefresher::GetBeneficeLoss(FinanceTimeInterval interval, int32_t columnCount, bool withAverage) {
    return FormatSumUpList(columnCount, FinancesDatabaseUtils::SelectBenefitLoss(interval, columnCount), withAverage);
}

FinanceTotals FinanceRefresher::GetCashFlow(FinanceTimeInterval interval, int32_t columnCount, bool withAverage) {
    return FormatSumUpList(columnCount, FinancesDatabaseUtils::SelectCashFlow(interval, columnCount), withAverage);
}

FinanceTotals FinanceRefresher::FormatSumUpList(int32_t columnCount, const FinancesDatabaseUtils::PeriodTotals& queryResultList,
                                                bool withAverage) {
    FinanceTotals totals;
    Reset(totals, columnCount);
    for (int32_t column = 0; column < columnCount; ++column) {
        // Columns run against the time indexes: for 3 columns, column 0 takes index 2, column 1
        // takes index 1 and column 2 takes index 0. An index that no pair carries leaves its
        // column empty.
        const int32_t timeIndex = columnCount - 1 - column;
        for (const auto& [total, index] : queryResultList) {
            if (index != timeIndex) continue;
            totals[static_cast<size_t>(column)] = total;
            break;
        }
    }
    // The average is computed from the period columns before push_back adds it, so it does not
    // count itself.
    if (withAverage) totals.push_back(AverageOfPresent(totals));
    return totals;
}

}  // namespace airport
