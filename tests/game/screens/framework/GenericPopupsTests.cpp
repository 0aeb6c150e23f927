// The generic popups as the manager opens them in the running game's UI: the feedback toast's
// timings on frame time, the information, warning and choice popups' callbacks and back-key flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/framework/GenericFeedbackPopup.h"
#include "game/screens/framework/UIGenericPopups.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/hud/RunningGameUi.h"

namespace airport {
namespace generic_popups_tests {

// The running game's UI, torn down before the manager's state is reset.
class GenericPopups : public ::testing::Test {
protected:
    // The game is tagged ready before the UI is created, and a frame runs before the manager is
    // asked for the container. The casts give null for any other type, so the ASSERTs also check
    // which classes are in use.
    void SetUp() override {
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        engine::EngineLoop::Step();
        container = dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer());
        ASSERT_NE(container, nullptr);
        toast = dynamic_cast<GenericFeedbackPopup*>(container->FeedbackPopup());
        ASSERT_NE(toast, nullptr);
    }
    void TearDown() override {
        // Set-up may have stopped before the UI was made, hence the check.
        if (ui) engine::Object::DestroyImmediate(ui->gameObject());
    }
    // Whole frames of 1/20 s up to `seconds` of frame time.
    static void Play(double seconds) { engine::EngineLoop::Step(static_cast<int>(seconds * 20.0 + 0.5), 0.05); }
    static AndroidBackManager& Back() { return *AndroidBackManager::Instance(); }

    RunningGameUi* ui = nullptr;
    UIPopupContainer* container = nullptr;
    GenericFeedbackPopup* toast = nullptr;
};

// The total is the holding interval plus one second for the fades: 1.5 + 1.0 = 2.5 s without a
// button, 2.5 + 1.0 = 3.5 s with one.
TEST_F(GenericPopups, AToastHoldsLongerWithAButtonAndEndsAfterItsFades) {
    struct Case {
        bool withButton;
        double total;
    };
    // The first case is repeated at the end to show that the longer interval of a toast with a
    // button does not carry over to the next.
    for (const Case c : {Case{false, 2.5}, Case{true, 3.5}, Case{false, 2.5}}) {
        SCOPED_TRACE(c.withButton ? "with a button" : "without a button");
        // The empty lambda does nothing when called; its mere presence is what gives the toast a
        // button.
        UIManager::OpenGenericFeedbackPopup("Refused", nullptr, c.withButton ? std::function<void()>([] {}) : nullptr);
        EXPECT_EQ(toast->GetIntervalDuration(), c.withButton ? 2.5f : 1.5f);
        EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
        // Brackets the end from both sides: without a button the toast is still visible at 2.4 s
        // and gone at 2.6 s.
        Play(c.total - 0.1);
        EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible()) << toast->Elapsed();
        Play(0.2);
        EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible()) << toast->Elapsed();
    }
}

TEST_F(GenericPopups, ANewToastReplacesTheOneShownAndAClickEndsItAtOnce) {
    UIManager::OpenGenericFeedbackPopup("First");
    Play(2.0);
    UIManager::OpenGenericFeedbackPopup("Second");  // not queued: starts again
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "Second");
    // 4 s have passed since the first toast, more than the 2.5 s one lasts, so it is visible only
    // because the second restarted the clock.
    Play(2.0);
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());

    int clicks = 0;
    UIManager::OpenGenericFeedbackPopup("With an action", nullptr, [&clicks] { ++clicks; });
    Play(0.5);
    // Both lambdas raise the same counter, so a result of 1 means that the click ran one action,
    // not the one from the opening as well. At 0.5 s the toast was far from its own end.
    toast->OnClick([&clicks] { ++clicks; });
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
}

TEST_F(GenericPopups, TheWarningPopupClosesOnItsButtonAndTurnsTheBackKeyOnAgain) {
    for (const bool disableBack : {true, false}) {
        SCOPED_TRACE(disableBack ? "back key off" : "back key kept");
        int pressed = 0;
        UIManager::OpenGenericWarningPopup("Title", "Text", "OK", [&pressed] { ++pressed; }, disableBack);
        engine::EngineLoop::Step();
        EXPECT_TRUE(UIManager::GenericWarningPopupIsVisible());
        // Opening changes the back key only when asked to, while closing leaves it on in both
        // cases.
        EXPECT_EQ(Back().Enabled, !disableBack);
        // The callback only counts, so it is the popup itself that closes, unlike the choice popup
        // below.
        UIManager::PressGenericWarningPopupButton();
        engine::EngineLoop::Step();
        EXPECT_EQ(pressed, 1);
        EXPECT_FALSE(UIManager::GenericWarningPopupIsVisible());
        EXPECT_TRUE(Back().Enabled);
    }
}

TEST_F(GenericPopups, TheInformationAndWarningInstancesAreTwoPopups) {
    UIManager::OpenGenericInformationPopup("Info", "Some news", "OK", nullptr, false);
    engine::EngineLoop::Step();
    // Kept across the next opening, so the same instance can be seen to close when the warning
    // opens.
    IGenericInformationPopup* information = container->InformationPopup();
    ASSERT_NE(information, nullptr);
    EXPECT_TRUE(information->IsOpen());
    UIManager::OpenGenericWarningPopup("Warning", "Careful", "OK", nullptr, false);  // closes the others first
    engine::EngineLoop::Step();
    EXPECT_FALSE(information->IsOpen());
    EXPECT_TRUE(UIManager::GenericWarningPopupIsVisible());
    // Just the warning is counted, so closing the information popup also took it off the count.
    EXPECT_EQ(container->ActivePopupCount(), 1);
}

TEST_F(GenericPopups, TheChoicePopupKeepsOnlyTheLastCallbacksAndDoesNotCloseItself) {
    std::vector<std::string> calls;
    // Each recorder copies its label but refers to the shared list, so the list shows which
    // callbacks ran and in what order.
    auto record = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    UIManager::OpenGenericChoicePopup("Delete?", "Sure?", "Yes", "No", record("old yes"), record("old no"), record("old quit"), true);
    // Opens over the first without closing it. The null callback must replace "old no" as well,
    // not leave it in place.
    UIManager::OpenGenericChoicePopup("Delete?", "Sure?", "Yes", "No", record("yes"), nullptr, record("quit"), true);
    engine::EngineLoop::Step();
    auto* choice = dynamic_cast<UIGenericChoicePopup*>(container->ChoicePopup());
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsOpen());
    EXPECT_FALSE(Back().Enabled);

    // The buttons are the panel's, in the order the popup was given them.
    auto* panel = choice->gameObject()->transform()->GetChild(0)->gameObject();
    std::vector<engine::ui::Button*> buttons;
    for (int i = 0; i < panel->transform()->ChildCount(); ++i)
        if (auto* b = panel->transform()->GetChild(i)->gameObject()->GetComponent<engine::ui::Button>()) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 3u);
    // Presses yes, no and quit in turn. No has a null callback and must do nothing, so two entries
    // come from three presses.
    for (auto* b : buttons) b->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "quit"}));
    engine::EngineLoop::Step();
    EXPECT_TRUE(choice->IsOpen());  // a callback closes it, not the popup

    // Closing through the manager also turns the back key on again and brings the active count to
    // 0.
    UIManager::CloseChoicePopup();
    engine::EngineLoop::Step();
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_EQ(container->ActivePopupCount(), 0);
    EXPECT_TRUE(Back().Enabled);
}

}  // namespace generic_popups_tests
}  // namespace airport
