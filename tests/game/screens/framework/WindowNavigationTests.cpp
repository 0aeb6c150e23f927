/*
 * Drives the real containers, screen stack and back key through engine frames and checks which
 * screens are stacked, which are shown and which hooks ran. Test windows and popups write their
 * hooks to one shared log, so the order across screens can be compared as a list. Stack entries
 * and popup counts change within the call, while visibility and the hooks that follow it wait for
 * the next step; the tests therefore check some results before stepping and others after. The
 * fixture works on the UI manager's own stack, so the homepage lies beneath whatever a test opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/framework/BackButtonView.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {
namespace window_navigation_tests {

using Log = std::vector<std::string>;

// A window whose hooks do nothing but write its name and the hook to a log. The log belongs to the
// fixture and is only pointed to, so several screens can share it.
class TestWindow : public UIWindow {
public:
    TestWindow(Orvelle::ScreenElement* element, Log* log, std::string name)
        : UIWindow(element, ScreenLayer::WindowWithHeader), log_(log), name_(std::move(name)) {}

protected:
    void InitializeActions() override { log_->push_back(name_ + " init"); }
    void OpenActions() override { log_->push_back(name_ + " open"); }
    void CloseActions() override { log_->push_back(name_ + " close"); }

private:
    Log* log_;
    std::string name_;
};

// The popup counterpart, which records only opening and closing.
class TestPopup : public UIPopup {
public:
    TestPopup(Orvelle::ScreenElement* element, Log* log, std::string name) : UIPopup(element), log_(log), name_(std::move(name)) {}

protected:
    void OpenActions() override { log_->push_back(name_ + " open"); }
    void CloseActions() override { log_->push_back(name_ + " close"); }

private:
    Log* log_;
    std::string name_;
};

// The main scene's UI: the containers, a planning window, two popups, the back key.
struct Hud {
    Log log;
    // A reference to the manager's stack, not a stack of its own, so what the manager does shows
    // up here and the elements below join the same stack.
    Orvelle::ScreenStack& stack = UIManager::ScreenStack();
    Orvelle::ScreenElement planningElement{&stack, "Planning"};
    Orvelle::ScreenElement shopElement{&stack, "Shop"};
    Orvelle::ScreenElement aElement{&stack, "A"};
    Orvelle::ScreenElement bElement{&stack, "B"};
    UIWindowContainer* windows;
    UIPopupContainer* popups;
    TestWindow* planning;
    TestWindow* shop;
    TestPopup* a;
    TestPopup* b;
    AndroidBackManager* back;
    int closeLast = 0;
    rx::Disposable closeLastSub;

    Hud() {
        auto* root = engine::GameObject::Create("UI");
        // The containers are made before the windows, because a window joins the container's
        // windows when it is made.
        windows = root->AddComponent<UIWindowContainer>(std::vector<Orvelle::ScreenElement*>{&planningElement, &shopElement});
        popups = root->AddComponent<UIPopupContainer>();
        planning = engine::GameObject::Create("Planning", root->transform())->AddComponent<TestWindow>(&planningElement, &log, "planning");
        shop = engine::GameObject::Create("Shop", root->transform())->AddComponent<TestWindow>(&shopElement, &log, "shop");
        a = engine::GameObject::Create("A", root->transform())->AddComponent<TestPopup>(&aElement, &log, "a");
        b = engine::GameObject::Create("B", root->transform())->AddComponent<TestPopup>(&bElement, &log, "b");
        back = root->AddComponent<AndroidBackManager>();
        // Counts the back presses that find nothing left to close. The callback captures this, so
        // the destructor disposes of the subscription.
        closeLastSub = AndroidBackManager::OnCloseLast().Subscribe([this](const rx::Unit&) { ++closeLast; });
        UIManager::Start();
        engine::EngineLoop::Step();
    }
    ~Hud() { closeLastSub.Dispose(); }
    // Key down and key up go into separate frames, so each call is one complete press and a second
    // call counts as a new one. Two frames have passed on return, so a closing caused by the key
    // has already reached the log.
    void PressBack() {
        engine::ui::Input::QueueKeyDown(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
        engine::ui::Input::QueueKeyUp(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
    }
};

TEST(WindowNavigation, HomepageWindowPopupsAndTheBackKeyThroughFrames) {
    Hud hud;
    auto& home = UIManager::HomePageElement();
    ASSERT_EQ(hud.stack.Count(), 1);
    EXPECT_EQ(hud.stack.Elements()[0].Screen, &home);
    EXPECT_TRUE(home.IsVisible().Value());
    EXPECT_TRUE(UIManager::MustDisplayHomepage());
    EXPECT_EQ(hud.stack.PopLast(), Orvelle::PopLastResult::NotAllowed);  // the homepage must stay

    // Both popups are opened before any frame passes. By the time visibility is published b
    // already covers a, so a is never shown and logs neither an opening here nor a closing later.
    hud.popups->OpenUiPopup(hud.a, false);
    hud.popups->OpenUiPopup(hud.b, false);
    engine::EngineLoop::Step();
    EXPECT_EQ(hud.log, (Log{"b open"}));  // a popup covers the popup below it
    hud.log.clear();

    // Opening a window empties the popup list at once, but the window itself and the closing of b
    // show only after the step.
    hud.planning->Display(false);
    EXPECT_EQ(hud.popups->ActivePopupCount(), 0);
    EXPECT_FALSE(hud.planning->IsVisible());  // flips at the frame's end
    engine::EngineLoop::Step();
    EXPECT_TRUE(hud.planning->IsVisible());
    EXPECT_FALSE(hud.aElement.IsInStack().Value());
    EXPECT_FALSE(hud.bElement.IsInStack().Value());
    // Published in the order the elements were made.
    EXPECT_EQ(hud.log, (Log{"planning init", "planning open", "b close"}));
    EXPECT_TRUE(hud.windows->IsScreenOpened().Value());
    EXPECT_EQ(hud.windows->CurrentWindow().Value(), hud.planning);
    EXPECT_TRUE(hud.windows->HeaderEnabled());
    hud.log.clear();

    // Created before the key press so that the message about quitting to the homepage is caught.
    engine::LogCapture captured;
    hud.PressBack();
    EXPECT_FALSE(hud.planningElement.IsInStack().Value());
    EXPECT_EQ(hud.log, (Log{"planning close"}));
    EXPECT_TRUE(captured.Contains(engine::LogType::Log, UIWindowContainer::kQuitToHomepage));
    EXPECT_FALSE(hud.windows->IsScreenOpened().Value());
    EXPECT_FALSE(hud.windows->HeaderEnabled());
    EXPECT_TRUE(UIManager::QuitToHomepage());
    EXPECT_EQ(hud.stack.Count(), 1);

    hud.PressBack();  // the bare homepage asks to quit
    EXPECT_EQ(hud.closeLast, 1);
    EXPECT_EQ(hud.stack.Count(), 1);
    // With the component disabled the same key press is ignored, so the count stays at 1.
    hud.back->Enabled = false;
    hud.PressBack();
    EXPECT_EQ(hud.closeLast, 1);
}

TEST(WindowNavigation, HygieneModeTakesTheBackgroundEntryAndGivesItBack) {
    Hud hud;
    UIManager::IsExteriorView().SetValue(false);
    // Takes over the homepage's entry instead of adding one above it, so the count stays 1 while
    // the screen in the entry changes. Closing the mode swaps the homepage back in the same way.
    UIManager::HygieneModeElement().ReplaceInFlow(ScreenLayer::Background);
    ASSERT_EQ(hud.stack.Count(), 1);
    EXPECT_EQ(hud.stack.Elements()[0].Screen, &UIManager::HygieneModeElement());
    UIManager::OnHygieneModeOpened();
    EXPECT_EQ(UIManager::CurrentHomepageMode().Value(), HomepageMode::Hygiene);
    UIManager::OnHygieneModeClosed();
    ASSERT_EQ(hud.stack.Count(), 1);
    EXPECT_EQ(hud.stack.Elements()[0].Screen, &UIManager::HomePageElement());
    EXPECT_EQ(UIManager::CurrentHomepageMode().Value(), HomepageMode::Default);
    EXPECT_TRUE(UIManager::HygieneModeButtonShown());
}

TEST(WindowNavigation, ScreenHooksSkipTheVisibilityPublishedBeforeThem) {
    Hud hud;
    Orvelle::ScreenElement lateElement{&hud.stack, "Late"};
    // Opened and stepped before its window exists, so the element is already visible when the
    // component is made. That earlier visibility must not count as an opening, or the later close
    // would log a closing for a window that never ran its opening.
    lateElement.Open(ScreenLayer::Subwindow);
    engine::EngineLoop::Step();
    auto* late = engine::GameObject::Create("Late")->AddComponent<TestWindow>(&lateElement, &hud.log, "late");
    engine::EngineLoop::Step();
    lateElement.Close();
    engine::EngineLoop::Step();
    EXPECT_TRUE(hud.log.empty());  // never shown since it was made, so no close either
    EXPECT_FALSE(late->Initialized());
    // Hidden before ever shown: opened and closed within a frame runs nothing at all.
    hud.shop->Display(false);
    hud.shop->Hide();
    engine::EngineLoop::Step();
    EXPECT_TRUE(hud.log.empty());
}

TEST(WindowNavigation, ClosingAPopupTwiceListedAndAllPopups) {
    Hud hud;
    hud.popups->OpenUiPopup(hud.a, false);
    hud.popups->OpenUiPopup(hud.a, false);
    hud.popups->OpenUiPopup(hud.b, false);
    // The list keeps duplicates: a counts twice and b once.
    EXPECT_EQ(hud.popups->ActivePopupCount(), 3);
    hud.popups->RemovePopup(hud.planning ? nullptr : nullptr);  // not listed: unchanged
    EXPECT_EQ(hud.popups->ActivePopupCount(), 3);
    // Both entries of a go in the one call along with b, and the count is 0 without a frame being
    // stepped.
    hud.popups->CloseAllUiPopups();
    EXPECT_EQ(hud.popups->ActivePopupCount(), 0);
    EXPECT_FALSE(UIManager::IsPopupOpened());
}

TEST(WindowNavigation, HeaderBackViewCountsWindowsAndSubwindows) {
    Hud hud;
    auto* go = engine::GameObject::Create("Back");
    auto* image = go->AddComponent<engine::ui::Image>();
    // Each view is handed its own image by pointer, so the two can sit on one object without
    // drawing over each other.
    go->AddComponent<BackButtonView>(&hud.stack, image, "close", "back");
    auto* shopImage = go->AddComponent<engine::ui::Image>();
    go->AddComponent<QuitShopButtonView>(&hud.stack, shopImage, "close", "back");
    EXPECT_EQ(image->sprite, "close");
    hud.planning->Display(false);
    EXPECT_EQ(image->sprite, "close");  // one window over the homepage
    Orvelle::ScreenElement sub{&hud.stack, "Sub"};
    // The two views part here. With planning and a subwindow over the homepage the first view has
    // two screens to go back through and turns to "back", while the shop's view stays at "close"
    // until a second window opens. The sprites follow the stack directly, with no step.
    sub.Open(ScreenLayer::Subwindow);
    EXPECT_EQ(image->sprite, "back");
    EXPECT_EQ(shopImage->sprite, "close");
    hud.shop->Display(false);
    EXPECT_EQ(shopImage->sprite, "back");
}

TEST(WindowNavigation, OpeningAWindowClearsTheWorldSelection) {
    Hud hud;
    engine::GameObject::Create("Focuser")->AddComponent<ObjectFocuser>();
    auto* parent = engine::GameObject::Create("Pax");
    auto* focusable = engine::GameObject::Create("Body", parent->transform())->AddComponent<FocusableObject>();
    focusable->SetIsSelectable(true);
    // The selection is in place at once and is checked before the window opens; otherwise the null
    // at the end could also mean that nothing had ever been selected.
    ObjectFocuser::SetObjectSelected(focusable);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), focusable);
    hud.planning->Display(false);
    engine::EngineLoop::Step();
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
}

}  // namespace window_navigation_tests
}  // namespace airport

namespace airport {
namespace window_navigation_tests {

TEST(WindowNavigation, SwitchingTheViewWhileTheCameraStillMovesChangesNothing) {
    Hud hud;
    bool moving = false;
    std::vector<bool> switchedTo;
    UIManager::Camera().isSwitching = [&] { return moving; };
    UIManager::Camera().switchTo = [&](bool exterior) {
        switchedTo.push_back(exterior);
        return std::shared_ptr<platform::Tween>();
    };
    int toInterior = 0;
    auto sub = UIManager::SwitchToInteriorEvent().Subscribe([&](const rx::Unit&) { ++toInterior; });
    hud.popups->OpenUiPopup(hud.a, true);
    // The test depends on starting from the exterior view, since the switch flips the flag rather
    // than setting a given view.
    ASSERT_TRUE(UIManager::IsExteriorView().Value());
    UIManager::SwitchGameView();
    EXPECT_FALSE(UIManager::IsExteriorView().Value());
    EXPECT_FALSE(UIManager::UiElementsEnabled());
    EXPECT_EQ(hud.popups->ActivePopupCount(), 0);
    EXPECT_EQ(toInterior, 1);
    // The camera was asked once, for the interior: the value passed is the new exterior flag,
    // false.
    EXPECT_EQ(switchedTo, (std::vector<bool>{false}));
    // A second tap during the camera's move: the flag, the canvas and the camera stay in step.
    moving = true;
    EXPECT_EQ(UIManager::SwitchGameView(), nullptr);
    EXPECT_FALSE(UIManager::IsExteriorView().Value());
    EXPECT_FALSE(UIManager::UiElementsEnabled());
    // Still the single request from the first switch, so the refused one never reached the camera.
    EXPECT_EQ(switchedTo.size(), 1u);
    sub.Dispose();
}

// A window joins the container's windows when made (so leaving for the homepage closes it and
// takes its header down), unless it asks not to; a window destroyed leaves, and so does an element.
TEST(WindowNavigation, WindowsJoinTheContainerWhenMadeAndLeaveWhenDestroyed) {
    Hud hud;
    // Asks the container again on each call, so every check sees the membership of that moment and
    // not an earlier copy.
    const auto members = [&hud] { return hud.windows->Windows().Members(); };
    // Counts instead of searching, so that an element listed twice would read 2 and fail the
    // checks for 1.
    const auto isMember = [&](const Orvelle::ScreenElement* e) {
        const auto m = members();
        return std::count(m.begin(), m.end(), e);
    };
    EXPECT_EQ(isMember(&hud.planningElement), 1);  // listed at creation and made after: once

    Orvelle::ScreenElement lateElement{&hud.stack, "Late"};
    auto* late = engine::GameObject::Create("Late")->AddComponent<TestWindow>(&lateElement, &hud.log, "late");
    EXPECT_EQ(isMember(&lateElement), 1);
    late->Display(true);
    engine::EngineLoop::Step();
    EXPECT_TRUE(hud.windows->IsScreenOpened().Value());
    EXPECT_TRUE(hud.windows->HeaderEnabled());
    // The late window was never named to the container by the fixture. It closes here, and the
    // header goes down with it, because it joined when it was made.
    UIManager::QuitScreenToHomepage();
    engine::EngineLoop::Step();
    EXPECT_FALSE(lateElement.IsInStack().Value());
    EXPECT_FALSE(hud.windows->IsScreenOpened().Value());
    EXPECT_FALSE(hud.windows->HeaderEnabled());
    EXPECT_TRUE(UIManager::HomePageElement().IsInStack().Value());

    Orvelle::ScreenElement ownElement{&hud.stack, "Own"};
    engine::GameObject* ownObject = engine::GameObject::Create("Own");
    // The object stays inactive until the flag is cleared, so the window first becomes active with
    // JoinsWindowContainer already false.
    ownObject->SetActive(false);
    ownObject->AddComponent<TestWindow>(&ownElement, &hud.log, "own")->JoinsWindowContainer = false;
    ownObject->SetActive(true);
    EXPECT_EQ(isMember(&ownElement), 0);

    // Only the window is destroyed; its element lives on to the end of the test, so the membership
    // must end with the window.
    engine::Object::DestroyImmediate(late->gameObject());
    EXPECT_EQ(isMember(&lateElement), 0);
    {
        // The opposite case: an element added by hand, with no window, whose own destruction at
        // the closing brace takes it out of the container.
        Orvelle::ScreenElement passing{&hud.stack, "Passing"};
        hud.windows->AddWindow(&passing);
        EXPECT_EQ(isMember(&passing), 1);
    }
    EXPECT_EQ(members().size(), 2u);  // the planning and shop windows
    // After all these departures the container still follows the members that remain, and opening
    // one of them is reported as usual.
    hud.planning->Display(true);
    engine::EngineLoop::Step();
    EXPECT_TRUE(hud.windows->IsScreenOpened().Value());
}

}  // namespace window_navigation_tests
}  // namespace airport
