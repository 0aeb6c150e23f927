// Focus, pause and quit: what leaving and returning do once the game is ready, the routing of an
// absence by its length, a return while a fast-forward runs, the tutorial funnel keeping the game
// paused, and the save written (or not) on quit, after the offline replay under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/services/startup/InGameLoading.h"
#include "game/simulation/core/GameCatchUp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/support/FocusTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "game/services/notifications/NotificationFakes.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/services/airlines/PlayerOrderData.h"

namespace airport {
namespace {

using testing::FocusRig;

// Recorded as a history item (waiting for the save to load, as in these tests, or recorded).
bool Recorded(const std::string& description) {
    // Compares the whole description, so a history text that merely contains the expected one does
    // not count.
    auto has = [&](const std::vector<HistoryRecord>& records) {
        return std::any_of(records.begin(), records.end(), [&](const HistoryRecord& r) { return r.Description == description; });
    };
    return has(PlayerHistoryData::HistoryRecords()) || has(PlayerHistoryData::RecordsToSaveAfterLoading());
}

TEST(GameFocus, LeavingPausesAndWritesNothingReturningWithoutAPauseDoesNothing) {
    FocusRig focus;
    // Cleared first, so that finding it true after Leave shows that the loss of focus itself set
    // it.
    GameFocusManager::SetSaveTheGameOnUnfocus(false);
    const int64_t irlSaved = focus.Save().IrlSavedDate();
    // 240 frames of 0.25 s are 60 s, which at speed 60 makes 3600 game seconds. Without this the
    // game date would still equal the saved one, and an unchanged save would prove nothing.
    engine::EngineLoop::Step(240, 0.25);  // the game moves on an hour
    FocusRig::Leave();
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value());
    EXPECT_TRUE(GameFocusManager::SaveTheGameOnUnfocus()) << "every loss of focus sets it again";
    EXPECT_EQ(focus.Save().GameSavedDate(), FocusRig::kSaved);
    EXPECT_EQ(focus.Save().IrlSavedDate(), irlSaved);

    // The pause is lifted by hand while the game is still out of focus: the return looks at the
    // pause flag, not just at the time away.
    GameFocusManager::GameIsPaused().SetValue(false);
    FocusRig::ReturnAfter(30);
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value()) << "nothing to catch up when the game was not paused";
}

TEST(GameFocus, BeforeTheGameIsReadyFocusChangesDoNothing) {
    // The false argument builds the rig with the game not ready. The 30 s absence would otherwise
    // start a fast-forward, as the routing cases below show.
    FocusRig focus(false);
    FocusRig::AwayFor(30);
    EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_EQ(GameEngine::Speed(), 60);
}

// The absence is in seconds of device time. With fastForward false the case expects the offline
// replay instead, so one flag drives both sets of expectations.
struct RouteCase {
    const char* name;
    int64_t absence;
    bool fastForward;
};

class GameFocusRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(GameFocusRouting, AnAbsenceBelowTheThresholdIsFastForwardedOneFromItOnIsReplayedOffline) {
    const RouteCase c = GetParam();
    FocusRig focus;
    engine::LogCapture log;
    FocusRig::AwayFor(c.absence);
    const auto logs = log.Messages(engine::LogType::Log);
    EXPECT_NE(std::find(logs.begin(), logs.end(), GameFocusManager::kResumeLog), logs.end());
    // The two ways of catching up exclude each other: exactly one is running after the return, and
    // just its own history item is recorded.
    EXPECT_EQ(GameCatchUp::CatchUpIsRunning().Value(), c.fastForward);
    EXPECT_EQ(LightSimulation::SimulationIsRunning().Value(), !c.fastForward);
    EXPECT_EQ(Recorded(GameFocusManager::kRunCatchUpHistory), c.fastForward);
    EXPECT_EQ(Recorded(GameFocusManager::kRunSimulationHistory), !c.fastForward);
    EXPECT_EQ(InGameLoading::InProgress().Value(), c.fastForward);
    // The fast-forward runs the clock at ten times the normal 60, while the replay leaves the
    // speed alone.
    EXPECT_EQ(GameEngine::Speed(), c.fastForward ? 600 : 60);
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value()) << "until the catch-up completes";
    // The replay cases are stepped to their end to see the pause lifted. The end of a fast-forward
    // is followed frame by frame in a later test.
    if (!c.fastForward) {
        ASSERT_GT(testing::StepUntilReplayEnds(), 0);
        EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
    }
}

