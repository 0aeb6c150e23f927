#pragma once
// The finance table as a model: a benefit/loss row, a cash-flow row, then the sources, each with
// its categories, each category with one line per configured operation kind; every row one amount
// per column (0: the current period) and, when asked, an average column last. Empty means no
// operation in that period, which the screens show differently from zero.
//
// The categories, lines and sources are made once from the configuration and reset in place on
// each refresh, so a category's expanded state survives refreshes and interval changes; each
// refresh publishes a new FinanceArrayModel holding them. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/core/FinanceTimeInterval.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "rx/ReactiveProperty.h"
#include "game/save/finances/FinanceModelFetcher.h"

namespace airport {

class FinanceArrayConfiguration;
class FinanceCategoryConfiguration;
class FinanceSourceConfiguration;
class Sprite;

using FinanceTotals = std::vector<std::optional<int64_t>>;

class FinanceDetailModel {
public:
    FinanceDetailModel(std::string label, FinancialOperationId operationId, FinancialOperationCategory category);
    const std::string& Label() const { return _label; }
    FinancialOperationId OperationId() const { return _operationId; }
    FinancialOperationCategory Category() const { return _category; }
    const FinanceTotals& Totals() const { return _totals; }
    // "CheckInDeskCosts_TerminalEquipments": the line's stable identity.
    std::string Id() const;
    // Empty columns, n of them.
    void Prepare(int32_t columnCount);
    // Null-aware: nothing for none, the value into an empty column, else the sum.
    void AddToTotal(int32_t index, std::optional<int64_t> value);

private:
    std::string _label;
    FinancialOperationId _operationId;
    FinancialOperationCategory _category;
    FinanceTotals _totals;
};

class IReadOnlyFinanceCategory {
public:
    virtual ~IReadOnlyFinanceCategory() = default;
    virtual std::string Label() const = 0;
    virtual Sprite* Icon() const = 0;
    virtual const FinanceTotals& TotalPerTimeIndex() const = 0;
    virtual bool CanExpand() const = 0;
    virtual bool Expanded() const = 0;
    virtual std::vector<const FinanceDetailModel*> Details() const = 0;
    virtual const FinanceCategoryConfiguration* Configuration() const = 0;
    virtual void ToggleExpanding() = 0;
};

class FinanceCategory : public IReadOnlyFinanceCategory {
public:
    explicit FinanceCategory(const FinanceCategoryConfiguration& configuration);
    std::string Label() const override;
    Sprite* Icon() const override;
    const FinanceTotals& TotalPerTimeIndex() const override { return _totalPerTimeIndex; }
    bool CanExpand() const override;
    bool Expanded() const override { return _expanded; }
    std::vector<const FinanceDetailModel*> Details() const override;
    const FinanceCategoryConfiguration* Configuration() const override { return _configuration; }
    void ToggleExpanding() override { _expanded = !_expanded; }

    bool Match(const FinanceDetailData& data) const;
    // The data's columns into its line and into the category's totals.
    void Add(const FinanceDetailData& data);
    // Empty columns here and in every line.
    void Prepare(int32_t columnCount);

private:
    const FinanceCategoryConfiguration* _configuration;
    bool _expanded = false;
    std::vector<FinanceDetailModel> _lines;  // in target order
    std::map<std::pair<FinancialOperationId, FinancialOperationCategory>, size_t> _targets;
    FinanceTotals _totalPerTimeIndex;
};

class IReadOnlyFinanceSource {
public:
    virtual ~IReadOnlyFinanceSource() = default;
    virtual std::string Label() const = 0;
    virtual Sprite* Icon() const = 0;
    virtual std::vector<IReadOnlyFinanceCategory*> Categories() const = 0;
    virtual const FinanceTotals& TotalPerTimeIndex() const = 0;
    virtual const FinanceSourceConfiguration* Configuration() const = 0;
};

class FinanceSource : public IReadOnlyFinanceSource {
public:
    explicit FinanceSource(const FinanceSourceConfiguration& configuration);
    std::string Label() const override;
    Sprite* Icon() const override;
    // The categories stored in their slots, in the configuration's order.
    std::vector<IReadOnlyFinanceCategory*> Categories() const override;
    const FinanceTotals& TotalPerTimeIndex() const override { return _totalPerTimeIndex; }
    const FinanceSourceConfiguration* Configuration() const override { return _configuration; }

