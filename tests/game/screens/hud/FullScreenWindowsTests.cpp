// Every full-screen window the UI manager opens is one of the window container's: opened by name
// it shows the header (its icon, its group's buttons with its own selected) and the header's X
// closes it, the header going with it (the window has no close of its own beside it). Over the
// starting airport of the default pack, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/airlines/UIAirlineUnlockList.h"
#include "game/screens/contracts/UIContractShop.h"
#include "game/screens/finances/FinanceScreens.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/hud/WindowHeaderUi.h"
#include "game/screens/maintenance/MaintenanceScreensUi.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/profile/PlayerProfile.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace full_screen_windows_tests {

// Steps whole engine frames so that what a call has started can settle before it is checked. Two
// are enough here for a window to open or close; the slide of the bottom bar is given 60.
void Frames(int count = 2) { engine::EngineLoop::Step(count); }

// Builds the HUD and the full-screen windows over the starting airfield, then lets each test drive
// them as a player would, by clicking buttons. The helpers read the result from the scene objects
// themselves rather than from the manager's records.
class FullScreenWindows : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. The stream-buffer iterators copy the file as it is, white space
        // included.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        // The settings are a member and not a local, so the address handed to the manager on the
        // next line stays good for the whole test.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        PlayerData::CreateFeatureRows();
        GameInitializationStatus::TagGameAsReady();
        // The HUD comes before the screens below, because four of them are created with its
        // transform.
        ui_ = RunningGameUi::CreateInScene();
        UIContractShop::CreateInScene(nullptr);
        UIAirlineUnlockList::CreateInScene(nullptr);
        MissionScreensUi::CreateInScene(ui_->transform());
        FinanceScreensUi::CreateInScene(ui_->transform());
        MaintenanceScreensUi::CreateInScene(ui_->transform());
        PlayerProfileUi::CreateInScene(ui_->transform());
        container_ = UIWindow::Container();
        // A fatal failure in set-up makes the test framework skip the test body, so no test runs
        // with a null container or header. The header is dereferenced right after these two
        // checks.
        ASSERT_NE(container_, nullptr);
        ASSERT_NE(container_->Header(), nullptr);
        WindowHeaderUi::LinkWindows(*container_->Header());
        UIManager::Start();
        Frames();
    }
    void TearDown() override {
        // Tear-down runs even after a failed set-up, so the pointer may still be null here.
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
    }
    // Looked up by name on each call rather than kept. The result is null when the object is not
    // found or has no Button.
    static engine::ui::Button* HeaderX() {
        engine::GameObject* x = engine::GameObject::Find(WindowHeaderUi::kCloseButtonName);
        return x ? x->GetComponent<engine::ui::Button>() : nullptr;
    }
    // Gives the names in the header's own order, so the comparison with a case's list checks order
    // as well as content. The selected button gets a star: with the finance overview open the
    // result is "FinanceOverviewHeaderButton*", "FinanceActivityHeaderButton". Only each button's
    // own active flag is read, so whether the header itself is on has to be checked separately.
    static std::vector<std::string> ShownHeaderButtons(const UIWindowHeader& header) {
        std::vector<std::string> names;
        for (const HeaderButton* button : header._allHeaderButtons)
            if (button->gameObject()->ActiveSelf()) names.push_back(button->gameObject()->Name() + (button->Selected() ? "*" : ""));
        return names;
    }

    // The window's own shown buttons that read "X" or "Close": the header's X is its only way out.
    static std::vector<std::string> OwnCloseButtons(const engine::Transform* at) {
        std::vector<std::string> found;
        const std::string close = platform::Localization::Translate("BaseTranslation/Close");
        for (int i = 0; i < at->ChildCount(); ++i) {
            const engine::Transform* child = at->GetChild(i);
            // Skipping an inactive child skips its whole subtree, which cannot be on the screen
            // either.
            if (!child->gameObject()->ActiveInHierarchy()) continue;
            // Only the button's direct children are searched for a label; text nested deeper
            // inside a button is not matched.
            if (child->gameObject()->GetComponent<engine::ui::Button>())
                for (int j = 0; j < child->ChildCount(); ++j)
                    if (const auto* label = child->GetChild(j)->gameObject()->GetComponent<engine::ui::Text>())
                        if (label->text() == "X" || label->text() == close) found.push_back(child->gameObject()->Name());
            // The search goes on below buttons too, so a close button nested anywhere in the shown
            // part of the window is found. The transform passed in is not itself tested.
            for (const std::string& name : OwnCloseButtons(child)) found.push_back(name);
        }
        return found;
    }

    CurrencySettings currencies_;
    RunningGameUi* ui_ = nullptr;
    UIWindowContainer* container_ = nullptr;
};

