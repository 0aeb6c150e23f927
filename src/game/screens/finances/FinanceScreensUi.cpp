// The finance windows' stand-in UI trees: the overview with its activity button, the activity
// screen with its Day, Week and Month filters; each a table of rows under its header.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/FinanceArrayConfiguration.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/finances/FinanceScreens.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;
using platform::Localization;
using UI = FinanceScreensUi;

// Owns what the two screens receive by raw pointer: their elements, refreshers and configs. These
// have to outlive the scene objects built in CreateInScene. The overview and activity pointers own
// nothing and only serve the lookups below.
struct FinanceWindows {
    std::unique_ptr<Orvelle::ScreenElement> overviewElement, activityElement;
    std::unique_ptr<FinanceRefresher> overviewRefresher, activityRefresher;
    WindowConfig overviewConfig, activityConfig;
    FinanceOverviewScreen* overview = nullptr;
    FinanceActivityScreen* activity = nullptr;
};
// A function-local static is built on its first use, so the order in which other globals are
// constructed does not matter to callers.
FinanceWindows& W() {
    static FinanceWindows windows;
    return windows;
}
// Clears the screen pointers before it frees the elements and refreshers those screens were given,
// so Overview() and Activity() answer null from then on. The two configs stay in place.
const RuntimeReset kReset("screens.FinanceScreens", [] {
    FinanceWindows& w = W();
    w.overview = nullptr;
    w.activity = nullptr;
    w.overviewElement.reset();
    w.activityElement.reset();
    w.overviewRefresher.reset();
    w.activityRefresher.reset();
});

// The titles over the value columns, in the words of the interval the window shows.
class FinanceColumnTitles : public engine::MonoBehaviour {
public:
    // The labels belong to the scene and are only pointed at. A null holder means fixed titles,
    // and average says that the last label heads the average column rather than a period.
    FinanceColumnTitles(std::vector<engine::ui::Text*> labels, FinanceTimeIntervalHolder* holder, bool average)
        : labels_(std::move(labels)), holder_(holder), average_(average) {}
    // The subscription's callback captures this, so it has to end with the component.
    ~FinanceColumnTitles() override { following_.Dispose(); }
    std::string TypeName() const override { return "FinanceColumnTitles"; }

protected:
    // Without a holder the titles are written once, in the words of the month. With one, the
    // subscription rewrites them for the interval it delivers, so a filter click reaches the
    // titles without a call from the button.
    void Awake() override {
        if (!holder_) {
            Show(FinanceTimeInterval::Month);
            return;
        }
        following_ = holder_->TimeInterval().Subscribe([this](const FinanceTimeInterval& interval) { Show(interval); });
    }

private:
    void Show(FinanceTimeInterval interval) {
        // The number of labels that name a period. Four labels with an average give 3: columns 0
        // to 2 get period titles and column 3 the average. Without an average it equals the label
        // count, which no column index reaches.
        const int periods = static_cast<int>(labels_.size()) - (average_ ? 1 : 0);
        for (int c = 0; c < static_cast<int>(labels_.size()); ++c)
            if (labels_[c]) labels_[c]->SetText(FinanceScreensUi::ColumnTitle(interval, c, c >= periods));
    }

    std::vector<engine::ui::Text*> labels_;
    FinanceTimeIntervalHolder* holder_;
    bool average_;
    rx::Disposable following_;
};

// The column titles in the band between the window's buttons and the table, over the columns.
void AddColumnTitles(GameObject* panel, int columns, FinanceTimeIntervalHolder* holder, bool average) {
    // The left edge is the viewport's 20 plus the row label's width, so the titles line up with
    // the value columns. The band runs from 64 to 94 and ends above the viewport, which starts at
    // 100.
    GameObject* titles = stand_in::Box("ColumnTitles", panel->transform(), 20 + UI::kLabelWidth, 64, UI::kColumnWidth * static_cast<float>(columns), 30);
    std::vector<engine::ui::Text*> labels;
    // The labels start empty, since their words depend on the interval. Each is inset by 6 on both
    // sides of its column, hence the width less 12.
    for (int c = 0; c < columns; ++c)
        labels.push_back(stand_in::Label("Title" + std::to_string(c), titles->transform(), static_cast<float>(c) * UI::kColumnWidth + 6, 2,
                                         UI::kColumnWidth - 12, 26, {}, 15));
    titles->AddComponent<FinanceColumnTitles>(std::move(labels), holder, average);
}

