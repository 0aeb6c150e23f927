/*
 * Drives the kit's toggles, tabs, buttons, auto-scroll and text widgets through direct calls and
 * hand-stepped frames, then checks the events, styles and texts they produce. Engine time moves
 * only through EngineLoop::Step, by 1/60 s a frame, so holds, click windows and idle waits are
 * counted in frames. ToggleRow and Tabs build their objects under an inactive root and then
 * activate it, because the components act on their fields once enabled. A step is also needed
 * wherever a component does its work in a frame rather than in the call that caused it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/AutoScroll.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/TabGroup.h"
#include "game/screens/kit/ToggleStyleSetter.h"
#include "game/screens/kit/UIAirlineUnlockRequirement.h"
#include "game/data/config/Airline.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/AirlineObjective.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace toggles_and_widgets_tests {

namespace ui = engine::ui;

// A group of three custom toggles, each logging its value changes as "<name><0|1>".
struct ToggleRow {
    engine::GameObject* root = engine::GameObject::Create("Group");
    CustomToggleGroup* group = nullptr;
    std::vector<CustomToggle*> toggles;
    std::vector<std::string> log;
    explicit ToggleRow(int first = 0, bool allowDeselect = false) {
        // Kept inactive until the fields are filled in, so no toggle or group starts with a
        // missing image or first selection.
        root->SetActive(false);
        for (const char* name : {"a", "b", "c"}) {
            auto* toggle = engine::GameObject::Create(name, root->transform())->AddComponent<CustomToggle>();
            toggle->_allowDeselect = allowDeselect;
            toggle->_image = toggle->gameObject()->AddComponent<ui::Image>();
            toggle->_selected = "on";
            const std::string label = name;
            // Captures `this`, so a row must stay where it was built and not be copied or moved.
            // The toggles share one log, which also records the order of changes between them.
            toggle->OnValueChanged().AddListener([this, label](bool on) { log.push_back(label + (on ? "1" : "0")); });
            toggles.push_back(toggle);
        }
        group = root->AddComponent<CustomToggleGroup>();
        // A negative index leaves the group without a first selection, so a test can start with
        // nothing selected.
        group->_firstSelected = first >= 0 ? toggles[static_cast<size_t>(first)] : nullptr;
        root->SetActive(true);
        engine::EngineLoop::Step(1);
    }
};

TEST(CustomToggle, GroupSelectsItsFirstQuietlyAndKeepsOneSelected) {
    ToggleRow row;
    EXPECT_TRUE(row.toggles[0]->Selected());
    // The starting selection updates state and sprite but sends no event, so listeners do not take
    // the opening of a screen for a choice by the player.
    EXPECT_TRUE(row.log.empty());
    EXPECT_EQ(row.toggles[0]->_image->sprite, "on");

    struct Step {
        int click;
        std::vector<std::string> log;
        std::vector<bool> selected;
    };
    // The clicked toggle reports before the one it replaces: "b1" comes before "a0". A listener
    // therefore sees two toggles on for a moment, never none.
    const Step steps[] = {
        {1, {"b1", "a0"}, {false, true, false}},
        {1, {}, {false, true, false}},  // selected and no deselection: nothing
        {2, {"c1", "b0"}, {false, false, true}},
    };
    for (const Step& step : steps) {
        row.log.clear();
        row.toggles[static_cast<size_t>(step.click)]->OnPointerClick();
        EXPECT_EQ(row.log, step.log) << step.click;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(row.toggles[i]->Selected(), step.selected[i]) << step.click << " " << i;
    }
    row.log.clear();
    // Works although these toggles do not allow deselection: that flag limits clicks, not this
    // call. The change is reported as usual.
    row.group->DeselectEverything();
    EXPECT_EQ(row.log, (std::vector<std::string>{"c0"}));
}

TEST(CustomToggle, DeselectionWhenAllowedAndLockedTogglesIgnoreEverything) {
    // No first selection, and deselection allowed, so the second click on the same toggle switches
    // it off again.
    ToggleRow row(-1, true);
    CustomToggle* a = row.toggles[0];
    a->OnPointerClick();
    a->OnPointerClick();
    EXPECT_EQ(row.log, (std::vector<std::string>{"a1", "a0"}));
    EXPECT_FALSE(a->Selected());

    row.log.clear();
    // The second argument asks for a notification. This call changes the state silently, and the
    // next one has nothing left to change.
    a->SetSelected(true, false);
    a->SetSelected(true, true);  // no change: no notification
    EXPECT_TRUE(row.log.empty());
    a->SetSelected(false, true);
    EXPECT_EQ(row.log, (std::vector<std::string>{"a0"}));

    row.log.clear();
    UIButtonSelector styles;
    styles.locked.buttonColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    a->_buttonStyleSelector = &styles;
    // The locked style is applied within the call, with no frame needed in between.
    a->SetInteractable(false);
    EXPECT_EQ(a->_image->color, styles.locked.buttonColor);
    a->OnPointerClick();
    // The lock holds against code as well as clicks: the toggle refuses the new state and reports
    // nothing.
    a->SetSelected(true, true);
    EXPECT_TRUE(row.log.empty());
    EXPECT_FALSE(a->Selected());
}

TEST(ToggleStyleSetter, FollowsTheToggleAndItsInteractableFlag) {
    auto* go = engine::GameObject::Create("Tab");
    // Inactive while the background and the style are assigned, so the first styling on activation
    // finds both.
    go->SetActive(false);
    auto* toggle = go->AddComponent<ui::Toggle>();
    auto* setter = go->AddComponent<ToggleStyleSetter>();
    setter->_background = go->AddComponent<ui::Image>();
    UIButtonSelector styles;
    styles.normal.sprite = "normal";
    styles.selected.sprite = "selected";
    styles.locked.sprite = "locked";
    setter->_style = &styles;
    go->SetActive(true);
    EXPECT_EQ(setter->_background->sprite, "normal");
    toggle->SetIsOn(true);
    // A change of the toggle's value is followed at once, without a frame.
    EXPECT_EQ(setter->_background->sprite, "selected");
    EXPECT_EQ(setter->CurrentStyle(), &styles.selected);
    // A plain field write that notifies nobody. The setter can notice it only by looking in the
    // next frame, hence the step.
    toggle->interactable = false;
    engine::EngineLoop::Step(1);
    // The toggle is still on, so the locked style takes precedence over the selected one.
    EXPECT_EQ(setter->_background->sprite, "locked");
}

// Three tabs, each paired with a panel, with the middle one chosen to start. Starting on index 1
// tells an honoured choice apart from a default to the first tab.
struct Tabs {
    engine::GameObject* root = engine::GameObject::Create("Tabs");
    TabGroup* group = nullptr;
    std::vector<ui::Toggle*> toggles;
    std::vector<ui::CanvasGroup*> panels;
    Tabs() {
        root->SetActive(false);
        group = root->AddComponent<TabGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* tabObject = engine::GameObject::Create("Tab" + std::to_string(i), root->transform());
            toggles.push_back(tabObject->AddComponent<ui::Toggle>());
            auto* tab = tabObject->AddComponent<TabToggle>();
            panels.push_back(engine::GameObject::Create("Panel" + std::to_string(i), root->transform())->AddComponent<ui::CanvasGroup>());
            group->_tabPairs.push_back({tab, panels.back()});
        }
        root->SetActive(true);
        // Assigned after activation but before the first frame, and it still takes effect, so the
        // group reads it no earlier than that step.
        group->_firstSelectedTab = group->_tabPairs[1].tab;
        engine::EngineLoop::Step(1);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // A panel counts as shown by its alpha alone; its object's active state is not looked at.
        for (auto* panel : panels) shown.push_back(panel->alpha > 0);
        return shown;
    }
};

TEST(TabGroup, ShowsOnePanelPerSelectedTab) {
    Tabs tabs;
    EXPECT_EQ(tabs.Shown(), (std::vector<bool>{false, true, false}));
    tabs.toggles[2]->SetIsOn(true);
    EXPECT_EQ(tabs.Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs.group->CurrentTabIndex(), 2);

    // The current tab again does nothing unless forced.
    tabs.panels[2]->alpha = 0;
    tabs.group->Select(2, false);
    EXPECT_EQ(tabs.Shown(), (std::vector<bool>{false, false, false}));
    tabs.group->Select(2, true);
    EXPECT_EQ(tabs.Shown(), (std::vector<bool>{false, false, true}));

    engine::LogCapture log;
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<TabToggle>();
    // A tab outside the group's pairs is logged and ignored, so the current index stays 2.
    tabs.group->Select(TabPair{stranger, nullptr});
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Tab Stranger does not belong to tab group Tabs"));
    EXPECT_EQ(tabs.group->CurrentTabIndex(), 2);
    // One past the last pair, and below zero in the next check: both give null rather than an
    // out-of-range access.
    EXPECT_EQ(tabs.group->GetPairAt(3), nullptr);
    EXPECT_EQ(tabs.group->GetPairAt(-1), nullptr);

    std::vector<bool> changes;
    // The callback hears both directions of the change, on and off, and not just selection.
    tabs.group->SetTabCallback(0, [&](bool on) { changes.push_back(on); });
    tabs.group->SetTabState(0, true);
    tabs.group->SetTabState(0, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(BooleanButton, EmitsTheCallbacksResultAndIgnoresClicksWithoutOne) {
    auto* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<ui::Button>();
    auto* boolean = go->AddComponent<BooleanButton>();
    std::vector<bool> seen;
    auto sub = boolean->OnClick.Subscribe([&](bool value) { seen.push_back(value); });
    // No callback is set yet, so this press must emit nothing rather than fail.
    button->Press();
    bool answer = true;
    boolean->SetCallback([&] { return answer; });
    // Emits false while the replaced callback would emit true, so the single false in the result
    // shows which one ran, and that it ran alone.
    boolean->SetCallback([&] { return !answer; });  // replaces the first
    button->Press();
    // A disabled button swallows the press. Of the three presses in this test, only the second is
    // seen.
    boolean->SetEnabled(false);
    button->Press();
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    sub.Dispose();
}

struct HeldButton {
    IncrementalButtonSettings settings;
    engine::GameObject* go = engine::GameObject::Create("Plus");
    ui::Button* button = go->AddComponent<ui::Button>();
    IncrementalButton* incremental = nullptr;
    std::vector<float> increments, maxima;
    std::vector<rx::Disposable> subs;
    explicit HeldButton(bool toMax) {
        // Each pair holds the seconds of holding up to which it applies and the amount added per
        // step: 1 up to 0.6 s, then 10 up to 1.1 s.
        settings._thresholds = {{0.6f, 1}, {1.1f, 10}};
        settings._setToMaxOnLastThreshold = toMax;
        // The maximum reported as long as SetMax has not been called.
        settings._defaultMaxValue = 99;
        incremental = go->AddComponent<IncrementalButton>();
        incremental->_settings = &settings;
        subs.push_back(incremental->OnIncrement.Subscribe([this](float v) { increments.push_back(v); }));
        subs.push_back(incremental->OnMaxReached.Subscribe([this](float v) { maxima.push_back(v); }));
    }
    // The callbacks write into this struct while the button's object lives on in the scene, so
    // they must be cut before the vectors go.
    ~HeldButton() {
        for (auto& s : subs) s.Dispose();
    }
};

TEST(IncrementalButton, HoldingRepeatsAtRisingRatesAndReachesTheMaximumOnce) {
    {
        HeldButton held(false);
        held.incremental->OnPointerDown();
        engine::EngineLoop::Step(20);  // a third of a second: still in the initial delay
        held.incremental->OnPointerUp();
        // The single 1 comes from the press itself. Repeating has not begun after 20 frames.
        EXPECT_EQ(held.increments, (std::vector<float>{1}));
    }
    {
        HeldButton held(true);
        held.incremental->OnPointerDown();
        // 0.5 s of delay, then a step each 0.25 s: the first threshold until 0.6 s of holding,
        // the second until 1.1 s, then the maximum.
        engine::EngineLoop::Step(60 * 3, 1.0 / 60.0);
        EXPECT_EQ(held.increments, (std::vector<float>{1, 1, 1, 10, 10}));
        // Reported once although the stepping goes on for 3 s. Reaching the maximum ends the hold
        // by itself, which is why IsHolding is false without any OnPointerUp.
        EXPECT_EQ(held.maxima, (std::vector<float>{99}));
        EXPECT_FALSE(held.incremental->IsHolding().Value());
        held.incremental->SetMax(5);
        EXPECT_FLOAT_EQ(held.incremental->Max(), 5);
    }
    {
        HeldButton held(false);
        // Even the immediate first increment is withheld while the button is not interactable.
        held.button->interactable = false;
        held.incremental->OnPointerDown();
        EXPECT_TRUE(held.increments.empty());
    }
}

TEST(ActOnHold, RunsOnceAfterTheHoldAndComplainsWithoutAnAction) {
    // Puts the input itself into the pressed state. The OnPointerDown calls below go straight to
    // the component and would leave the input unaware of a pointer.
    ui::Input::QueuePointerDown({5, 5});
    engine::EngineLoop::Step(1);
    auto* hold = engine::GameObject::Create("Hold")->AddComponent<ActOnHold>();
    hold->_holdDuration = 0.5f;
    int runs = 0;
    hold->SetAction([&] { ++runs; });
    hold->OnPointerDown();
    // 20 frames are about 0.33 s, short of the 0.5 s hold. The next 20 bring it to about 0.67 s,
    // and the action runs.
    engine::EngineLoop::Step(20);
    EXPECT_EQ(runs, 0);
    engine::EngineLoop::Step(20);
    EXPECT_EQ(runs, 1);
    // Another second with no release in between: the action does not repeat until a new press.
    engine::EngineLoop::Step(60);
    EXPECT_EQ(runs, 1);
    hold->OnPointerDown();
    // Leaving the object cancels the hold, so the full second that follows runs nothing.
    hold->OnPointerExit();
    engine::EngineLoop::Step(60);
    EXPECT_EQ(runs, 1);

    engine::LogCapture log;
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ActOnHold>();
    // With no duration to wait for, the missing action shows up within the two frames stepped
    // below, as a hint in the log and as an exception.
    bare->_holdDuration = 0;
    bare->OnPointerDown();
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Please initialize ActOnHold on object Bare"));
    EXPECT_FALSE(log.Messages(engine::LogType::Exception).empty());
    // Releases the pointer queued at the start, so the pressed state does not reach later tests.
    ui::Input::QueuePointerUp({5, 5});
    engine::EngineLoop::Step(1);
}

TEST(CustomClickController, TellsSingleDoubleAndTripleClicksApart) {
    auto* clicks = engine::GameObject::Create("Clicks")->AddComponent<CustomClickController>();
    std::vector<std::string> log;
    clicks->onAtLeastOneClick.AddListener([&] { log.push_back("any"); });
    clicks->onSingleClick.AddListener([&] { log.push_back("single"); });
    clicks->onDoubleClick.AddListener([&] { log.push_back("double"); });
    clicks->onTripleClick.AddListener([&] { log.push_back("triple"); });
    engine::EngineLoop::Step(1);

    struct Case {
        int clicks;
        std::vector<std::string> log;
    };
    // "any" comes once per series, on its first click, and not once per click. A triple is
    // reported without waiting, so in the last case it precedes the fourth click's own "any".
    const Case cases[] = {
        {1, {"any", "single"}},
        {2, {"any", "double"}},
        {3, {"any", "triple"}},
        {4, {"any", "triple", "any", "single"}},  // the fourth starts a new cycle
    };
    for (const Case& c : cases) {
        log.clear();
        for (int i = 0; i < c.clicks; ++i) {
            clicks->OnClick();
            engine::EngineLoop::Step(3);  // 0.05 s between clicks
        }
        // Half a second without a click closes the series. Only then can one or two clicks be told
        // from the start of three, and the count returns to 0.
        engine::EngineLoop::Step(30);
        EXPECT_EQ(log, c.log) << c.clicks;
        EXPECT_EQ(clicks->ClickCount(), 0);
    }
}

TEST(AutoScroll, ScrollsDownAfterIdlingAndPlaysItsEffectsAtTheBottom) {
    ui::Screen::SetResolution(1000, 1000);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* view = engine::GameObject::Create("View", canvas->transform());
    view->AddComponent<ui::RectTransform>()->sizeDelta = {100, 100};
    auto* content = engine::GameObject::Create("Content", view->transform())->AddComponent<ui::RectTransform>();
    // 1100 high in a view of 100 leaves 1000 to scroll, so the position 0.05 set below lies 50
    // above the bottom.
    content->sizeDelta = {100, 1100};
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(0.05f);
    auto* effects = engine::GameObject::Create("Effects", view->transform());
    auto* sparkle = engine::ParticleSystem::AddTo(*engine::GameObject::Create("Sparkle", effects->transform()));
    // Starts hidden, so finding it active later proves that the component switched it on.
    effects->SetActive(false);
    auto* autoScroll = view->AddComponent<AutoScroll>();
    autoScroll->_scrollView = scroll;
    autoScroll->_particleSystems = {sparkle};

    // After 4 s of idling nothing moves yet. The next 61 frames go just past 5 s, and by then
    // scrolling has begun.
    engine::EngineLoop::Step(60 * 4);
    EXPECT_FALSE(autoScroll->IsAutoScrolling());
    engine::EngineLoop::Step(61);
    EXPECT_TRUE(autoScroll->IsAutoScrolling());
    // 0.05 at 0.0125 a second: four seconds.
    engine::EngineLoop::Step(60 * 5);
    EXPECT_TRUE(autoScroll->IsScrollAtBottom());
    EXPECT_TRUE(autoScroll->ScrolledToBottom().Value());
    // Arriving ends the scrolling, and the effect has played once although about a second of
    // frames follows the arrival.
    EXPECT_FALSE(autoScroll->IsAutoScrolling());
    EXPECT_TRUE(effects->ActiveSelf());
    EXPECT_EQ(sparkle->PlayCount(), 1);

    // Switching the component off also hides the effects it had turned on.
    autoScroll->SetEnabled(false);
    EXPECT_FALSE(effects->ActiveSelf());
}

TEST(UIAircraftFleetDetail, WritesTheCountOfItsHaulTypeOnly) {
    auto* go = engine::GameObject::Create("Fleet");
    auto* fleet = go->AddComponent<UIAircraftFleetDetail>();
    fleet->_shortHaulCount = engine::GameObject::Create("S", go->transform())->AddComponent<ui::Text>();
    fleet->_mediumHaulCount = engine::GameObject::Create("M", go->transform())->AddComponent<ui::Text>();
    fleet->_longHaulCount = engine::GameObject::Create("L", go->transform())->AddComponent<ui::Text>();
    // Type 1 goes to the medium count. The values 3 and -1 match none of the three, so their 7
    // must appear nowhere, and the short and long texts stay empty.
    fleet->SetAircraftCount(1, 12);
    fleet->SetAircraftCount(3, 7);
    fleet->SetAircraftCount(-1, 7);
    EXPECT_EQ(fleet->_shortHaulCount->text(), "");
    EXPECT_EQ(fleet->_mediumHaulCount->text(), "12");
    EXPECT_EQ(fleet->_longHaulCount->text(), "");
}

TEST(UIAirlineUnlockRequirement, FollowsItsObjectivesProgressRedUntilMetThenGreenAndClears) {
    testing::CurrentPack pack;
    // Shared by the whole program, so it is set back at the end of the test.
    engine::Application::SetContentPath(testing::DefaultContentRoot().string());  // the pack's texts
    const Airline* swiftjet = GameData::GetAirline("airline_swiftjet");
    ASSERT_NE(swiftjet, nullptr);
    const AirlineObjectiveData* condition = nullptr;
    // The null check comes first, so an empty entry in the list is skipped and not dereferenced.
    for (const AirlineObjectiveData* c : swiftjet->UnlockConditions())
        if (c && c->Id() == "unlock_swiftjet_sign_horizon") condition = c;  // goal 2
    ASSERT_NE(condition, nullptr);
    auto objective = std::make_shared<UnmeasuredAirlineObjective>(condition, swiftjet);

    auto* go = engine::GameObject::Create("Requirement");
    auto* line = go->AddComponent<UIAirlineUnlockRequirement>();
    line->_description = engine::GameObject::Create("Text", go->transform())->AddComponent<ui::Text>();
    // Set before Init, so the first text shows that Init writes the present progress without
    // waiting for a change.
    objective->SetProgress(1);
    line->Init(objective);
    EXPECT_EQ(line->_description->text(), "Partner of Horizon Air - Contracts signed with Horizon Air: <color=#FF0C0CFF>1</color>/2");
    // Goes past the goal of 2. The number shown is held at 2, so the line reads 2/2 and not 3/2,
    // and the colour changes with it.
    objective->SetProgress(3);  // shown capped at the goal, in green
    EXPECT_EQ(line->_description->text(), "Partner of Horizon Air - Contracts signed with Horizon Air: <color=#2CC41EFF>2</color>/2");
    line->Clear();
    EXPECT_EQ(line->_description->text(), "");
    // Clear must drop the subscription as well as the text, otherwise this change would write the
    // line again.
    objective->SetProgress(0);  // no longer followed
    EXPECT_EQ(line->_description->text(), "");
    // A null objective is accepted and leaves the text empty.
    line->Init(nullptr);
    EXPECT_EQ(line->_description->text(), "");
    engine::Application::SetContentPath("");
}

}  // namespace toggles_and_widgets_tests
}  // namespace airport
