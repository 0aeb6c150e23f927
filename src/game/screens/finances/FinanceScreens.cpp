/*
 * Turns the published finance model into table rows, draws them, and drives the refreshes of the
 * two finance windows. A window asks the refresher for a new model, and its subscription to
 * ArrayModel hands the result to the adapter. The adapter builds formatted row models and draws
 * them, reusing the view of a row whose id is still present. Toggling a category rebuilds the rows
 * from the cached model with no new query. The windows hold plain pointers to the refresher and
 * the adapter, which must outlive their use here.
 */
#include "game/screens/finances/FinanceScreens.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/FinanceArrayConfiguration.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/UsedFeatureRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;
using platform::Localization;

constexpr float kRowHeight = 30.0f;
constexpr float kLabelWidth = FinanceScreensUi::kLabelWidth;
constexpr float kColumnWidth = FinanceScreensUi::kColumnWidth;

// One text a column, empty ones included, so text c and background c describe the same column.
std::vector<std::string> Texts(const FinanceTotals& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& value : values) texts.push_back(FinanceViewModelFactory::FormatTotal(value));
    return texts;
}

}  // namespace

// ---- factory ----

std::string FinanceViewModelFactory::FormatTotal(std::optional<int64_t> total) {
    if (!total) return "-";
    return Utils::DisplayDollarValue(*total, AbbreviationMode::None);
}

engine::Color FinanceViewModelFactory::GetColorFromValue(const FinanceCellStyle& style, std::optional<int64_t> value) {
    // Empty and zero share the neutral colour, though their texts differ: none shows "-" while 0
    // shows an amount. 250 is positive, -250 negative.
    if (!value || *value == 0) return style.NeutralColor();
    return *value > 0 ? style.PositiveColor() : style.NegativeColor();
}

std::vector<engine::Color> FinanceViewModelFactory::GetBackgroundColorFromValues(const FinanceCellStyle& style, const FinanceTotals& values) {
    std::vector<engine::Color> colours;
    colours.reserve(values.size());
    for (const auto& value : values) colours.push_back(GetColorFromValue(style, value));
    return colours;
}

std::shared_ptr<BenefitLossViewModel> FinanceViewModelFactory::GetBenefitLoss(const FinanceCellStyle& style, const FinanceTotals& values) {
    auto row = std::make_shared<BenefitLossViewModel>();
    row->label = Localization::Translate("Finances/Header/BenefitLoss");
    row->values = Texts(values);
    row->backgrounds = GetBackgroundColorFromValues(style, values);
    return row;
}

// Takes no style: backgrounds stays empty, and Draw then gives the row no column fills.
std::shared_ptr<CashFlowViewModel> FinanceViewModelFactory::GetCashFlow(const FinanceTotals& values) {
    auto row = std::make_shared<CashFlowViewModel>();
    row->label = Localization::Translate("Finances/Header/CashFlow");
    row->values = Texts(values);
    return row;
}

std::shared_ptr<SourceViewModel> FinanceViewModelFactory::GetSource(const IReadOnlyFinanceSource& source) {
    auto row = std::make_shared<SourceViewModel>();
    row->label = source.Label();
    row->icon = source.Icon();
    return row;
}

// The row is a snapshot of the category: its texts, colours and expanded flag do not follow later
// changes, so a toggle has to be followed by building new rows.
std::shared_ptr<CategoryViewModel> FinanceViewModelFactory::GetCategory(IReadOnlyFinanceCategory& category, std::function<void()> refresh,
                                                                        engine::Color colorWhenSelected, const FinanceCellStyle& style) {
    auto row = std::make_shared<CategoryViewModel>();
    row->label = category.Label();
    row->values = Texts(category.TotalPerTimeIndex());
    row->backgrounds = GetBackgroundColorFromValues(style, category.TotalPerTimeIndex());
    row->icon = category.Icon();
    row->expanded = category.Expanded();
    row->canExpand = category.CanExpand();
    row->labelColor = category.Expanded() ? colorWhenSelected : kCategoryLabel;
    // The callback keeps a plain pointer, so the category, owned by its dispatcher, must outlive
    // the row.
    IReadOnlyFinanceCategory* target = &category;
    row->OnExpanding = [target, refresh = std::move(refresh)] {
        // Toggle first: refresh rebuilds the rows from Expanded() and would otherwise show the old
        // state.
        target->ToggleExpanding();
        if (refresh) refresh();
    };
    return row;
}

std::shared_ptr<LineViewModel> FinanceViewModelFactory::GetLine(const FinanceDetailModel& model) {
    auto row = std::make_shared<LineViewModel>();
    row->id = model.Id();
    row->label = model.Label();
    row->values = Texts(model.Totals());
    return row;
}