// Builds the frame both windows share and returns its root. The panel, for further controls, and
// the rows' transform, for the adapter, go out through the last two pointers, which are written
// without a null check.
GameObject* Window(const std::string& name, engine::Transform* parent, Orvelle::ScreenElement* element, const std::string& title,
                   GameObject** panelOut, engine::Transform** rowsOut) {
    GameObject* root = GameObject::Create(name, parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 25;
    // Starts disabled so that building the scene does not put the window on screen; the
    // ElementCanvas added next is given this canvas together with the window's element.
    canvas->SetEnabled(false);
    root->AddComponent<ElementCanvas>(element, canvas, "FinanceWindowCanvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(panel, UI::kPanelWidth, UI::kPanelHeight);
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = {0.09f, 0.11f, 0.16f, 0.97f};
    image->raycastTarget = true;
    stand_in::Label("Title", panel->transform(), 20, 12, 400, 30, title, 24);
    // No close of its own: the window header's X leaves for the airport.
    // The rows stand inside the table's area and are cut at its edges; it holds 15 rows of 30, a new
    // airport's whole table.
    GameObject* viewport = stand_in::Box("Viewport", panel->transform(), 20, 100, UI::kPanelWidth - 40, UI::kPanelHeight - 110);
    // The mask cuts off the viewport's children, so rows beyond the area's edge are not drawn over
    // the rest of the panel.
    viewport->AddComponent<engine::ui::RectMask2D>();
    // Placed at 0, 0 because its position counts from the viewport, not from the panel. It starts
    // at the viewport's own size.
    GameObject* rows = stand_in::Box("Rows", viewport->transform(), 0, 0, UI::kPanelWidth - 40, UI::kPanelHeight - 110);
    *panelOut = panel;
    *rowsOut = rows->transform();
    return root;
}

}  // namespace

// Picks a translation key from the interval and the column's distance from the current period. For
// Week, column 0 uses ThisWeek, column 1 LastWeek, and column 2 WeeksAgo with the count 2 filled
// in.
std::string FinanceScreensUi::ColumnTitle(FinanceTimeInterval interval, int column, bool average) {
    // Tested first, so the average column's index plays no part in its title.
    if (average) return Localization::Translate("Finances/Column/Average");
    const char* current = interval == FinanceTimeInterval::Day ? "Today" : interval == FinanceTimeInterval::Week ? "ThisWeek" : "ThisMonth";
    const char* last = interval == FinanceTimeInterval::Day ? "Yesterday" : interval == FinanceTimeInterval::Week ? "LastWeek" : "LastMonth";
    const char* ago = interval == FinanceTimeInterval::Day ? "DaysAgo" : interval == FinanceTimeInterval::Week ? "WeeksAgo" : "MonthsAgo";
    // A negative column is treated as the current period.
    if (column <= 0) return Localization::Translate(std::string("Finances/Column/") + current);
    if (column == 1) return Localization::Translate(std::string("Finances/Column/") + last);
    std::string text = Localization::Translate(std::string("Finances/Column/") + ago);
    // The 6 is the length of "#COUNT" and has to change with it. Only the first occurrence is
    // replaced, and a translation without the placeholder is returned as it is.
    if (const auto at = text.find("#COUNT"); at != std::string::npos) text.replace(at, 6, std::to_string(column));
    return text;
}

// Null until CreateInScene has run, and again after the runtime reset.
FinanceOverviewScreen* FinanceScreensUi::Overview() { return W().overview; }
FinanceActivityScreen* FinanceScreensUi::Activity() { return W().activity; }

// Builds both windows in the order their parts depend on each other: refreshers and elements, then
// the frame, the adapter and controls, and last the screen that receives them. Assigning new
// elements and refreshers destroys the former ones, so windows that use those must be gone before
// another call.
void FinanceScreensUi::CreateInScene(engine::Transform* parent) {
    FinanceWindows& w = W();
    const ContentPack* pack = ContentPack::Current();
    // Without a content pack or its finance configuration no refresher is made here, yet both
    // windows are still built; on a first run their screens then get a null refresher.
    const FinanceArrayConfiguration* configuration = pack ? pack->Get<FinanceArrayConfiguration>() : nullptr;
    if (configuration) {
        w.overviewRefresher = std::make_unique<FinanceRefresher>(*configuration, kColumns);
        w.activityRefresher = std::make_unique<FinanceRefresher>(*configuration, kActivityColumns);
    }
    // Both Window calls write to these two variables, so everything for the overview has to be
    // attached before the second call overwrites them.
    GameObject* panel = nullptr;
    engine::Transform* rows = nullptr;

    w.overviewElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "FinanceOverviewWindow");
    GameObject* overviewRoot =
        Window("FinanceOverviewWindow", parent, w.overviewElement.get(), Localization::Translate("Finances/Overview/Title"), &panel, &rows);
    auto* overviewAdapter = rows->gameObject()->AddComponent<FinanceOverviewAdapter>(rows, kPanelWidth - 40);
    GameObject* money = stand_in::Box("MoneyDisplay", panel->transform(), 440, 16, 240, 28);
    money->AddComponent<MoneyDisplay>(stand_in::Label("Text", money->transform(), 0, 0, 240, 28, {}, 20));
    stand_in::MakeButton("OpenFinanceActivityButton", panel->transform(), 20, 52, 160, 40, Localization::Translate("Finances/Activity/Open"))
        ->onClick.AddListener([] { UIManager::OpenFinanceActivityScreen(false); });
    // The null holder and false give the overview fixed month titles and no average column.
    AddColumnTitles(panel, kColumns, nullptr, false);
    w.overview = overviewRoot->AddComponent<FinanceOverviewScreen>(w.overviewElement.get(), &w.overviewConfig, w.overviewRefresher.get(),
                                                                   overviewAdapter);
    w.overview->RegisterAs(UIWindowId::FinanceOverview);

    w.activityElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "FinanceActivityWindow");
    GameObject* activityRoot =
        Window("FinanceActivityWindow", parent, w.activityElement.get(), Localization::Translate("Finances/Activity/Title"), &panel, &rows);
    auto* activityAdapter = rows->gameObject()->AddComponent<FinanceOverviewAdapter>(rows, kPanelWidth - 40);
    // Created before the filters, titles and screen because all of them share it: a filter sets
    // the interval here, and the titles follow it by subscription.
    auto* holder = activityRoot->AddComponent<FinanceTimeIntervalHolder>();
    const std::pair<const char*, FinanceTimeInterval> filters[] = {{"Finances/Activity/Day", FinanceTimeInterval::Day},
                                                                   {"Finances/Activity/Week", FinanceTimeInterval::Week},
                                                                   {"Finances/Activity/Month", FinanceTimeInterval::Month}};
    // The filters left of the column titles.
    float left = 20;
    for (const auto& [key, interval] : filters) {
        // A structured binding cannot be captured by a lambda in C++17, so the interval is copied
        // to a plain variable, which the listener then keeps by value.
        const FinanceTimeInterval chosen = interval;
        // The object's name contains the translated word, so it changes with the language.
        engine::ui::Button* filter = stand_in::MakeButton(std::string("Filter") + Localization::Translate(key), panel->transform(), left, 52, 90,
                                                          40, Localization::Translate(key));
        filter->onClick.AddListener([holder, chosen] { holder->SetTimeInterval(chosen); });
        // Each button is 90 wide with a gap of 6, which puts the three at 20, 116 and 212.
        left += 96;
    }
    // The extra column holds the average, which the last argument announces.
    AddColumnTitles(panel, kActivityColumns + 1, holder, true);
    w.activity = activityRoot->AddComponent<FinanceActivityScreen>(w.activityElement.get(), &w.activityConfig, w.activityRefresher.get(), holder,
                                                                   activityAdapter);
    w.activity->RegisterAs(UIWindowId::FinanceActivity);
}

}  // namespace airport