// 299 and 300 sit on either side of the limit, which itself belongs to the replay. An absence of 0
// still goes through the fast-forward instead of being skipped.
INSTANTIATE_TEST_SUITE_P(Cases, GameFocusRouting,
                         ::testing::Values(RouteCase{"NoTimeAway", 0, true}, RouteCase{"OneSecondBelowTheThreshold", 299, true},
                                           RouteCase{"ExactlyTheThreshold", 300, false}, RouteCase{"ADay", 86400, false}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(GameFocus, ANegativeAbsenceIsReportedAndTakenAsThreeHundredSeconds) {
    FocusRig focus;
    engine::LogCapture log;
    FocusRig::Leave();
    FocusRig::ReturnAfter(-50);  // the device clock moved back
    bool reported = false;
    // The message is searched for among all the errors, since other errors may be logged on the
    // same return.
    for (const auto& line : log.Messages(engine::LogType::Error))
        reported = reported || line.find("SimulationAfterPause gives a negative time of -50") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(LightSimulation::SimulationIsRunning().Value()) << "300 s is the threshold: the offline replay";
}

TEST(GameFocus, AReturnDuringAFastForwardEndsItAndRoutesTheWholeAbsenceWithoutOverlap) {
    // The rig's clock runs at 60 game seconds per device second, so the 30 s absence below asks
    // for 1800 game seconds. At speed 600 a frame of 0.25 s covers 150 of them.
    FocusRig focus;
    FocusRig::AwayFor(30);  // target: saved + 1800
    engine::EngineLoop::Step(4, 0.25);  // 150 a frame
    EXPECT_EQ(GameEngine::GetTime(), FocusRig::kSaved + 600);

    // Leaving here interrupts the fast-forward with 600 of its 1800 game seconds done. The 41 s
    // are 30 away, 1 for the four frames and 10 away again; 41 x 60 = 2460, measured from the save
    // and not from the present clock. Adding the second absence to the first target instead would
    // count part of the time twice.
    FocusRig::Leave();
    FocusRig::ReturnAfter(10);  // 41 s of device time since the save (the frames count): target saved + 2460
    EXPECT_TRUE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_EQ(GameEngine::Speed(), 600);
    // Eight frames of 150 add 1200 to the 600 already done. If the first fast-forward's completion
    // were still attached, speed and pause would be restored here, 660 game seconds too early.
    engine::EngineLoop::Step(8, 0.25);  // saved + 1800: the first target, whose completion is gone
    EXPECT_EQ(GameEngine::GetTime(), FocusRig::kSaved + 1800);
    EXPECT_EQ(GameEngine::Speed(), 600);
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value());
    EXPECT_TRUE(InGameLoading::InProgress().Value());
    // 2400 is still short of 2460, so the speed and the pause have to hold for one more frame.
    engine::EngineLoop::Step(4, 0.25);
    EXPECT_EQ(GameEngine::GetTime(), FocusRig::kSaved + 2400);
    EXPECT_EQ(GameEngine::Speed(), 600);
    // The clock moves in whole frames, so the end overshoots the target: 2550 is the first value
    // at or past 2460. Only then do speed, pause and loading state all go back.
    engine::EngineLoop::Step(1, 0.25);
    EXPECT_EQ(GameEngine::GetTime(), FocusRig::kSaved + 2550);
    EXPECT_EQ(GameEngine::Speed(), 60);
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value());
}

// The absence of 3600 s is past the 300 s limit, so the second return changes from one way of
// catching up to the other. The fast-forward has to be gone first, or it would drive the clock
// while the replay runs.
TEST(GameFocus, AReturnDuringAFastForwardIntoALongAbsenceEndsItBeforeTheReplay) {
    FocusRig focus;
    FocusRig::AwayFor(30);
    engine::EngineLoop::Step(4, 0.25);
    FocusRig::Leave();
    FocusRig::ReturnAfter(3600);
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_EQ(GameEngine::Speed(), 60);
    EXPECT_TRUE(LightSimulation::SimulationIsRunning().Value());
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
    // Ten more seconds of frames after the replay show that nothing left over from the
    // fast-forward changes the speed again.
    engine::EngineLoop::Step(40, 0.25);
    EXPECT_EQ(GameEngine::Speed(), 60);
}