// ---- adapter ----

void FinanceOverviewAdapter::RefreshContent(std::shared_ptr<const FinanceArrayModel> model) {
    // Without a model the current rows stay; this also covers a Refresh before the first model has
    // come.
    if (!model) return;
    // Built in a local list, so an exception while formatting leaves rows_ and _model as they
    // were.
    std::vector<Row> rows;
    rows.push_back({FinanceRowType::BenefitLoss, FinanceViewModelFactory::GetBenefitLoss(cellStyle, model->BenefitLossTotals())});
    rows.push_back({FinanceRowType::CashFlow, FinanceViewModelFactory::GetCashFlow(model->CashFlowTotals())});
    for (const IReadOnlyFinanceSource* source : model->Sources()) {
        if (!source) continue;
        rows.push_back({FinanceRowType::SourceHeader, FinanceViewModelFactory::GetSource(*source)});
        for (IReadOnlyFinanceCategory* category : source->Categories()) {
            if (!category) continue;
            rows.push_back({FinanceRowType::Category,
                            FinanceViewModelFactory::GetCategory(*category, [this] { Refresh(); }, kColorCategoryOnExpansion, cellStyle)});
            if (!category->Expanded()) continue;
            for (const FinanceDetailModel* line : category->Details())
                if (line) rows.push_back({FinanceRowType::Line, FinanceViewModelFactory::GetLine(*line)});
        }
    }
    rows_ = std::move(rows);
    _model = std::move(model);
    Draw();
}

// The parameter is taken by value, so its copy keeps the model alive while RefreshContent moves it
// back into _model.
void FinanceOverviewAdapter::Refresh() { RefreshContent(_model); }

engine::GameObject* FinanceOverviewAdapter::ViewOf(const std::string& stableId) const {
    auto it = views_.find(stableId);
    return it == views_.end() ? nullptr : it->second;
}

