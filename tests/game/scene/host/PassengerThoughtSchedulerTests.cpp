// The thought scheduler: the selected passenger's new satisfaction events show at once as a bubble
// for the display duration (the HUD's thought element over it, gone with its time), none while the
// offline replay runs; a wave's counting.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/scene/views/passengers/PassengerTemplates.h"
#include "engine/Prefab.h"

namespace airport {
namespace thought_scheduler_tests {

// The small terminal with one passenger and its scene object, selectable.
struct ThoughtTerminal : testing::FixtureTerminal {
    ThoughtTerminal() {
        passenger = &Spawn(NewFlight("F1"), 0);
        engine::GameObject* object = engine::Instantiate(PassengerTemplates::Passenger(), nullptr, false);
        view = object->GetComponent<Passenger>();
        view->Init(passenger);
        object->SetActive(true);
        focusable = view->Selectable();
        focusable->SetIsSelectable(true);
    }
    ~ThoughtTerminal() {
        ObjectFocuser::ClearSelection(false);
        engine::Object::DestroyImmediate(view->gameObject());
        LightSimulation::SimulationIsRunning().SetValue(false);
    }
    void AddEvent() {
        passenger->Satisfaction()->AddEvent(std::make_shared<PAXSatisfactionEventTerminal>(
            PAXSatisfactionEvent::SatisfactionEvent::DelayWarning, Area::CheckIn, 0.2f));
    }
    EnginePassenger* passenger = nullptr;
    Passenger* view = nullptr;
    FocusableObject* focusable = nullptr;
};

TEST(PassengerThoughtScheduler, TheSelectedPassengersEventsShowAtOnceForTheDisplayDurationAndNoneDuringAReplay) {
    ThoughtTerminal t;
    ASSERT_NE(t.passenger->Satisfaction(), nullptr);
    PassengerThoughtScheduler scheduler(&t.Config());
    rx::Disposable picking = scheduler.StartPickingThoughts();
    ObjectFocuser::SetObjectSelected(t.focusable);
    t.AddEvent();
    const PassengerThoughtViewInfo* shown = t.view->ShownThought();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->passenger, t.view);
    EXPECT_EQ(shown->stateType, t.passenger->Satisfaction()->EventsHistory()[t.passenger->Satisfaction()->EventsHistory().Count() - 1]->GetThoughtState());
    EXPECT_EQ(scheduler.CurrentThoughtCount(), 0) << "the selected passenger's thoughts count nothing";
    // Deselected, so that the events of its walk show no more bubbles.
    ObjectFocuser::ClearSelection(false);
    const int frames = static_cast<int>(t.Config().ThoughtDisplayDuration() * 4) + 2;
    engine::EngineLoop::Step(frames, 0.25);
    EXPECT_EQ(t.view->ShownThought(), nullptr) << "hidden once its time is up";
    LightSimulation::SimulationIsRunning().SetValue(true);
    ObjectFocuser::SetObjectSelected(t.focusable);
    t.AddEvent();
    EXPECT_EQ(t.view->ShownThought(), nullptr) << "nothing while the replay runs";
    picking.Dispose();
    LightSimulation::SimulationIsRunning().SetValue(false);
    t.AddEvent();
    EXPECT_EQ(t.view->ShownThought(), nullptr) << "nothing once stopped";
}

// A thought that is not forced counts when it is registered and again when it is shown.
TEST(PassengerThoughtScheduler, AWaveThoughtUsesTwoOfTheWavesCount) {
    ThoughtTerminal t;
    PassengerThoughtScheduler scheduler(&t.Config());
    scheduler.PrepareWave();
    EXPECT_EQ(scheduler.CurrentThoughtCount(), 0);
    EXPECT_EQ(scheduler.MaxThoughtCount(), t.Config().GetThoughtMaxDisplay(scheduler.GetCurrentAffluence()));
    t.AddEvent();
    const auto& history = t.passenger->Satisfaction()->EventsHistory();
    const PaxSatisfactionEventInfo info(t.view, history[history.Count() - 1]);
    const bool forced = t.Config().EventInfoIsForceDisplay(info.state, 0.2f);
    scheduler.RegisterThought(info);
    scheduler.DisplayNextThought(info, false);
    EXPECT_EQ(scheduler.CurrentThoughtCount(), forced ? 1 : 2);
    ASSERT_NE(t.view->ShownThought(), nullptr);
    scheduler.PrepareWave();
    EXPECT_EQ(scheduler.CurrentThoughtCount(), 0) << "a new wave starts counting again";
}

// What one thought adds to the wave's count: a thought that is not forced counts when it is
// registered and again when shown; a forced one (a delay) only when shown; one shown for the
// selected passenger never.
TEST(PassengerThoughtScheduler, TheWavesCountByKindOfThought) {
    struct Case {
        const char* name;
        PaxThoughtState state;
        bool registered;
        bool shown;
        bool selectedPassenger;
        int32_t count;
    };
    const Case cases[] = {
        {"registered only", PaxThoughtState::Searching, true, false, false, 1},
        {"registered and shown", PaxThoughtState::Searching, true, true, false, 2},
        {"shown for the selected passenger", PaxThoughtState::Searching, false, true, true, 0},
        {"forced, registered and shown", PaxThoughtState::Delay, true, true, false, 1},
        {"forced, registered only", PaxThoughtState::Delay, true, false, false, 0},
    };
    ThoughtTerminal t;
    t.AddEvent();
    const auto& history = t.passenger->Satisfaction()->EventsHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassengerThoughtScheduler scheduler(&t.Config());
        scheduler.PrepareWave();
        PaxSatisfactionEventInfo info(t.view, history[history.Count() - 1]);
        info.state = c.state;
        ASSERT_EQ(t.Config().EventInfoIsForceDisplay(info.state, info.event->Value), c.state == PaxThoughtState::Delay);
        if (c.registered) scheduler.RegisterThought(info);
        if (c.shown) scheduler.DisplayNextThought(info, c.selectedPassenger);
        EXPECT_EQ(scheduler.CurrentThoughtCount(), c.count);
    }
}