TEST(GameFocus, WithAFunnelInProgressNothingIsCaughtUpAndTheGameStaysPaused) {
    FocusRig focus;
    // The funnel is a component on a scene object. It is added before the absence so that the
    // return finds it in progress.
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<testing::FunnelRunning>();
    funnels->SetInProgress(true);
    FocusRig::AwayFor(30);
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value());
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_EQ(GameEngine::Speed(), 60);

    // The funnel's end is followed by a new loss and return of focus, and it is that return which
    // starts the catch-up.
    funnels->SetInProgress(false);
    FocusRig::AwayFor(30);  // the next return tests again
    EXPECT_TRUE(GameCatchUp::CatchUpIsRunning().Value());
}

TEST(GameFocus, AFunnelOnAReturnDuringAFastForwardEndsItForGood) {
    FocusRig focus;
    FocusRig::AwayFor(30);
    // The funnel appears once the fast-forward is already running, so the second return must undo
    // a catch-up and not merely decline to start one.
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<testing::FunnelRunning>();
    funnels->SetInProgress(true);
    FocusRig::AwayFor(5);
    EXPECT_EQ(GameEngine::Speed(), 60);
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    // 200 frames of 0.25 s are 50 s. Even at speed 60 that is 3000 game seconds, against a first
    // target of 1800, so a completion still waiting would have lifted the pause by now.
    engine::EngineLoop::Step(200, 0.25);  // far past the first target
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value()) << "the ended fast-forward's completion never runs";
}

// The field written is the expected outcome: whether the quit moves the saved game date on to the
// current one.
struct QuitCase {
    const char* name;
    bool gameReady;
    bool saveOnUnfocus;
    bool written;
};

class GameFocusQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(GameFocusQuit, WritesTheSaveOnlyWhenReadyAndTheLocalSaveWasNotReplaced) {
    const QuitCase c = GetParam();
    FocusRig focus(c.gameReady);
    GameInitializationStatus::SaveFileLoaded().Raise();
    // Moves the game date 3600 past the save, so that a written save can be told from an untouched
    // one.
    engine::EngineLoop::Step(240, 0.25);
    // Set last, straight before the quit and with no loss of focus in between, because a loss of
    // focus sets the flag to true again.
    GameFocusManager::SetSaveTheGameOnUnfocus(c.saveOnUnfocus);
    engine::Application::Quit();
    EXPECT_EQ(focus.Save().GameSavedDate(), c.written ? FocusRig::kSaved + 3600 : FocusRig::kSaved);
}

