/*
 * Checks when LocalNotificationScheduler queues, replaces and cancels the game's own
 * notifications. The fixture starts a real MobileNotificationsManager on a fake platform and fills
 * a NotificationQuitState with fixed times. The scheduler's static methods turn that state, or
 * their own arguments, into entries of the manager's pending list, which the tests read back as
 * seconds from now. Game dates pass through one more step: their distance from the current game
 * date is divided by defaultSpeed to give real seconds. The methods are not handed a manager, so
 * one must be initialized before they run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/Worker.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "NotificationFakes.h"
#include "rx/Subject.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using testing::FakeNotification;
using testing::FakePlatform;
using testing::FakePlatformLog;
using ::testing::ElementsAre;

// The base state suits the fixed quit rules: 8 hours of simulation, one real second for 60 game
// seconds, and no flights or fuel depots, which the tests add where they need them.
class QuitRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManual(DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc));
        // Installed before the manager starts. The lambda holds its own share of the log, so the
        // tests can read it while the platform belongs to the manager.
        MobileNotificationsManager::SetPlatformFactory([log = log] { return std::make_unique<FakePlatform>(log); });
        manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
        manager->Initialize({});
        // Drops the calls made by Initialize, so that later checks see only what the rules cause.
        log->calls.clear();
        state.localNow = engine::Clock::Now();
        state.utcNow = engine::Clock::UtcNow();
        state.simulationDurationLimit = 8 * 3600;
        state.notificationXSecondsBeforeSimulationLimit = 600;
        state.defaultSpeed = 60;
        state.currentGameDateTime = DateTime(2027, 3, 3, 12, 0, 0);  // a Wednesday
        state.lastDailyMissionRefreshTimeUtc = state.utcNow.AddHours(-2);
        state.dailyMissionDurationHours = 24;
        state.nextContractsGenDateUtc = state.utcNow.AddHours(3);
    }
    // The pending entries by id, with their fire time in seconds from now.
    std::map<int32_t, double> Pending() const {
        // A map keeps one time per id, so duplicates of an id collapse here. Checks for duplicates
        // count the manager's own list instead.
        std::map<int32_t, double> out;
        // Both optionals are dereferenced unchecked: a queued entry must already have an id and a
        // delivery time.
        for (const auto& entry : manager->PendingNotifications())
            out[*entry->Notification()->Id()] = (*entry->Notification()->DeliveryTime() - state.localNow).TotalSeconds();
        return out;
    }
    // Gives the first entry with that id, or null. The entry still owns the notification, so the
    // pointer must not be used after that entry is cancelled or replaced.
    const IMobileNotification* Find(int32_t id) const {
        for (const auto& entry : manager->PendingNotifications())
            if (entry->Notification()->Id() == id) return entry->Notification().get();
        return nullptr;
    }

    engine::testing::TempFolder folder;
    std::shared_ptr<FakePlatformLog> log = std::make_shared<FakePlatformLog>();
    MobileNotificationsManager* manager = nullptr;
    NotificationQuitState state;
};

TEST_F(QuitRules, SchedulesTheFixedNotificationsInOrderOnTheirChannels) {
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    std::vector<int32_t> ids;
    for (const auto& entry : manager->PendingNotifications()) ids.push_back(*entry->Notification()->Id());
    // Ids 4, 6 and 7 are absent because the bundle pack and temporary worker methods queue them,
    // not the quit rules.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 5));
    const auto pending = Pending();
    // 28800 seconds of simulation less 600 gives 28200.
    EXPECT_DOUBLE_EQ(pending.at(0), 8 * 3600 - 600);
    // Wednesday 12:00 to Monday 00:00 is 4.5 game days, at 60 game seconds a second.
    EXPECT_DOUBLE_EQ(pending.at(1), 4.5 * 86400 / 60);
    // The last refresh was 2 hours ago and lasts 24, so the next is due in 22 hours; the entry
    // comes an hour before it.
    EXPECT_DOUBLE_EQ(pending.at(2), 21 * 3600);
    EXPECT_DOUBLE_EQ(pending.at(3), 3 * 86400);
    // The contracts are generated in 3 hours, and the entry follows 2 hours later.
    EXPECT_DOUBLE_EQ(pending.at(5), 5 * 3600);
    EXPECT_EQ(Find(0)->Group(), "management_channel");
    EXPECT_EQ(Find(1)->Group(), "updates_channel");
    EXPECT_EQ(Find(3)->Group(), "gameplay_channel");
    EXPECT_EQ(Find(3)->LargeIcon(), "rowenna");
    EXPECT_EQ(Find(0)->SmallIcon(), "small_icon_flat");
    EXPECT_TRUE(Find(0)->BigTextStyle());
    // Each fixed id is cancelled before it is queued again: twice leaves one entry an id.
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    EXPECT_EQ(manager->PendingNotifications().size(), 5u);
    for (const auto& entry : manager->PendingNotifications()) EXPECT_FALSE(entry->Reschedule);
}

TEST_F(QuitRules, EdgesOfThePlanningWeekAndTheContractRefresh) {
    state.defaultSpeed = 0;  // no planning week
    // At 59 minutes the refresh is too near: no entry 5 is queued, yet its cancel still goes out.
    state.nextContractsGenDateUtc = state.utcNow.AddMinutes(59);
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    EXPECT_EQ(Pending().count(1), 0u);
    EXPECT_EQ(Pending().count(5), 0u);
    EXPECT_THAT(log->calls, ::testing::Contains("cancel 5"));

    // A Monday aims at that day's 00:00, before now: the manager drops it at the loss of focus.
    state.defaultSpeed = 60;
    state.currentGameDateTime = DateTime(2027, 3, 1, 6, 0, 0);
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    // From 06:00 back to 00:00 is 21600 game seconds, which at speed 60 puts the entry 360 real
    // seconds in the past.
    EXPECT_DOUBLE_EQ(Pending().at(1), -6.0 * 3600 / 60);
    manager->ApplicationFocusChanged(false);
    EXPECT_EQ(Pending().count(1), 0u);

    // Further away than the simulation limit: cancelled instead.
    log->calls.clear();
    // Tuesday 00:00 to the next Monday is 6 days. At speed 1 that is 518400 real seconds, against
    // a limit of 28800.
    state.currentGameDateTime = DateTime(2027, 3, 2, 0, 0, 0);
    state.defaultSpeed = 1;
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    EXPECT_EQ(Pending().count(1), 0u);
    EXPECT_THAT(log->calls, ::testing::Contains("cancel 1"));
}

TEST_F(QuitRules, FinishedContractsTakeTheLatestTakeOffOfAtMostFiveInProgressRegularContracts) {
    // Take-off times are game dates written as Unix seconds, so the offsets below are in game
    // seconds.
    const int64_t game = static_cast<int64_t>((state.currentGameDateTime - DateTime::UnixEpoch).TotalSeconds());
    // The fields are the contract's id, whether it is regular, whether it is in progress, and the
    // take-off. An offset of 600 * i game seconds becomes 10 * i real ones.
    for (int i = 1; i <= 6; ++i) state.passengerFlights.push_back({"contract" + std::to_string(i), true, true, game + 600 * i});
    state.passengerFlights.push_back({"contract1", true, true, game + 6000});  // later flight of the first
    state.passengerFlights.push_back({"charter", false, true, game + 60});
    state.passengerFlights.push_back({"done", true, false, game + 60});
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    const auto pending = Pending();
    // The later flight wins: 6000 / 60 = 100 instead of the 10 of the first flight. It arrives
    // after six contracts were listed and still counts, so the limit of five is on contracts, not
    // flights.
    EXPECT_DOUBLE_EQ(pending.at(NotificationStringHash("contract1")), 100);
    for (int i = 2; i <= 5; ++i) EXPECT_DOUBLE_EQ(pending.at(NotificationStringHash("contract" + std::to_string(i))), 10 * i);
    EXPECT_EQ(pending.count(NotificationStringHash("contract6")), 0u);
    EXPECT_EQ(pending.count(NotificationStringHash("charter")), 0u);
    EXPECT_EQ(pending.count(NotificationStringHash("done")), 0u);
    EXPECT_EQ(Find(NotificationStringHash("contract1"))->Group(), "gameplay_channel");
}

TEST_F(QuitRules, FuelRunningLowAtEightTenthsOfTheStockAndNotWithinTenMinutes) {
    std::vector<float> asked;
    state.anyActiveFuelDepot = true;
    state.activeDepotsFuel = 1000;
    state.pendingFuelOrder = 250;
    double minutesAway = 30;
    // minutesAway is captured by reference, so changing it below changes the next answer. The
    // answer is a game date: 30 minutes become 108000 game seconds, which the scheduler divides by
    // 60 to get 1800 real ones.
    state.dateForFuelConsumption = [&](float fuel) -> std::optional<DateTime> {
        asked.push_back(fuel);
        return state.currentGameDateTime.AddSeconds(minutesAway * 60 * state.defaultSpeed);
    };
    engine::LogCapture logs;
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    // The order on its way counts as stock: (1000 + 250) * 0.8 = 1000.
    EXPECT_THAT(asked, ElementsAre(1000.0f));
    EXPECT_DOUBLE_EQ(Pending().at(9), 30 * 60);
    EXPECT_TRUE(logs.Contains(engine::LogType::Log,
                              "Notification \"FuelRunningLow\" scheduled to : " + state.localNow.AddMinutes(30).ToString("yyyy-MM-dd HH:mm:ss")));
    // 9 minutes away: nothing new is queued.
    minutesAway = 9;
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    EXPECT_DOUBLE_EQ(Pending().at(9), 30 * 60);  // the rule stops before cancelling: the old entry stays
    state.anyActiveFuelDepot = false;
    asked.clear();
    LocalNotificationScheduler::ScheduleNotificationsOnQuit(state);
    // Without an active depot the rule stops before it even asks for a consumption date.
    EXPECT_TRUE(asked.empty());
}

TEST_F(QuitRules, ConstructionsOfFifteenMinutesOrMoreAndTheOtherRescheduledNotifications) {
    // The limit is inclusive: 14 minutes queues nothing, exactly 15 does.
    LocalNotificationScheduler::ScheduleConstructionFinished("uid-14", "Buildables/desk/Name", state.localNow.AddMinutes(14));
    LocalNotificationScheduler::ScheduleConstructionFinished("uid-15", "Buildables/desk/Name", state.localNow.AddMinutes(15));
    EXPECT_FALSE(LocalNotificationScheduler::ScheduledConstructionFinished("uid-14").has_value());
    const auto queued = LocalNotificationScheduler::ScheduledConstructionFinished("uid-15");
    ASSERT_TRUE(queued.has_value());
    EXPECT_EQ(queued->nameKey, "Buildables/desk/Name");
    EXPECT_EQ(queued->fireTime, state.localNow.AddMinutes(15));
    LocalNotificationScheduler::CancelConstructionFinished("uid-15");
    EXPECT_FALSE(LocalNotificationScheduler::ScheduledConstructionFinished("uid-15").has_value());

    // The pack expires in 20 hours and id 4 fires at 8, so the warning comes 12 hours ahead.
    LocalNotificationScheduler::ScheduleBundlePackExpiring(state.localNow.AddHours(20));
    const int64_t unixNow = static_cast<int64_t>((state.utcNow - DateTime::UnixEpoch).TotalSeconds());
    // The flag picks the id, true for exterior (6) and false for interior (7), and the expiry is
    // in Unix seconds. The warning comes an hour ahead, so 3 hours away gives 2.
    LocalNotificationScheduler::ScheduleTemporaryWorkerExpiring(true, unixNow + 5 * 3600);
    LocalNotificationScheduler::ScheduleTemporaryWorkerExpiring(false, unixNow + 3 * 3600);
    // An earlier exterior expiry replaces the first: one entry of id 6.
    LocalNotificationScheduler::ScheduleTemporaryWorkerExpiring(true, unixNow + 2 * 3600);
    const auto pending = Pending();
    EXPECT_DOUBLE_EQ(pending.at(4), 8 * 3600);
    EXPECT_DOUBLE_EQ(pending.at(6), 3600);
    EXPECT_DOUBLE_EQ(pending.at(7), 2 * 3600);
    EXPECT_EQ(manager->PendingNotifications().size(), 3u);
    // The quit rules leave this flag off. These entries set it, which is what lets an entry be
    // restored on return in QueueClearAndReschedule mode.
    for (const auto& entry : manager->PendingNotifications()) EXPECT_TRUE(entry->Reschedule);
    EXPECT_EQ(Find(4)->Group(), "marketing_channel");
    EXPECT_EQ(Find(6)->Group(), "management_channel");
    LocalNotificationScheduler::CancelBundlePackExpiring();
    EXPECT_EQ(Pending().count(4), 0u);
}

TEST_F(QuitRules, TemporaryWorkersKeepTheirRunningEarliestExpiryScheduledAtTheEndOfTheFrame) {
    rx::Subject<Worker> added;
    const std::vector<Worker> existing{Worker(WorkerType::TemporaryExterior, state.utcNow.AddHours(5))};
    // StartWithList puts the existing workers ahead of the stream, so old and new ones take the
    // same path. The returned handle controls the listening, which ends when it is disposed.
    rx::Disposable listening =
        LocalNotificationScheduler::StartListeningToTemporaryWorkerChanges(rx::Observable<Worker>(added).StartWithList(existing));
    EXPECT_EQ(Pending().count(6), 0u) << "not before the end of the frame";
    engine::EngineLoop::Step(1);
    EXPECT_DOUBLE_EQ(Pending().at(6), 4 * 3600) << "the worker already there, an hour before it expires";

    // One frame: two earlier exterior workers (the frame's last value counts), an interior one
    // and a worker of another kind (ignored).
    added.OnNext(Worker(WorkerType::TemporaryExterior, state.utcNow.AddHours(3)));
    added.OnNext(Worker(WorkerType::TemporaryExterior, state.utcNow.AddHours(2)));
    added.OnNext(Worker(WorkerType::TemporaryInterior, state.utcNow.AddHours(6)));
    // At 90 minutes this would be the earliest expiry of the frame, so counting it by mistake
    // would show in the times below.
    added.OnNext(Worker(WorkerType::Interior, state.utcNow.AddMinutes(90)));
    engine::EngineLoop::Step(1);
    // The earliest of 5, 3 and 2 hours is 2, less the hour of warning. The interior expiry is
    // tracked apart: 6 - 1 = 5 hours.
    EXPECT_DOUBLE_EQ(Pending().at(6), 3600);
    EXPECT_DOUBLE_EQ(Pending().at(7), 5 * 3600);
    EXPECT_EQ(Pending().size(), 2u);

    // A later expiry changes nothing; disposed, nothing more is scheduled.
    added.OnNext(Worker(WorkerType::TemporaryExterior, state.utcNow.AddHours(4)));
    engine::EngineLoop::Step(1);
    EXPECT_DOUBLE_EQ(Pending().at(6), 3600);
    listening.Dispose();
    // Had this been heard, id 7 would have moved from 5 hours to 1.
    added.OnNext(Worker(WorkerType::TemporaryInterior, state.utcNow.AddHours(2)));
    engine::EngineLoop::Step(1);
    EXPECT_DOUBLE_EQ(Pending().at(7), 5 * 3600);
}

}  // namespace
}  // namespace airport
