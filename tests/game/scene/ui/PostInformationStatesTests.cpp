// The game's side of the post-information queue: the readiness states an entry is made with (a
// screen on top, screens visible, the homepage on top, an expiry on the local clock) and the
// trigger that lets the queue run (nothing before the homepage, then false during an offline run
// or a camera switch), up to an entry that waits for the homepage.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/PostInformationStateFactory.h"
#include "game/scene/ui/PostInformationTriggers.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "game/simulation/core/LightSimulation.h"
#include "rx/Subject.h"

namespace airport {
namespace {

using Status = PostInformationStatus;
using Factory = PostInformationStateFactory;

TEST(PostInformationStates, ScreenOnTopAndVisibleScreens) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement home(&stack, "Home");
    Orvelle::ScreenElement popup(&stack, "Popup");
    Orvelle::ScreenElement other(&stack, "Other");
    const PostInformationState onTop = Factory::ReadyWhenScreenElementOnTop(stack, home);
    const PostInformationState visible = Factory::ReadyWhenScreenElementsAreVisible({&popup, &home});
    EXPECT_EQ(onTop.GetState(), Status::NotReady) << "an empty stack";
    EXPECT_EQ(visible.GetState(), Status::NotReady);

    home.Open(ScreenLayer::Background);
    engine::EngineLoop::Step(1);  // visibility is published at the end of the frame
    EXPECT_EQ(onTop.GetState(), Status::Ready);
    EXPECT_EQ(visible.GetState(), Status::Ready) << "the second element of the list is visible";

    popup.Open(ScreenLayer::Popup);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(onTop.GetState(), Status::NotReady) << "in the stack but under the popup";
    EXPECT_EQ(visible.GetState(), Status::Ready);
    EXPECT_EQ(Factory::ReadyWhenScreenElementsAreVisible({&other}).GetState(), Status::NotReady);
    EXPECT_EQ(Factory::ReadyWhenScreenElementsAreVisible({}).GetState(), Status::NotReady);

    popup.Close();
    EXPECT_EQ(onTop.GetState(), Status::Ready);
}

TEST(PostInformationStates, TheHomepageOnTopOfTheUiStack) {
    Orvelle::ScreenElement& home = UIManager::HomePageElement();
    Orvelle::ScreenElement popup(&UIManager::ScreenStack(), "Popup");
    PostInformationState state = Factory::ReadyWhenHomepageOnTop();
    EXPECT_EQ(state.GetState(), Status::NotReady) << "an empty stack";
    home.Open(UIManager::kHomepageLayer);
    EXPECT_EQ(state.GetState(), Status::Ready);
    popup.Open(ScreenLayer::Popup);
    EXPECT_EQ(state.GetState(), Status::NotReady);
    popup.Close();
    EXPECT_EQ(state.GetState(), Status::Ready);
}

TEST(PostInformationStates, AnExpiryFixedAtCreationWinsOverEveryOtherCondition) {
    engine::Clock::SetManual(DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc));
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement home(&stack, "Home");

    PostInformationState alone = Factory::ExpiredFromTimeSpan(PostInformationExpirationTimeSpan::WordOfTheDay());
    // Chained: the homepage (not on top) first, then the expiry; the same state comes back.
    PostInformationState chained = Factory::ReadyWhenScreenElementOnTop(stack, home);
    PostInformationState& same = Factory::ExpiredFromTimeSpan(chained, PostInformationExpirationTimeSpan::ReconnectionPopup());
    EXPECT_EQ(&same, &chained);
    const auto bare = Factory::GetExpiredTimeSpan(TimeSpan::FromMinutes(1));

    engine::Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(bare(), Status::Ready) << "at the due time: not yet past it";
    EXPECT_EQ(alone.GetState(), Status::Ready);
    EXPECT_EQ(chained.GetState(), Status::NotReady) << "not expired, the homepage is not on top";

    engine::Clock::Advance(TimeSpan::FromMinutes(4));
    EXPECT_EQ(bare(), Status::Expired);
    EXPECT_EQ(alone.GetState(), Status::Ready) << "5 minutes exactly";
    engine::Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(alone.GetState(), Status::Expired);
    EXPECT_EQ(chained.GetState(), Status::Expired) << "Expired wins over NotReady";