// SaveReplaced and NotReady each fail one condition and meet the other, so neither condition can
// stand in for the other.
INSTANTIATE_TEST_SUITE_P(Cases, GameFocusQuit,
                         ::testing::Values(QuitCase{"Ready", true, true, true}, QuitCase{"SaveReplaced", true, false, false},
                                           QuitCase{"NotReady", false, true, false}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// The replay has moved the game date to its end before its batch save writes what it replayed:
// the quit's save waits for the replay's end, so the save never holds that date without them.
TEST(GameFocus, AQuitDuringTheOfflineReplaySavesOnceTheReplayHasEnded) {
    FocusRig focus;
    GameInitializationStatus::SaveFileLoaded().Raise();
    FocusRig::AwayFor(3600);
    ASSERT_TRUE(LightSimulation::SimulationIsRunning().Value());
    // The replay's end is read from the clock, which already stands there while the chunks are
    // still running.
    const int64_t replayEnd = GameEngine::GetTime();
    // Without this gap between the two dates, the checks before and after the replay could not
    // tell an early save from a late one.
    ASSERT_GT(replayEnd, FocusRig::kSaved);
    engine::Application::Quit();
    EXPECT_TRUE(GameFocusManager::QuitSaveWaitsForReplay());
    EXPECT_EQ(focus.Save().GameSavedDate(), FocusRig::kSaved) << "nothing of the replay is saved yet";
    // The frame limit turns a replay that does not end into a failure at the next assertion
    // instead of a hang.
    for (int frame = 0; frame < 2000 && LightSimulation::SimulationIsRunning().Value(); ++frame) engine::EngineLoop::Step(1, 1.0 / 60);
    ASSERT_FALSE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value()) << "the replay's batch save committed";
    // The waiting mark is cleared and the quit's save carried out by the replay's end; no second
    // quit is needed.
    EXPECT_FALSE(GameFocusManager::QuitSaveWaitsForReplay());
    EXPECT_EQ(focus.Save().GameSavedDate(), replayEnd);
}

// The same call is made in three states, one after the other: during a fast-forward, during a
// replay and with neither running.
TEST(GameFocus, SaveAndResetEndsAFastForwardOrAReplayAndOtherwiseSaves) {
    FocusRig focus;
    GameInitializationStatus::SaveFileLoaded().Raise();
    FocusRig::AwayFor(30);
    GameFocusManager::PerformSaveAndResetSimulationIfNeeded();
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_EQ(GameEngine::Speed(), 60);

    FocusRig::AwayFor(3600);
    ASSERT_TRUE(LightSimulation::SimulationIsRunning().Value());
    GameFocusManager::PerformSaveAndResetSimulationIfNeeded();
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    // The completion of a replay lifts the pause, so a game still paused after these frames shows
    // that the completion was dropped along with the replay.
    engine::EngineLoop::Step(30, 1.0 / 60);
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value()) << "the abandoned replay's completion never runs";

    // With nothing left to abandon, the call writes the save at the current game date.
    GameFocusManager::PerformSaveAndResetSimulationIfNeeded();
    EXPECT_EQ(focus.Save().GameSavedDate(), GameEngine::GetTime());
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

// Leaving queues the game's quit notifications first, then the manager hands them over in the
// same loss of focus; quitting afterwards hands nothing over twice; returning clears the device.
TEST(GameFocusNotifications, LeavingSchedulesTheQuitNotificationsThenHandsThemOver) {
    FocusRig focus;
    // The log is shared between the test and the factory's lambda, so it stays readable whatever
    // happens to the platform that the manager obtains from it.
    auto log = std::make_shared<testing::FakePlatformLog>();
    MobileNotificationsManager::SetPlatformFactory([log] { return std::make_unique<testing::FakePlatform>(log); });
    auto* manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
    // The manager's file goes into the rig's own folder, so one test's notifications cannot be
    // read by another.
    manager->SetSerializer(std::make_unique<DefaultSerializer>(focus.folder / "notifications.bin"));
    manager->Initialize({});
    engine::EngineLoop::Step(4, 0.25);
    // Drops the calls made while the manager was set up, so that what follows starts from an empty
    // record.
    log->calls.clear();
    FocusRig::Leave();
    std::vector<int32_t> ids;
    for (const auto& n : log->handedOver) ids.push_back(*n->Id());
    // Ids 0 and 3 always (the others follow the state: no daily mission has renewed in this rig,
    // so notification 2 lies in the past and is dropped).
    EXPECT_NE(std::find(ids.begin(), ids.end(), 0), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 3), ids.end());
    // The count is taken after leaving and compared after the quit, because quitting also goes
    // through the game's closing steps and could queue the same notifications again.
    const size_t handed = log->handedOver.size();
    engine::Application::Quit();
    EXPECT_EQ(log->handedOver.size(), handed);
    // Cleared once more so that the single "cancel all" counted below can come from the return
    // alone.
    log->calls.clear();
    engine::Application::SetFocus(true);
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "cancel all"), 1);
}

TEST(GameFocusNotifications, TheQuitStateTakesTheActiveDepotsFuelAndThePendingOrder) {
    EXPECT_FALSE(GameFocusManager::ReadNotificationQuitState().anyActiveFuelDepot) << "no registry of depots";
    std::optional<float> depots;
    // A replaceable function supplies the fuel. It captures the local by reference, so the later
    // change of depots is seen without installing it again.
    GameFocusManager::ActiveFuelDepotsFuel() = [&depots] { return depots; };
    EXPECT_FALSE(GameFocusManager::ReadNotificationQuitState().anyActiveFuelDepot) << "no active depot";

    // A value, as opposed to nullopt, is what marks a depot as active; the amount is passed on
    // beside it.
    depots = 1000.0f;
    NotificationQuitState state = GameFocusManager::ReadNotificationQuitState();
    EXPECT_TRUE(state.anyActiveFuelDepot);
    EXPECT_FLOAT_EQ(state.activeDepotsFuel, 1000.0f);
    EXPECT_FLOAT_EQ(state.pendingFuelOrder, 0.0f) << "no order";
    PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(250, int64_t{1'800'000'000}));
    // The stock stays at 1000 and the order is given as 250 in its own field: fuel that is still
    // to be delivered is not added to what the depots hold, which would read 1250.
    state = GameFocusManager::ReadNotificationQuitState();
    EXPECT_FLOAT_EQ(state.activeDepotsFuel, 1000.0f);
    EXPECT_FLOAT_EQ(state.pendingFuelOrder, 250.0f);
    ASSERT_TRUE(state.dateForFuelConsumption);
}

}  // namespace
}  // namespace airport