    bool Match(const IReadOnlyFinanceCategory& category) const;
    // Stores the category in its slot and adds its totals to the source's.
    void Add(IReadOnlyFinanceCategory& category);
    // Empty columns; the slots keep the categories last stored.
    void Prepare(int32_t columnCount);

private:
    const FinanceSourceConfiguration* _configuration;
    std::vector<std::pair<const FinanceCategoryConfiguration*, IReadOnlyFinanceCategory*>> _categories;
    FinanceTotals _totalPerTimeIndex;
};

class FinanceCategoryDispatcher {
public:
    explicit FinanceCategoryDispatcher(const std::vector<const FinanceCategoryConfiguration*>& configurations);
    // Each data to the first category that matches it (data no category lists is dropped from the
    // table); every category is returned, matched or not.
    std::vector<IReadOnlyFinanceCategory*> DispatchInCategories(int32_t columnCount, const std::vector<FinanceDetailData>& dataList);
    void ResetCategories(int32_t columnCount);

private:
    std::vector<std::unique_ptr<FinanceCategory>> _categories;
};

class FinanceSourceDispatcher {
public:
    explicit FinanceSourceDispatcher(const std::vector<const FinanceSourceConfiguration*>& configurations);
    // Each category to every source that matches it.
    std::vector<const IReadOnlyFinanceSource*> DispatchInSources(int32_t columnCount, const std::vector<IReadOnlyFinanceCategory*>& categories);
    void Prepare(int32_t columnCount);

private:
    std::vector<std::unique_ptr<FinanceSource>> _sources;
};

class FinanceArrayModel {
public:
    FinanceArrayModel(std::vector<const IReadOnlyFinanceSource*> sources, FinanceTotals benefitLoss, FinanceTotals cashFlow)
        : _sources(std::move(sources)), _benefitLossTotals(std::move(benefitLoss)), _cashFlowTotals(std::move(cashFlow)) {}
    const std::vector<const IReadOnlyFinanceSource*>& Sources() const { return _sources; }
    const FinanceTotals& BenefitLossTotals() const { return _benefitLossTotals; }
    const FinanceTotals& CashFlowTotals() const { return _cashFlowTotals; }

private:
    std::vector<const IReadOnlyFinanceSource*> _sources;
    FinanceTotals _benefitLossTotals;
    FinanceTotals _cashFlowTotals;
};

// Runs a finance screen's refresh and publishes the model. The finance screens' list adapter
// reads the published model (ArrayModel) once those screens exist.
class FinanceRefresher {
public:
    FinanceRefresher(const FinanceArrayConfiguration& configuration, int32_t columnCount);

    // Rebuilds every total from the save; failures of the queries propagate and the published
    // model keeps its previous value.
    void Refresh(FinanceTimeInterval interval, bool withAverage);
    FinanceTotals GetBeneficeLoss(FinanceTimeInterval interval, int32_t columnCount, bool withAverage);
    FinanceTotals GetCashFlow(FinanceTimeInterval interval, int32_t columnCount, bool withAverage);
    // Column c holds the total of time index C - 1 - c (the first such pair); the average last.
    static FinanceTotals FormatSumUpList(int32_t columnCount, const FinancesDatabaseUtils::PeriodTotals& queryResultList, bool withAverage);

    // Null until the first refresh.
    const rx::ReactiveProperty<std::shared_ptr<const FinanceArrayModel>>& ArrayModel() const { return _arrayModel; }

private:
    int32_t _columnCount;
    FinanceModelFetcher _fetcher;
    FinanceCategoryDispatcher _categoryDispatcher;
    FinanceSourceDispatcher _sourceDispatcher;
    rx::ReactiveProperty<std::shared_ptr<const FinanceArrayModel>> _arrayModel;
};

}  // namespace airport
