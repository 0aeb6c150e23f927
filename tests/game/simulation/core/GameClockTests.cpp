// The game clock: the frame step, the day and hour listeners, the daily processing, the replay
// standing time still, the catch-up after an absence with its two bounds, and the time skip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "support/TempFolder.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/config/ContentPack.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "engine/Application.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/scene/host/GameEngineScene.h"

namespace airport {
namespace {

using testing::EngineRig;
using testing::Utc;

int64_t Millis(const DateTime& date) { return date.Ticks() / TimeSpan::TicksPerMillisecond; }

struct StepCase {
    int speed;
    double dt;
    int frames;
    int64_t expectedMillis;
};

class GameClockStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GameClockStep, AdvancesByFrameDurationTimesSpeedRoundedToTheMillisecond) {
    const StepCase c = GetParam();
    EngineRig rig;
    GameEngine::SetSpeed(c.speed);
    rig.Date().Init(Utc(2025, 6, 2, 8));
    const int64_t before = Millis(rig.Date().Date.Value());
    engine::EngineLoop::Step(c.frames, c.dt);
    EXPECT_EQ(Millis(rig.Date().Date.Value()) - before, c.expectedMillis);
    EXPECT_EQ(rig.Date().Date.Value().Kind(), DateTimeKind::Utc);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClockStep,
                         ::testing::Values(StepCase{60, 1.0 / 30, 1, 2000},    // exactly 2 s
                                           StepCase{1, 1.0 / 60, 1, 17},      // 16.67 ms rounds to 17
                                           StepCase{1, 1.0 / 60, 3, 51},      // each step is rounded alone
                                           StepCase{60, 1.0 / 30, 30, 60000},
                                           StepCase{0, 1.0 / 60, 10, 0}));

TEST(GameClock, SpeedStartsAtTheDefaultAndUpdateGameSpeedZeroStopsTimeAndTellsSubscribers) {
    EngineRig rig(120);
    EXPECT_EQ(GameEngine::Speed(), 120);
    std::vector<float> told;
    GameEngine::SubscribeOnGameEngineSpeedChanged([&](float speed) { told.push_back(speed); });
    rig.Date().Init(Utc(2025, 6, 2, 8));
    GameEngine::UpdateGameSpeed(0);
    const DateTime before = rig.Date().Date.Value();
    engine::EngineLoop::Step(5, 0.1);
    EXPECT_EQ(rig.Date().Date.Value(), before);
    EXPECT_EQ(told, std::vector<float>{0.0f});
}

TEST(GameClock, GetTimeTruncatesToTheSecondAndFloorsAt1980) {
    EngineRig rig;
    rig.Date().Date.SetValue(DateTime(2025, 6, 2, 8, 0, 1, 999, DateTimeKind::Utc));
    EXPECT_EQ(GameEngine::GetTime(), Utc(2025, 6, 2, 8, 0, 1));
    rig.Date().Init(Utc(1975, 3, 1));
    EXPECT_EQ(GameEngine::GetTime(), Utc(1980, 1, 1));
    EXPECT_EQ(rig.Date().TotalSecondsTimestamp(), Utc(1975, 3, 1));
    EXPECT_EQ(GameEngine::GameStartOriginalDate(), DateTime(2025, 6, 2, 6, 0, 0, DateTimeKind::Utc));
}

TEST(GameClock, AtTheCalendarsEndTheDateStopsAtItsLastValueAndSaysSoOnce) {
    EngineRig rig(60);  // a frame of 1/60 s is one game second
    engine::LogCapture logs;
    rig.Date().Init(Utc(9999, 12, 31, 23, 59, 58));
    engine::EngineLoop::Step(120, 1.0 / 60);
    EXPECT_EQ(rig.Date().Date.Value(), DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    std::vector<std::string> problems = logs.Messages(engine::LogType::Error);
    for (const std::string& message : logs.Messages(engine::LogType::Exception)) problems.push_back(message);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("[GameDate]"), std::string::npos) << problems[0];
    // A date set anew runs again.
    rig.Date().Init(Utc(2025, 6, 2, 8));
    engine::EngineLoop::Step(60, 1.0 / 60);
    EXPECT_EQ(GameEngine::GetTime(), Utc(2025, 6, 2, 8, 1));
}

TEST(GameClock, DayAndHourListenersFireOnChangeInOrderAndCanBeRemoved) {
    EngineRig rig(240);  // a frame of 0.25 s is one game minute
    std::vector<std::string> calls;
    auto day = GameEngineTimeManager::MakeListener([&] { calls.push_back("day"); });
    auto hour = GameEngineTimeManager::MakeListener([&] { calls.push_back("hour"); });
    auto hourAgain = GameEngineTimeManager::MakeListener([&] { calls.push_back("hour2"); });
    GameEngine::AddDayChangedListener(day);
    GameEngine::AddHourChangedListener(hour);
    GameEngine::AddHourChangedListener(hourAgain);
    rig.Date().Init(Utc(2025, 6, 2, 23, 58));

    engine::EngineLoop::Step(1, 0.25);  // the counters start at 0: both lists run once
    EXPECT_EQ(calls, (std::vector<std::string>{"day", "hour", "hour2"}));
    calls.clear();
    engine::EngineLoop::Step(1, 0.25);  // 00:00 of the next day
    EXPECT_EQ(calls, (std::vector<std::string>{"day", "hour", "hour2"}));
    calls.clear();
    engine::EngineLoop::Step(59, 0.25);  // 00:01 .. 00:59: no change
    EXPECT_TRUE(calls.empty());
    GameEngine::RemoveHourChangedListener(hour);
    engine::EngineLoop::Step(1, 0.25);  // 01:00: only the hour changes
    EXPECT_EQ(calls, std::vector<std::string>{"hour2"});
}

TEST(GameClock, DailyProcessingRunsOnceAtTheFirstDateOfEachDayThatReads2359) {
    testing::CostEquipment equipment;
    SimulationEngine::AddNewEngineBuildable(&equipment);
    EngineRig rig;
    rig.Date().Date.SetValue(DateTime(2025, 6, 2, 23, 59, 0, 0, DateTimeKind::Utc));
    GameInitializationStatus::TagGameAsReady();  // subscribing while it reads 23:59 runs at once
    ASSERT_EQ(equipment.times.size(), 1u);
    EXPECT_EQ(equipment.times[0], Utc(2025, 6, 2, 23, 59));

    rig.Date().Date.SetValue(DateTime(2025, 6, 2, 23, 59, 0, 500, DateTimeKind::Utc));
    rig.Date().Date.SetValue(DateTime(2025, 6, 2, 23, 59, 1, 700, DateTimeKind::Utc));
    rig.Date().Date.SetValue(DateTime(2025, 6, 3, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(equipment.times.size(), 1u);
    rig.Date().Init(Utc(2025, 6, 3, 23, 59, 30));  // a date set by Init counts like any other
    EXPECT_EQ(equipment.times.size(), 2u);
    // A frame step over the whole minute 23:59 gets no processing that day.
    rig.Date().Init(Utc(2025, 6, 4, 23, 58, 50));
    GameEngine::SetSpeed(240);
    engine::EngineLoop::Step(1, 0.25);
    EXPECT_EQ(rig.Date().Date.Value().Minute(), 59);
    EXPECT_EQ(equipment.times.size(), 3u);
    rig.Date().Init(Utc(2025, 6, 5, 23, 58, 30));
    GameEngine::SetSpeed(480);
    engine::EngineLoop::Step(1, 0.25);  // 23:58:30 -> 00:00:30
    EXPECT_EQ(equipment.times.size(), 3u);
}

// A save made in the day's last minute, after that day's processing: a start from it (the date
// reading 23:59 at the game's readiness) does not book the day again; the next day is booked.
TEST(GameClock, AStartFromASaveOfTheDaysLastMinuteDoesNotBookThatDayAgain) {
    engine::testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    GameInitializationStatus::SaveFileLoaded().Raise();
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    save.Database().ExecuteWrite("UPDATE date SET daily_processing_day = " + std::to_string(Utc(2025, 6, 2) / 86400) + ";");
    testing::CostEquipment equipment;
    SimulationEngine::AddNewEngineBuildable(&equipment);
    EngineRig rig;
    rig.Date().Init(Utc(2025, 6, 2, 23, 59, 30));
    GameInitializationStatus::TagGameAsReady();
    EXPECT_TRUE(equipment.times.empty());
    rig.Date().Init(Utc(2025, 6, 3, 23, 59, 10));
    ASSERT_EQ(equipment.times.size(), 1u);
    EXPECT_EQ(save.DailyProcessingDay(), Utc(2025, 6, 3) / 86400);
}

TEST(GameClock, TheReplayStandsTimeStillAndItsEndResyncsTheCountersWithoutListeners) {
    EngineRig rig;
    int dayCalls = 0;
    int hourCalls = 0;
    GameEngine::AddDayChangedListener(GameEngineTimeManager::MakeListener([&] { ++dayCalls; }));
    GameEngine::AddHourChangedListener(GameEngineTimeManager::MakeListener([&] { ++hourCalls; }));
    rig.Date().Init(Utc(2025, 6, 2, 8));
    engine::EngineLoop::Step(1, 0.1);
    ASSERT_EQ(dayCalls, 1);
    ASSERT_EQ(hourCalls, 1);

    LightSimulation::SimulationIsRunning().SetValue(true);
    rig.Date().Init(Utc(2025, 6, 5, 12));  // the replay jumps days ahead
    const DateTime during = rig.Date().Date.Value();
    engine::EngineLoop::Step(3, 0.1);
    EXPECT_EQ(rig.Date().Date.Value(), during);
    LightSimulation::SimulationIsRunning().SetValue(false);
    engine::EngineLoop::Step(1, 0.1);
    EXPECT_EQ(dayCalls, 1);
    EXPECT_EQ(hourCalls, 1);
    EXPECT_GT(rig.Date().Date.Value(), during);
}

struct CatchUpCase {
    const char* name;
    int64_t absence;                   // real seconds since the save's last write
    std::optional<int64_t> maxOffset;  // bound, relative to the saved date
    int64_t expectedOffset;            // game date - saved date
    int64_t expectedRemaining;
    bool stoppedEarly;
    int64_t expectedElapsed;
};

class GameClockCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(GameClockCatchUp, MovesTheDateByTheAbsenceTimesSpeedWithinTheLimitAndTheBound) {
    const CatchUpCase c = GetParam();
    EngineRig rig(60, {3600});
    engine::Clock::SetManual(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    const int64_t now = Utc(2030, 1, 1, 12);
    const int64_t saved = Utc(2025, 6, 2, 8);
    std::optional<int64_t> bound;
    if (c.maxOffset) bound = saved + *c.maxOffset;
    engine::LogCapture log;
    const int64_t elapsed = rig.engine->TimeManager().CatchUpGameDate(saved, now - c.absence, bound);
    EXPECT_EQ(elapsed, c.expectedElapsed);
    EXPECT_EQ(GameEngine::GetTime() - saved, c.expectedOffset);
    ASSERT_NE(LightSimulation::GetSimulationResult(), nullptr);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->RemainingTimeIRL(), c.expectedRemaining);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->SimulationStoppedEarly, c.stoppedEarly);
    bool reported = false;
    for (const auto& line : log.Messages(engine::LogType::Error))
        reported = reported || line.find("Trying to do simulation with negative time of " + std::to_string(c.absence)) !=
                                   std::string::npos;
    EXPECT_EQ(reported, c.absence < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameClockCatchUp,
    ::testing::Values(CatchUpCase{"ShortAbsence", 10, std::nullopt, 600, 3590, false, 10},
                      CatchUpCase{"BeyondTheLimit", 5000, std::nullopt, 3600 * 60, 0, false, 5000},
                      CatchUpCase{"NegativeAbsence", -30, std::nullopt, 3600, 3540, false, 60},
                      CatchUpCase{"EarlierBoundWins", 10, 300, 300, 3590, true, 10},
                      CatchUpCase{"LaterBoundChangesNothing", 10, 601, 600, 3590, false, 10}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

TEST(GameClock, ACatchUpAtSpeedZeroUsesTheDefaultSpeed) {
    EngineRig rig(60, {3600});
    GameEngine::UpdateGameSpeed(0);
    engine::Clock::SetManual(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    const int64_t saved = Utc(2025, 6, 2, 8);
    rig.engine->TimeManager().CatchUpGameDate(saved, Utc(2030, 1, 1, 12) - 10, std::nullopt);
    EXPECT_EQ(GameEngine::GetTime() - saved, 600);
}

TEST(GameClock, TheDurationLimitFollowsThePlayerLevelAndALevelBeyondTheListTakesTheLast) {
    EngineRig rig(60, {100, 200, 300});
    EXPECT_EQ(GameEngine::SimulationDurationLimit(), 100);
    PlayerLevelManager::CurrentLevel().SetValue(3);
    EXPECT_EQ(GameEngine::SimulationDurationLimit(), 300);
    engine::LogCapture log;
    PlayerLevelManager::CurrentLevel().SetValue(7);
    EXPECT_EQ(GameEngine::SimulationDurationLimit(), 300);
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
}

using PlannedFlight = testing::FakeFlight;

TEST(GameClock, TheCatchUpBoundIsTheEndOfTheDayOfTheLastPendingLandingPlusEmptyDays) {
    EngineRig rig(60, {3600}, 2);
    const int64_t saved = Utc(2025, 6, 2, 8);
    EXPECT_EQ(GameEngine::CatchUpBound(saved), Utc(2025, 6, 5));  // end of the saved day + 2 days

    PlannedFlight pending(Utc(2025, 6, 4, 10));
    PlannedFlight cancelled(Utc(2025, 6, 20, 10), true);
    PlannedFlight flown(Utc(2025, 6, 21, 10), false, Utc(2025, 6, 21, 11));
    PlannedFlight earlier(Utc(2025, 6, 1, 10));
    SimulationEngine::FlightList() = {&cancelled, &pending, &flown, &earlier};
    EXPECT_EQ(GameEngine::CatchUpBound(saved), Utc(2025, 6, 7));
}

TEST(GameClock, ABoundedCatchUpStopsAtTheBoundAndMarksTheResult) {
    EngineRig rig(60, {86400 * 30}, 2);
    engine::Clock::SetManual(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    const int64_t saved = Utc(2025, 6, 2, 8);
    const int64_t elapsed = GameEngine::CatchUpGameDate(saved, Utc(2030, 1, 1, 12) - 86400 * 10, true);
    EXPECT_EQ(elapsed, 86400 * 10);
    EXPECT_EQ(GameEngine::GetTime(), Utc(2025, 6, 5));
    EXPECT_TRUE(LightSimulation::GetSimulationResult()->SimulationStoppedEarly);
    GameEngine::CatchUpGameDate(saved, Utc(2030, 1, 1, 12) - 10, false);  // unbounded
    EXPECT_EQ(GameEngine::GetTime(), saved + 600);
}

TEST(GameClock, SkipTimeMovesFromTheSavedDateOnceAndEndsTheFrameAfterTheReplay) {
    engine::testing::TempFolder folder;
    DatabaseUserSave save(folder / "UserSave.db");
    NewSaveValues values;
    values.gameStartDate = Utc(2025, 6, 2, 6);
    save.Initialize(values);
    EngineRig rig;
    rig.Date().Init(Utc(2025, 6, 2, 6));

    rig.engine->SkipTime(save, 3600);
    rig.engine->SkipTime(save, 3600);  // ignored: a skip is running
    EXPECT_EQ(GameEngine::GetTime(), Utc(2025, 6, 2, 7));
    EXPECT_TRUE(GameEngine::SkippingTime());
    ASSERT_NE(LightSimulation::GetSimulationResult(), nullptr);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->RemainingTimeIRL(), 0);
    EXPECT_TRUE(rig.engine->ActionsManager().IsSubscribedToGameDate());
    EXPECT_TRUE(LightSimulation::SimulationIsRunning().Value());
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_TRUE(GameEngine::SkippingTime());  // until the frame after the replay
    engine::EngineLoop::Step(1, 0.01);
    EXPECT_FALSE(GameEngine::SkippingTime());
    rig.engine->SkipTime(save, 60);
    EXPECT_EQ(GameEngine::GetTime(), Utc(2025, 6, 2, 6, 1));
}

TEST(GameClock, ObserveGameDateInSignalsOnceAtOrAfterTheTarget) {
    EngineRig rig(60);
    rig.Date().Init(Utc(2025, 6, 2, 8));
    int now = 0;
    rig.Date().ObserveGameDateIn(TimeSpan::Zero).Subscribe([&](const rx::Unit&) { ++now; });
    EXPECT_EQ(now, 1);
    int later = 0;
    bool completed = false;
    rig.Date().ObserveGameDateIn(TimeSpan(0, 0, 10)).Subscribe([&](const rx::Unit&) { ++later; }, [&] { completed = true; });
    engine::EngineLoop::Step(4, 1.0 / 30);  // 8 s
    EXPECT_EQ(later, 0);
    engine::EngineLoop::Step(2, 1.0 / 30);  // 12 s
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(completed);
}

TEST(GameClock, TheGameTimeIsTheDatesUnixSecondsWhateverDatesCameBefore) {
    // Kept by the date's ticks: a date seen again, one within the same second, the floor year and
    // the other kinds (whose seconds depend on the zone) all give what the conversion gives.
    EngineRig rig(60);
    const DateTime utc(2025, 6, 2, 8, 0, 1, DateTimeKind::Utc);
    const DateTime dates[] = {utc,
                              utc.AddSeconds(0.25),
                              utc.AddSeconds(1.0),
                              utc,
                              DateTime(1980, 6, 1, 12, 0, 0, DateTimeKind::Utc),
                              DateTime(1981, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                              DateTime(2025, 6, 2, 8, 0, 1, DateTimeKind::Unspecified),
                              DateTime(2025, 6, 2, 8, 0, 1, DateTimeKind::Local),
                              utc};
    for (const DateTime& date : dates) {
        SCOPED_TRACE(date.ToString());
        rig.Date().Date.SetValueAndForceNotify(date);
        EXPECT_EQ(GameEngine::GetTime(), Utils::DateTimeToTimestamp(date));
        EXPECT_EQ(GameEngine::GetTime(), Utils::DateTimeToTimestamp(date));
    }
}

TEST(GameClock, TheTimeManagersAwakeWaitsInTheHistoryUntilTheSaveIsLoaded) {
    EngineRig rig;
    ASSERT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading().size(), 1u);
    EXPECT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading()[0].Description, "Awake on GameEngineTimeManager");
    EXPECT_TRUE(PlayerHistoryData::HistoryRecords().empty());
}

TEST(GameClock, TheStatusLineShowsTheDateAndSpeedAndIsLoggedEachGameHour) {
    EngineRig rig(240);
    rig.Date().Init(Utc(2025, 6, 2, 7, 58));
    EXPECT_EQ(GameEngine::StatusLine(), "Game date 2025-06-02 07:58:00 (Monday), speed 240, flights landed 0, took off 0, scored 0, "
                                     "passengers boarded 0, arrived 0, money earned 0, paid 0, level 1, experience 0, missions completed 0, collected 0");
    rig.engine->LogStatusEveryGameHour();
    engine::LogCapture log;
    engine::EngineLoop::Step(3, 0.25);
    const auto lines = log.Messages(engine::LogType::Log);
    int statusLines = 0;
    for (const auto& line : lines) statusLines += line.rfind("[GameEngine] Game date", 0) == 0;
    EXPECT_EQ(statusLines, 2);  // the first frame, then 08:00
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

TEST(GameClockWithTheDefaultPack, ANewGameStartsAtTheStartDateAndRunsAtTheDefaultSpeed) {
    const std::filesystem::path root = std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR);
    ASSERT_TRUE(LoadContentPackIntoGameData(root.string()).ok);
    GameEngine* engine = GameEngineScene::Create();
    ASSERT_NE(engine, nullptr);
    GameEngine::InitGameDate(Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()));
    const int64_t start = GameEngine::GetTime();
    EXPECT_GT(GameEngine::GameStartOriginalDate().Year(), 2001);
    engine::EngineLoop::Step(60, 1.0 / 60);  // one real second
    EXPECT_EQ(GameEngine::GetTime() - start, GameEngine::DefaultSpeed());
}

}  // namespace
}  // namespace airport