// The cases run one after the other in the same scene, so each starts from what the one before
// left. The checks after the click therefore also prove that the next window opens from a bare
// homepage.
TEST_F(FullScreenWindows, EachWindowShowsItsHeaderAndTheHeadersXClosesIt) {
    struct Case {
        UIWindowId window;
        std::string icon;
        std::vector<std::string> headerButtons;  // shown, "*" the selected one
    };
    // Windows of one group list the same buttons and differ only in which has the star. Profile
    // and Settings belong to no group, so their header must show no button left over from the
    // window before.
    const std::vector<Case> cases{
        {UIWindowId::FinanceOverview, "Icons/SP_Icon_Finances", {"FinanceOverviewHeaderButton*", "FinanceActivityHeaderButton"}},
        {UIWindowId::FinanceActivity, "Icons/SP_Icon_Finances", {"FinanceOverviewHeaderButton", "FinanceActivityHeaderButton*"}},
        {UIWindowId::Missions, "Icons/SP_Icon_Missions", {"MissionsHeaderButton*", "DailyMissionsHeaderButton"}},
        {UIWindowId::DailyMissions, "Icons/SP_Icon_Missions", {"MissionsHeaderButton", "DailyMissionsHeaderButton*"}},
        {UIWindowId::AirlineUnlock, "Icons/SP_Icon_Airlines", {"AirlinesHeaderButton*", "ContractsHeaderButton"}},
        {UIWindowId::ContractShop, "Icons/SP_Icon_Contracts", {"AirlinesHeaderButton", "ContractsHeaderButton*"}},
        {UIWindowId::Profile, "Icons/SP_Icon_Profile", {}},
        {UIWindowId::Settings, "Icons/SP_Icon_Settings", {}},
        {UIWindowId::AirportMaintenance, "Icons/SP_Icon_Airport", {"AirportHeaderButton*", "TerminalHeaderButton"}},
        {UIWindowId::TerminalMaintenance, "Icons/SP_Icon_Terminal", {"AirportHeaderButton", "TerminalHeaderButton*"}},
    };
    // One header serves every window, which is why it can be taken once, outside the loop.
    UIWindowHeader& header = *container_->Header();
    for (const Case& c : cases) {
        SCOPED_TRACE(UIWindowName(c.window));
        // The cast gives null both for a window that is not registered and for one that is not a
        // UIWindow.
        auto* window = dynamic_cast<UIWindow*>(UIManager::Window(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(UIManager::OpenWindow(c.window, true));
        Frames();
        ASSERT_TRUE(window->IsVisible());
        EXPECT_TRUE(UIManager::IsScreenOpened());
        EXPECT_TRUE(header.Enabled());
        EXPECT_EQ(window->IconName, c.icon);
        EXPECT_EQ(ShownHeaderButtons(header), c.headerButtons);
        // Comparing with an empty list, rather than testing for emptiness, prints the names of the
        // offending buttons on failure.
        EXPECT_EQ(OwnCloseButtons(window->transform()), std::vector<std::string>{});

        engine::ui::Button* x = HeaderX();
        ASSERT_NE(x, nullptr);
        x->onClick.Invoke();
        Frames();
        EXPECT_FALSE(window->IsVisible());
        // Being hidden is not enough: the window must also have left the stack, while the homepage
        // stays in it.
        EXPECT_FALSE(window->IsInStack());
        EXPECT_FALSE(UIManager::IsScreenOpened());
        EXPECT_FALSE(header.Enabled());
        EXPECT_TRUE(UIManager::HomePageElement().IsInStack().Value());
    }
}

// The HUD's airline and contract buttons stand above the homepage's bar: while a buildable's
// selection panel is open they slide off the screen's bottom with the bar, and come back with it.
TEST_F(FullScreenWindows, TheAirlineAndContractButtonsSlideAwayWithTheBottomButtons) {
    for (const char* name : {"OpenAirlineUnlockButton", "OpenContractShopButton"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetComponent<engine::ui::RectTransform>();
        // Taken before anything moves, as the position the button has to return to.
        const engine::ui::Rect home = rect->ScreenRect();
        ASSERT_GT(home.y, 0.0f) << "on the screen at first";
        UIManager::HideBottomHomepageButtons();
        Frames(60);
        // Screen y grows upwards from 0 at the bottom edge, so a top edge at or below 0 means that
        // no part of the button is left on the screen.
        EXPECT_LE(rect->ScreenRect().yMax(), 0.0f) << "below the screen's bottom";
        UIManager::ShowBottomHomepageButtons();
        Frames(60);
        // An exact comparison: the slide has to end on its starting position, not just near it.
        EXPECT_EQ(rect->ScreenRect(), home);
    }
}

// A header button opens its window over the first one, in the same flow: the X closes both.
TEST_F(FullScreenWindows, TheXClosesEveryWindowOfTheFlow) {
    UIManager::OpenFinanceOverviewScreen(true);
    Frames();
    engine::GameObject* activityButton = engine::GameObject::Find("FinanceActivityHeaderButton");
    ASSERT_NE(activityButton, nullptr);
    // Clicked through the header rather than opened by the manager, so the link between button and
    // window is tested as well.
    activityButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Frames();
    auto* overview = dynamic_cast<UIWindow*>(UIManager::Window(UIWindowId::FinanceOverview));
    auto* activity = dynamic_cast<UIWindow*>(UIManager::Window(UIWindowId::FinanceActivity));
    ASSERT_TRUE(activity->IsVisible());
    // The first window stays in the stack under the second, which is what gives the single click
    // below two windows to close.
    EXPECT_TRUE(overview->IsInStack());
    HeaderX()->onClick.Invoke();
    Frames();
    EXPECT_FALSE(overview->IsInStack());
    EXPECT_FALSE(activity->IsInStack());
    EXPECT_FALSE(container_->Header()->Enabled());
}

}  // namespace full_screen_windows_tests
}  // namespace airport