void FinanceOverviewAdapter::Draw() {
    if (!container_) return;
    std::map<std::string, GameObject*> kept;
    float top = 0;
    for (const Row& row : rows_) {
        const std::string id = GetStableId(*row.model);
        GameObject* view = nullptr;
        if (auto it = views_.find(id); it != views_.end()) {
            view = it->second;
            // Views in use are taken out of views_, so what is left after the loop belongs to ids
            // no longer shown.
            views_.erase(it);
        }
        if (!view) {
            view = stand_in::Box("Row_" + id, container_, 0, 0, rowWidth_, kRowHeight - 2);
            view->AddComponent<engine::ui::Image>()->color = stand_in::kItem;
            ++viewsMade_;
        }
        // Rebuilt in place: the row's children show its current content.
        for (int i = view->transform()->ChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(view->transform()->GetChild(i)->gameObject());
        // A reused view is placed again, as rows above it may have appeared or gone.
        stand_in::TopLeft(view, 0, top, rowWidth_, kRowHeight - 2);
        // The indent moves the label's left edge and is taken off its width, so the right edge
        // stays put: 8 + 40 + 260 for a line and 8 + 0 + 300 for a header both end at 308.
        const float indent = row.type == FinanceRowType::Line ? 40.0f : row.type == FinanceRowType::Category ? 20.0f : 0.0f;
        engine::ui::Text* label = stand_in::Label("Label", view->transform(), 8 + indent, 4, kLabelWidth - indent, kRowHeight - 8, row.model->label, 16);
        label->color = row.model->labelColor;
        for (size_t c = 0; c < row.model->values.size(); ++c) {
            // Value columns start after the label: column 2 lies at 300 + 2 * 150 = 600.
            const float left = kLabelWidth + static_cast<float>(c) * kColumnWidth;
            if (c < row.model->backgrounds.size())
                stand_in::Fill("Background" + std::to_string(c), view->transform(), left, 0, kColumnWidth - 4, kRowHeight - 2, row.model->backgrounds[c]);
            stand_in::Label("Value" + std::to_string(c), view->transform(), left + 6, 4, kColumnWidth - 12, kRowHeight - 8, row.model->values[c], 16);
        }
        if (auto* category = dynamic_cast<CategoryViewModel*>(row.model.get()); category && category->canExpand) {
            engine::ui::Button* toggle = stand_in::MakeButton("ExpandButton", view->transform(), 0, 2, 18, kRowHeight - 6,
                                                              category->expanded ? "-" : "+");
            // The listener holds its own copy, because a click leads through Refresh to a new
            // rows_, which can release the view model that owned the original.
            auto expand = category->OnExpanding;
            toggle->onClick.AddListener([expand] {
                if (expand) expand();
            });
        }
        kept[id] = view;
        top += kRowHeight;
    }
    // Destroys the views of rows that have gone, such as the lines of a category just collapsed.
    for (auto& [id, view] : views_)
        if (view) engine::Object::DestroyImmediate(view);
    views_ = std::move(kept);
}

// ---- windows ----

FinanceOverviewScreen::FinanceOverviewScreen(Orvelle::ScreenElement* element, const WindowConfig* config, FinanceRefresher* refresher,
                                             FinanceOverviewAdapter* adapter)
    : TypedUIWindow<WindowConfig>(element, config), _refresher(refresher), adapter_(adapter) {
    if (_refresher && adapter_)
        model_ = _refresher->ArrayModel().Subscribe([this](const std::shared_ptr<const FinanceArrayModel>& model) {
            // The property holds null until the first refresh, so there may be nothing to show
            // yet.
            if (model) adapter_->RefreshContent(model);
        });
}

// The player data's row, the one missions follow (a row fetched anew from the save would be
// written without anyone hearing it); its SetUsed writes the save.
void FinanceOverviewScreen::MarkFeatureUsed(const std::string& featureId) {
    if (UsedFeatureRow* row = PlayerData::GetFeatureRow(featureId)) row->SetUsed();
}

void FinanceOverviewScreen::OpenActions() {
    if (_refresher) {
        try {
            _refresher->Refresh(FinanceTimeInterval::Month, false);
        } catch (const std::exception& error) {
            // The list keeps its previous rows.
            engine::Debug::LogError(std::string("[Finances] The finance overview could not be read: ") + error.what());
        }
    }
    // Runs even when the refresh threw or there is no refresher: opening the window is what counts
    // as use.
    MarkFeatureUsed(kFinanceWindowId);
    TypedUIWindow<WindowConfig>::OpenActions();
}

FinanceActivityScreen::FinanceActivityScreen(Orvelle::ScreenElement* element, const WindowConfig* config, FinanceRefresher* refresher,
                                             FinanceTimeIntervalHolder* holder, FinanceOverviewAdapter* adapter)
    : TypedUIWindow<WindowConfig>(element, config), _refresher(refresher), _timeIntervalHolder(holder), adapter_(adapter) {
    if (_refresher && adapter_)
        model_ = _refresher->ArrayModel().Subscribe([this](const std::shared_ptr<const FinanceArrayModel>& model) {
            if (model) adapter_->RefreshContent(model);
        });
}

// Both subscriptions call back into this object, so both are ended before its members go.
FinanceActivityScreen::~FinanceActivityScreen() {
    _serialDisposable.Dispose();
    model_.Dispose();
}

void FinanceActivityScreen::Refresh() {
    // Counts calls, including those that return early or fail.
    ++refreshes_;
    if (!_refresher || !_timeIntervalHolder) return;
    try {
        _refresher->Refresh(_timeIntervalHolder->TimeInterval().Value(), true);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Finances] The finance activity could not be read: ") + error.what());
    }
}

void FinanceActivityScreen::OpenActions() {
    if (_timeIntervalHolder) {
        // Month is set before subscribing, so a change from, say, Week does not reach the new
        // callback as a refresh of its own. This method makes no direct Refresh call; loading is
        // left to the subscription.
        _timeIntervalHolder->SetTimeInterval(FinanceTimeInterval::Month);
        // Set replaces the subscription held before, so opening twice in a row leaves one active.
        _serialDisposable.Set(_timeIntervalHolder->TimeInterval().Subscribe([this](const FinanceTimeInterval&) { Refresh(); }));
        subscribed_ = true;
    }
    TypedUIWindow<WindowConfig>::OpenActions();
}

void FinanceActivityScreen::CloseActions() {
    // Clear rather than Dispose, because the next OpenActions puts a new subscription into the
    // same object, and a disposed SerialDisposable would dispose of it at once. model_ stays
    // subscribed, so a model published while the window is closed still reaches the adapter.
    _serialDisposable.Clear();
    subscribed_ = false;
    TypedUIWindow<WindowConfig>::CloseActions();
}

void MoneyDisplay::Awake() {
    // If there is no dollar currency, nothing is subscribed and the text stays as it is.
    if (Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar))
        value_ = dollar->CurrentValue().Subscribe([this](const int64_t& value) {
            // "n0" gives group separators and no decimals in the current culture: 1234567 reads
            // 1,234,567 in US English.
            if (text_) text_->SetText(NumberFormat::Format(value, "n0", CultureInfo::CurrentCulture()));
        });
}

}  // namespace airport
