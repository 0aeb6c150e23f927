#pragma once
// The two finance windows over the report model: the overview (month columns, no average) and the
// activity screen (day, week or month columns chosen with its filters, and an average column,
// opening on Month each time). The adapter turns the model into rows with stable ids (the
// benefit/loss and cash-flow rows, then each source's header, its categories and, under an
// expanded category, its lines); the factory formats them ("-" for an empty column, the dollar tag
// and the amount otherwise, zero included) and colours each column by its sign.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/FinanceTimeInterval.h"
#include "game/screens/finances/FinanceReportModel.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/framework/WindowLayout.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

struct FinanceCellStyle {
    engine::Color _negativeColor{0.78f, 0.22f, 0.2f, 1};
    engine::Color _neutralColor{0.2f, 0.22f, 0.28f, 1};
    engine::Color _positiveColor{0.2f, 0.6f, 0.3f, 1};
    engine::Color NegativeColor() const { return _negativeColor; }
    engine::Color NeutralColor() const { return _neutralColor; }
    engine::Color PositiveColor() const { return _positiveColor; }
};

enum class FinanceRowType { BenefitLoss = 0, CashFlow = 1, Category = 2, SourceHeader = 3, Line = 4 };

// One row of the table: its label, one text a column, and the column backgrounds (empty: none).
class FinanceRowViewModel {
public:
    virtual ~FinanceRowViewModel() = default;
    virtual std::string StableId() const = 0;
    std::string label;
    std::vector<std::string> values;
    std::vector<engine::Color> backgrounds;
    engine::Color labelColor{1, 1, 1, 1};
};
class BenefitLossViewModel : public FinanceRowViewModel {
public:
    std::string StableId() const override { return "BenefitLossViewModel"; }
};
class CashFlowViewModel : public FinanceRowViewModel {
public:
    std::string StableId() const override { return "CashFlowViewModel"; }
};
class SourceViewModel : public FinanceRowViewModel {
public:
    std::string StableId() const override { return label; }
    Sprite* icon = nullptr;
};
class CategoryViewModel : public FinanceRowViewModel {
public:
    std::string StableId() const override { return label; }
    Sprite* icon = nullptr;
    bool expanded = false;
    bool canExpand = false;
    std::function<void()> OnExpanding;
};
class LineViewModel : public FinanceRowViewModel {
public:
    std::string StableId() const override { return id; }
    std::string id;
};

class FinanceViewModelFactory {
public:
    static constexpr engine::Color kCategoryLabel{1, 1, 1, 1};
    static std::shared_ptr<BenefitLossViewModel> GetBenefitLoss(const FinanceCellStyle& style, const FinanceTotals& values);
    static std::shared_ptr<CashFlowViewModel> GetCashFlow(const FinanceTotals& values);
    static std::shared_ptr<SourceViewModel> GetSource(const IReadOnlyFinanceSource& source);
    static std::shared_ptr<CategoryViewModel> GetCategory(IReadOnlyFinanceCategory& category, std::function<void()> refresh,
                                                          engine::Color colorWhenSelected, const FinanceCellStyle& style);
    static std::shared_ptr<LineViewModel> GetLine(const FinanceDetailModel& model);
    static std::string FormatTotal(std::optional<int64_t> total);
    static std::vector<engine::Color> GetBackgroundColorFromValues(const FinanceCellStyle& style, const FinanceTotals& values);
    static engine::Color GetColorFromValue(const FinanceCellStyle& style, std::optional<int64_t> value);
};

// Turns the model into rows; with stable ids, a row whose id survives a refresh keeps its view.
class FinanceOverviewAdapter : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kColorCategoryOnExpansion{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    struct Row {
        FinanceRowType type;
        std::shared_ptr<FinanceRowViewModel> model;
    };
    FinanceOverviewAdapter(engine::Transform* container, float rowWidth) : container_(container), rowWidth_(rowWidth) {}
    void RefreshContent(std::shared_ptr<const FinanceArrayModel> model);
    // The rows again from the last model, without querying the save (a category's toggle).
    void Refresh();
    bool HasStableIds() const { return true; }
    static std::string GetStableId(const FinanceRowViewModel& item) { return item.StableId(); }
    const std::vector<Row>& Rows() const { return rows_; }
    // How many row views were made so far (reused ones are not counted again).
    int ViewsMade() const { return viewsMade_; }
    engine::GameObject* ViewOf(const std::string& stableId) const;
    FinanceCellStyle cellStyle;

private:
    void Draw();
    engine::Transform* container_;
    float rowWidth_;
    std::shared_ptr<const FinanceArrayModel> _model;
    std::vector<Row> rows_;
    std::map<std::string, engine::GameObject*> views_;
    int viewsMade_ = 0;
};