// With the HUD's pools made, a bubble shown on the passenger is the HUD's thought element bound to
// it, and that element hides itself once the passenger's bubble time is up.
TEST(PassengerThoughtScheduler, TheBubbleIsTheHudsThoughtElementUntilItsTimeIsUp) {
    ThoughtTerminal t;
    UIManager::IsExteriorView().SetValue(false);  // thoughts show in the terminal only
    WorldElementTemplates::CreateInScene(12);
    GameInitializationStatus::TagGameAsReady();
    using Kind = UIElementsDisplayer::UiElementType;
    PassengerThoughtScheduler scheduler(&t.Config());
    rx::Disposable picking = scheduler.StartPickingThoughts();
    ObjectFocuser::SetObjectSelected(t.focusable);
    t.AddEvent();
    ASSERT_NE(t.view->ShownThought(), nullptr);
    IUIElement* element = UIElementsDisplayer::ShownFor(Kind::PassengerThought, t.view);
    ASSERT_NE(element, nullptr) << "the passenger's bubble is on the HUD";
    ObjectFocuser::ClearSelection(false);
    engine::EngineLoop::Step(3, 0.25);
    EXPECT_TRUE(element->IsVisible()) << "it follows the passenger while its time runs";
    const int frames = static_cast<int>(t.Config().ThoughtDisplayDuration() * 4) + 2;
    engine::EngineLoop::Step(frames, 0.25);
    EXPECT_EQ(t.view->ShownThought(), nullptr);
    EXPECT_FALSE(element->IsVisible()) << "hidden with its time";
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::PassengerThought, t.view), nullptr);
    picking.Dispose();
}


// The bubble by the view it is raised in and the homepage's mode: seen in the terminal only
// (hidden when the exterior shows, at once when it shows already), a tap selecting the passenger
// except in hygiene mode, and nothing for a thought without an action icon.
TEST(UIElementPaxThought, ShowsInTheTerminalOnlyAndATapSelectsThePassengerOutsideHygieneMode) {
    using Kind = UIElementsDisplayer::UiElementType;
    ThoughtTerminal t;
    WorldElementTemplates::CreateInScene(12);
    GameInitializationStatus::TagGameAsReady();
    auto thought = [&t](const std::string& action, const std::string& state) {
        PassengerThoughtViewInfo info(PaxSatisfactionEventInfo(t.view, nullptr), t.Config());
        info.iconAction = action;
        info.iconState = state;
        info.iconStateColor = {1, 0, 0, 1};
        return info;
    };
    UIManager::IsExteriorView().SetValue(false);
    thought("Icons/Queue", "Icons/Angry").Display(10);
    IUIElement* element = UIElementsDisplayer::ShownFor(Kind::PassengerThought, t.view);
    ASSERT_NE(element, nullptr);
    auto* bubble = element->GetBehavior<UIElementPaxThought>();
    EXPECT_EQ(bubble->parts.image->sprite, "Icons/Queue");
    EXPECT_EQ(bubble->parts.image->color, (engine::Color{1, 1, 1, 1})) << "the action in opaque white";
    EXPECT_EQ(bubble->stateIcon->color, (engine::Color{1, 0, 0, 1})) << "the state in its colour";
    engine::Vector3 at;
    ASSERT_TRUE(bubble->GetTargetWordPosition(at));
    EXPECT_EQ(at, (t.view->transform()->Position() + engine::Vector3{0, 1.5f, 0}));

    struct Tap {
        const char* name;
        HomepageMode mode;
        bool selects;
    };
    for (const Tap tap : {Tap{"hygiene mode", HomepageMode::Hygiene, false}, Tap{"default mode", HomepageMode::Default, true}}) {
        SCOPED_TRACE(tap.name);
        ObjectFocuser::ClearSelection(false);
        UIManager::CurrentHomepageMode().SetValue(tap.mode);
        bubble->parts.button->Press();
        EXPECT_EQ(ObjectFocuser::ObjectSelected().Value() == t.focusable, tap.selects);
    }
    ObjectFocuser::ClearSelection(false);
    UIManager::CurrentHomepageMode().SetValue(HomepageMode::Default);

    UIManager::IsExteriorView().SetValue(true);
    EXPECT_FALSE(element->IsVisible()) << "the player switched to the airfield";
    thought("Icons/Queue", "").Display(10);
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::PassengerThought, t.view), nullptr) << "raised in the exterior view: hidden at once";
    UIManager::IsExteriorView().SetValue(false);
    thought("Icons/Queue", "").Display(10);
    ASSERT_TRUE(element->IsVisible());
    EXPECT_EQ(bubble->stateIcon->color.a, 0.0f) << "no state icon: transparent";
    element->SetVisible(false);
    UIManager::IsExteriorView().SetValue(true);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_FALSE(element->IsVisible()) << "hidden, it no longer listens to the view";

    thought("", "Icons/Angry").Display(10);
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::PassengerThought, t.view), nullptr) << "no action icon: nothing shown";
}

}  // namespace thought_scheduler_tests
}  // namespace airport
