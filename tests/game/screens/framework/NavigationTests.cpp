// The typed windows and popups raise their configuration's events; the manager opens the windows
// the screens registered, and reports one that is missing; the navigation and header buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {
namespace navigation_tests {

using Log = std::vector<std::string>;

// Adds nothing of its own; it is a separate type so that the typed window below can be
// instantiated with a configuration class other than the plain WindowConfig.
class PlanningConfig : public WindowConfig {};
class AircraftPopupConfig : public PopupConfig {};

class PlanningWindow : public TypedUIWindow<PlanningConfig> {
public:
    using TypedUIWindow::TypedUIWindow;
    // Keeps the flag without passing it on, so that a test can read back what the manager told the
    // window on opening it.
    void SetReachedFromContractShop(bool fromShop) override { fromShop_ = fromShop; }
    bool fromShop_ = false;
};
class AircraftPopup : public TypedUIPopup<AircraftPopupConfig> {
public:
    using TypedUIPopup::TypedUIPopup;
};

// Events that write what they were raised with.
struct Events {
    // Shared by all four listeners, so the log shows the order across the events as well as which
    // of them were raised.
    Log log;
    std::unique_ptr<GameEvent> open = engine::ScriptableObject::CreateInstance<GameEvent>();
    std::unique_ptr<GameEvent> close = engine::ScriptableObject::CreateInstance<GameEvent>();
    std::unique_ptr<ScreenEvent> screenOpen = engine::ScriptableObject::CreateInstance<ScreenEvent>();
    std::unique_ptr<ScreenEvent> screenClose = engine::ScriptableObject::CreateInstance<ScreenEvent>();
    // Hooks a listener to each event before handing the events to the configuration. The screen
    // events carry a configuration, compared by address with the one given here, so a raise with
    // the wrong one reads "(other)" and fails the log comparison. The configuration receives raw
    // pointers while this struct keeps ownership, and the listeners capture this, so an Events
    // must stay where it was built.
    explicit Events(ScreenConfig& config) {
        open->RegisterListener(GameEvent::MakeResponse([this] { log.push_back("open"); }));
        close->RegisterListener(GameEvent::MakeResponse([this] { log.push_back("close"); }));
        screenOpen->RegisterListener(ScreenEvent::MakeResponse([this, &config](const ScreenConfig* const& c) {
            log.push_back(c == &config ? "screen open" : "screen open (other)");
        }));
        screenClose->RegisterListener(ScreenEvent::MakeResponse([this, &config](const ScreenConfig* const& c) {
            log.push_back(c == &config ? "screen close" : "screen close (other)");
        }));
        config.SetEvents(open.get(), close.get(), screenOpen.get(), screenClose.get());
    }
};

// The member order matters, since the initialisers run from top to bottom: elements and
// configurations come first, then the events wired to those configurations, then the containers,
// and last the screens that take pointers to the elements and configurations.
struct Ui {
    Orvelle::ScreenElement planningElement{&UIManager::ScreenStack(), "Planning"};
    Orvelle::ScreenElement shopElement{&UIManager::ScreenStack(), "ContractShop"};
    Orvelle::ScreenElement aircraftElement{&UIManager::ScreenStack(), "Aircraft"};
    std::unique_ptr<PlanningConfig> planningConfig = engine::ScriptableObject::CreateInstance<PlanningConfig>();
    std::unique_ptr<WindowConfig> shopConfig = engine::ScriptableObject::CreateInstance<WindowConfig>();
    std::unique_ptr<AircraftPopupConfig> aircraftConfig = engine::ScriptableObject::CreateInstance<AircraftPopupConfig>();
    Events planningEvents{*planningConfig};
    Events aircraftEvents{*aircraftConfig};
    engine::GameObject* root = engine::GameObject::Create("UI");
    // The container is told of both window elements here, before the windows themselves are made
    // further down.
    UIWindowContainer* windows = root->AddComponent<UIWindowContainer>(std::vector<Orvelle::ScreenElement*>{&planningElement, &shopElement});
    UIPopupContainer* popups = root->AddComponent<UIPopupContainer>();
    PlanningWindow* planning = engine::GameObject::Create("Planning", root->transform())->AddComponent<PlanningWindow>(&planningElement, planningConfig.get());
    TypedUIWindow<WindowConfig>* shop =
        engine::GameObject::Create("Shop", root->transform())->AddComponent<TypedUIWindow<WindowConfig>>(&shopElement, shopConfig.get());
    AircraftPopup* aircraft = engine::GameObject::Create("Aircraft", root->transform())->AddComponent<AircraftPopup>(&aircraftElement, aircraftConfig.get());
    // The windows are registered under their ids before the manager starts. No missions window is
    // registered, which the test of a missing window relies on. The step lets a frame pass before
    // a test begins.
    Ui() {
        planning->RegisterAs(UIWindowId::Planning);
        shop->RegisterAs(UIWindowId::ContractShop);
        UIManager::Start();
        engine::EngineLoop::Step();
    }
    // The destructor's body runs before the members are destroyed, so the screens go while the
    // elements and configurations they were given still exist.
    ~Ui() { engine::Object::DestroyImmediate(root); }
};

TEST(TypedScreens, RaiseTheirConfigurationsEventsWhenShownAndHidden) {
    Ui ui;
    UIManager::OpenPlanningScreen(false);
    // Visibility changes only when a frame is stepped, and the events follow it, so each opening
    // or closing here is followed by a step before the log is read.
    engine::EngineLoop::Step();
    EXPECT_EQ(ui.windows->CurrentWindow().Value(), ui.planning);
    EXPECT_EQ(ui.planningEvents.log, (Log{"open", "screen open"}));
    ui.planning->Hide();
    engine::EngineLoop::Step();
    // The log is never cleared, so this compares the whole history: within each pair the plain
    // event comes before the one carrying the configuration, and nothing was raised twice.
    EXPECT_EQ(ui.planningEvents.log, (Log{"open", "screen open", "close", "screen close"}));

    // The same four events for a popup, which is shown and hidden by the popup container instead
    // of by the window manager.
    ui.popups->OpenUiPopup(ui.aircraft, true);
    engine::EngineLoop::Step();
    ui.popups->CloseUiPopup(ui.aircraft);
    engine::EngineLoop::Step();
    EXPECT_EQ(ui.aircraftEvents.log, (Log{"open", "screen open", "close", "screen close"}));
    EXPECT_EQ(ui.aircraft->GetScreenConfig(), ui.aircraftConfig.get());
}

TEST(WindowOpeners, OpenTheRegisteredWindowAndReportOneThatIsMissing) {
    Ui ui;
    // Has to exist before the call below, as it is what collects the error that call reports.
    engine::LogCapture log;
    UIManager::OpenMissionScreen(true);  // no missions window yet
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
    EXPECT_EQ(UIManager::ScreenStack().Count(), 1);  // the homepage alone
    bool found = false;
    // One matching message is enough: found stays true once set, so other errors before or after
    // it do no harm.
    for (const std::string& m : log.Messages(engine::LogType::Error)) found |= m.find("No missions window to open") != std::string::npos;
    EXPECT_TRUE(found);

    // Planning from the visible contract shop knows it; from the homepage it does not.
    UIManager::OpenContractScreen(true);
    // The shop must really be visible before planning is opened, because a window that is merely
    // stacked has not been shown until a frame has passed.
    engine::EngineLoop::Step();
    ASSERT_TRUE(ui.shop->IsVisible());
    UIManager::OpenPlanningScreen(false);
    engine::EngineLoop::Step();
    EXPECT_TRUE(ui.planning->fromShop_);
    EXPECT_TRUE(ui.planning->IsVisible());
    // Leaves planning for the homepage, so the next opening no longer comes from the shop. The
    // flag was true until then, so reading false proves that it is written on each of these
    // openings. It is read without a step because the opening call itself sets it.
    ui.windows->Close();
    engine::EngineLoop::Step();
    UIManager::OpenPlanningScreen(false);
    EXPECT_FALSE(ui.planning->fromShop_);
    EXPECT_FALSE(UIManager::QuitToHomepage());

    // A destroyed window is no longer opened.
    engine::Object::DestroyImmediate(ui.shop->gameObject());
    EXPECT_EQ(UIManager::Window(UIWindowId::ContractShop), nullptr);
}

TEST(NavigationButtons, OpenTheirWindowAndTheHygieneButtonWaitsForTheHomepageInside) {
    Ui ui;
    auto* button = engine::GameObject::Create("Planning");
    button->AddComponent<engine::ui::Button>();
    button->AddComponent<OpenPlanningButton>();
    // Runs the click listeners directly, with no pointer input. The opener's listener is already
    // in place, as no frame passes between adding the component and this call.
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    engine::EngineLoop::Step();
    EXPECT_TRUE(ui.planning->IsVisible());

    auto* hygiene = engine::GameObject::Create("Hygiene");
    hygiene->AddComponent<engine::ui::Button>();
    hygiene->AddComponent<OpenHygieneModeButton>();
    // The view is set to the interior first, so that in the click below the open planning window
    // is what holds hygiene mode back.
    UIManager::IsExteriorView().SetValue(false);
    hygiene->GetComponent<engine::ui::Button>()->onClick.Invoke();  // a window is current
    EXPECT_FALSE(UIManager::HygieneModeElement().IsInStack().Value());
    ui.windows->Close();
    engine::EngineLoop::Step();
    hygiene->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(UIManager::HygieneModeElement().IsInStack().Value());

    std::vector<std::string> links;
    engine::Application::SetLinkOpener([&links](const std::string& link) { links.push_back(link); });
    for (const char* link : {"", "https://example.org/store"}) {
        auto* external = engine::GameObject::Create("Link");
        external->AddComponent<engine::ui::Button>();
        external->AddComponent<ExternalLinkButton>(link);
        external->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    EXPECT_EQ(links, std::vector<std::string>{"https://example.org/store"});  // the empty link opens nothing
    // The opener holds a reference to the local list of links, so it is taken out before that list
    // goes out of scope.
    engine::Application::SetLinkOpener(nullptr);
}

// The second group of a selector is the selected style. With no selector of its own the tab takes
// the header's {1, 0, 0, 1}, so green reads 0; with its own it takes {0, 1, 0, 1}, so green reads
// 1. The unselected greens are 0.5 and 0, so neither check could pass on an unselected tab. The
// label goes from white to black, hence red 0, in both rounds.
TEST(HeaderButton, TakesItsStylesAndAfterAnOverrideRunsOnlyTheNewAction) {
    UIButtonSelector header{{"", {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}}, {"", {1, 0, 0, 1}, {0, 0, 0, 1}}, {}};
    UIButtonSelector own{{"", {0, 0, 1, 1}, {1, 1, 1, 1}}, {"", {0, 1, 0, 1}, {0, 0, 0, 1}}, {}};
    for (const UIButtonSelector* selector : std::vector<const UIButtonSelector*>{nullptr, &own}) {
        auto* object = engine::GameObject::Create("Tab");
        auto* image = object->AddComponent<engine::ui::Image>();
        auto* button = object->AddComponent<engine::ui::Button>();
        auto* label = engine::GameObject::Create("Label", object->transform())->AddComponent<engine::ui::Text>();
        auto* tab = object->AddComponent<HeaderButton>(nullptr, selector);
        tab->InitializeButtonStyles(&header);
        button->onClick.Invoke();  // its own listener selects it
        EXPECT_TRUE(tab->Selected());
        EXPECT_EQ(image->color.g, selector ? 1.0f : 0.0f);  // its own selector wins
        EXPECT_EQ(label->color.r, 0.0f);
        // Deselected by hand first; otherwise the tab would still be selected from the earlier
        // click, and the last check could not tell whether the style listener had run again.
        tab->SetSelected(false);
        int clicks = 0;
        tab->OverrideButtonAction([&clicks] { ++clicks; });
        button->onClick.Invoke();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(tab->Selected());  // the style listener is gone
    }
}

}  // namespace navigation_tests
}  // namespace airport