class FinanceTimeIntervalHolder : public engine::MonoBehaviour {
public:
    const rx::IReadOnlyReactiveProperty<FinanceTimeInterval>& TimeInterval() const { return _timeInterval; }
    void SetTimeInterval(FinanceTimeInterval interval) { _timeInterval.SetValue(interval); }

private:
    rx::ReactiveProperty<FinanceTimeInterval> _timeInterval{FinanceTimeInterval::Month};
};

class FinanceOverviewScreen : public TypedUIWindow<WindowConfig> {
public:
    static constexpr const char* kFinanceWindowId = "finance_window";
    FinanceOverviewScreen(Orvelle::ScreenElement* element, const WindowConfig* config, FinanceRefresher* refresher,
                          FinanceOverviewAdapter* adapter);
    ~FinanceOverviewScreen() override { model_.Dispose(); }
    FinanceOverviewAdapter* Adapter() const { return adapter_; }
    // Marks the player's feature row used (its first use only, written to the save); nothing
    // without a row.
    static void MarkFeatureUsed(const std::string& featureId);

protected:
    void OpenActions() override;

private:
    FinanceRefresher* _refresher;
    FinanceOverviewAdapter* adapter_;
    rx::Disposable model_;
};

class FinanceActivityScreen : public TypedUIWindow<WindowConfig> {
public:
    FinanceActivityScreen(Orvelle::ScreenElement* element, const WindowConfig* config, FinanceRefresher* refresher,
                          FinanceTimeIntervalHolder* holder, FinanceOverviewAdapter* adapter);
    ~FinanceActivityScreen() override;
    void Refresh();
    FinanceTimeIntervalHolder* Holder() const { return _timeIntervalHolder; }
    FinanceOverviewAdapter* Adapter() const { return adapter_; }
    int RefreshCount() const { return refreshes_; }
    bool Subscribed() const { return subscribed_; }

protected:
    void OpenActions() override;
    void CloseActions() override;

private:
    FinanceRefresher* _refresher;
    FinanceTimeIntervalHolder* _timeIntervalHolder;
    FinanceOverviewAdapter* adapter_;
    rx::SerialDisposable _serialDisposable;
    rx::Disposable model_;
    int refreshes_ = 0;
    bool subscribed_ = false;
};

// The dollar balance with group separators.
class MoneyDisplay : public engine::MonoBehaviour {
public:
    explicit MoneyDisplay(engine::ui::Text* text) : text_(text) {}
    ~MoneyDisplay() override { value_.Dispose(); }

protected:
    void Awake() override;

private:
    engine::ui::Text* text_;
    rx::Disposable value_;
};

class FinanceScreensUi {
public:
    static constexpr float kPanelWidth = 1000.0f;
    static constexpr float kPanelHeight = window_layout::kContentHeight;  // below the window header
    // The overview's month columns; the activity's periods, to which it adds its average (the
    // table's label and every value column fit the panel).
    static constexpr int kColumns = 4;
    static constexpr int kActivityColumns = 3;
    // A row: its label's width, then each value column's.
    static constexpr float kLabelWidth = 300.0f;
    static constexpr float kColumnWidth = 150.0f;
    // The title over value column `column` (0: the current period, 1: the one before, ...; the
    // average when `average` is set) in the interval's words.
    static std::string ColumnTitle(FinanceTimeInterval interval, int column, bool average = false);
    static void CreateInScene(engine::Transform* parent);
    static FinanceOverviewScreen* Overview();
    static FinanceActivityScreen* Activity();
};

}  // namespace airport