    // An entry of that state, never run, is dropped when the queue next looks.
    PostInformationScheduler& scheduler = PostInformationScheduler::Instance();
    int runs = 0;
    scheduler.Register(PostInformationEntry(
        [&runs] {
            ++runs;
            return rx::Return(false);
        },
        PostInformationPriority::WordOfTheDay, chained, "Test.News"));
    scheduler.RunNextPostInformation().Subscribe([](const rx::Unit&) {});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
}

// The values of the UI's trigger, step by step.
struct TriggerValues {
    std::vector<bool> values;
    rx::Disposable subscription = PostInformationTriggers::Trigger().Subscribe([this](const bool& v) { values.push_back(v); });
    ~TriggerValues() { subscription.Dispose(); }
    std::optional<bool> Last() const { return values.empty() ? std::nullopt : std::optional<bool>(values.back()); }
};

TEST(PostInformationTrigger, NothingBeforeTheHomepageThenFalseWhileTheOfflineRunOrTheCameraSwitch) {
    bool switching = false;
    UIManager::Camera().isSwitching = [&switching] { return switching; };
    Orvelle::ScreenElement& home = UIManager::HomePageElement();
    Orvelle::ScreenElement popup(&UIManager::ScreenStack(), "Popup");
    Orvelle::ScreenElement window(&UIManager::ScreenStack(), "Window");

    TriggerValues trigger;
    popup.Open(ScreenLayer::Popup);
    engine::EngineLoop::Step(5);
    EXPECT_TRUE(trigger.values.empty()) << "the homepage has not been on top yet";

    popup.Close();
    home.Open(UIManager::kHomepageLayer);
    ASSERT_EQ(trigger.Last(), std::optional<bool>(true));

    LightSimulation::SimulationIsRunning().SetValue(true);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(false)) << "an offline run";
    popup.Open(ScreenLayer::Popup);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(false));
    LightSimulation::SimulationIsRunning().SetValue(false);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(true)) << "the run's end is heard without a change of the stack";

    switching = true;
    engine::EngineLoop::Step(1);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(false)) << "the camera switches views";
    switching = false;
    engine::EngineLoop::Step(1);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(true));

    // Not reset by leaving the homepage: each change of the stack gives a value, also one that
    // keeps the number of entries (the popup replaced by a window).
    const size_t before = trigger.values.size();
    engine::EngineLoop::Step(3);
    EXPECT_EQ(trigger.values.size(), before) << "no value while nothing changes";
    window.ReplaceInFlow(ScreenLayer::Popup);
    ASSERT_EQ(UIManager::ScreenStack().Count(), 2);
    EXPECT_EQ(trigger.values.size(), before + 1);
    EXPECT_EQ(trigger.Last(), std::optional<bool>(true));
}

TEST(PostInformationTrigger, AnEntryWaitingForTheHomepageRunsOnceItIsOnTopAndTheGameIsReady) {
    UIManager::Camera().isSwitching = [] { return false; };
    Orvelle::ScreenElement& home = UIManager::HomePageElement();
    Orvelle::ScreenElement popup(&UIManager::ScreenStack(), "Popup");
    rx::Subject<bool> running;
    int runs = 0;
    PostInformationScheduler::Instance().Register(PostInformationEntry(
        [&] {
            ++runs;
            return rx::Observable<bool>(running);
        },
        PostInformationPriority::DailyReward, Factory::ReadyWhenHomepageOnTop(), "Test.Daily"));

    engine::GameObject::Create("Triggers")->AddComponent<PostInformationTriggers>();
    home.Open(UIManager::kHomepageLayer);
    popup.Open(ScreenLayer::Popup);
    engine::EngineLoop::Step(20);
    EXPECT_EQ(runs, 0) << "the game is not ready";

    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::Step(20);
    EXPECT_EQ(runs, 0) << "the homepage has not been on top since";

    // The trigger holds from the homepage's first time on top; the entry's own state then keeps
    // it waiting while a popup covers the homepage.
    popup.Close();
    engine::EngineLoop::Step(1);
    popup.Open(ScreenLayer::Popup);
    engine::EngineLoop::Step(20);
    EXPECT_EQ(runs, 0) << "the popup is on top of the homepage";
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), 1u);

    popup.Close();
    engine::EngineLoop::Step(PostInformationScheduler::FrameInterval + 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(PostInformationScheduler::Instance().Busy());
    running.OnNext(false);
    EXPECT_FALSE(PostInformationScheduler::Instance().Busy());
}

}  // namespace
}  // namespace airport
