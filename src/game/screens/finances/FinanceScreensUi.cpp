// The finance windows' stand-in UI trees: the overview with its activity button, the activity
// screen with its Day, Week and Month filters; each a table of rows under its header.
#include <memory>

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
#include "game/screens/progression/StandInShapes.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;
using platform::Localization;
using UI = FinanceScreensUi;

struct FinanceWindows {
    std::unique_ptr<Orvelle::ScreenElement> overviewElement, activityElement;
    std::unique_ptr<FinanceRefresher> overviewRefresher, activityRefresher;
    WindowConfig overviewConfig, activityConfig;
    FinanceOverviewScreen* overview = nullptr;
    FinanceActivityScreen* activity = nullptr;
};
FinanceWindows& W() {
    static FinanceWindows windows;
    return windows;
}
const RuntimeReset kReset("screens.FinanceScreens", [] {
    FinanceWindows& w = W();
    w.overview = nullptr;
    w.activity = nullptr;
    w.overviewElement.reset();
    w.activityElement.reset();
    w.overviewRefresher.reset();
    w.activityRefresher.reset();
});

class FinanceWindowCanvas : public engine::MonoBehaviour {
public:
    FinanceWindowCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}
    ~FinanceWindowCanvas() override { following_.Dispose(); }
    std::string TypeName() const override { return "FinanceWindowCanvas"; }

protected:
    void Awake() override {
        following_ = element_->IsVisible().Subscribe([this](const bool& visible) {
            if (canvas_) canvas_->SetEnabled(visible);
        });
    }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

GameObject* Window(const std::string& name, engine::Transform* parent, Orvelle::ScreenElement* element, const std::string& title,
                   GameObject** panelOut, engine::Transform** rowsOut) {
    GameObject* root = GameObject::Create(name, parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 25;
    canvas->SetEnabled(false);
    root->AddComponent<FinanceWindowCanvas>(element, canvas);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(panel, UI::kPanelWidth, UI::kPanelHeight);
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = {0.09f, 0.11f, 0.16f, 0.97f};
    image->raycastTarget = true;
    stand_in::Label("Title", panel->transform(), 20, 12, 400, 30, title, 24);
    stand_in::MakeButton("CloseButton", panel->transform(), UI::kPanelWidth - 48, 8, 40, 36, "X")->onClick.AddListener([] {
        UIManager::QuitScreenToHomepage();
    });
    // The rows stand inside the table's area and are cut at its edges; it holds 15 rows of 30, a new
    // airport's whole table.
    GameObject* viewport = stand_in::Box("Viewport", panel->transform(), 20, 100, UI::kPanelWidth - 40, UI::kPanelHeight - 110);
    viewport->AddComponent<engine::ui::RectMask2D>();
    GameObject* rows = stand_in::Box("Rows", viewport->transform(), 0, 0, UI::kPanelWidth - 40, UI::kPanelHeight - 110);
    *panelOut = panel;
    *rowsOut = rows->transform();
    return root;
}

}  // namespace

FinanceOverviewScreen* FinanceScreensUi::Overview() { return W().overview; }
FinanceActivityScreen* FinanceScreensUi::Activity() { return W().activity; }

void FinanceScreensUi::CreateInScene(engine::Transform* parent) {
    FinanceWindows& w = W();
    const ContentPack* pack = ContentPack::Current();
    const FinanceArrayConfiguration* configuration = pack ? pack->Get<FinanceArrayConfiguration>() : nullptr;
    if (configuration) {
        w.overviewRefresher = std::make_unique<FinanceRefresher>(*configuration, kColumns);
        w.activityRefresher = std::make_unique<FinanceRefresher>(*configuration, kColumns);
    }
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
    w.overview = overviewRoot->AddComponent<FinanceOverviewScreen>(w.overviewElement.get(), &w.overviewConfig, w.overviewRefresher.get(),
                                                                   overviewAdapter);
    w.overview->RegisterAs(UIWindowId::FinanceOverview);

    w.activityElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "FinanceActivityWindow");
    GameObject* activityRoot =
        Window("FinanceActivityWindow", parent, w.activityElement.get(), Localization::Translate("Finances/Activity/Title"), &panel, &rows);
    auto* activityAdapter = rows->gameObject()->AddComponent<FinanceOverviewAdapter>(rows, kPanelWidth - 40);
    auto* holder = activityRoot->AddComponent<FinanceTimeIntervalHolder>();
    const std::pair<const char*, FinanceTimeInterval> filters[] = {{"Finances/Activity/Day", FinanceTimeInterval::Day},
                                                                   {"Finances/Activity/Week", FinanceTimeInterval::Week},
                                                                   {"Finances/Activity/Month", FinanceTimeInterval::Month}};
    float left = 20;
    for (const auto& [key, interval] : filters) {
        const FinanceTimeInterval chosen = interval;
        engine::ui::Button* filter = stand_in::MakeButton(std::string("Filter") + Localization::Translate(key), panel->transform(), left, 52, 120,
                                                          40, Localization::Translate(key));
        filter->onClick.AddListener([holder, chosen] { holder->SetTimeInterval(chosen); });
        left += 130;
    }
    w.activity = activityRoot->AddComponent<FinanceActivityScreen>(w.activityElement.get(), &w.activityConfig, w.activityRefresher.get(), holder,
                                                                   activityAdapter);
    w.activity->RegisterAs(UIWindowId::FinanceActivity);
}

}  // namespace airport
