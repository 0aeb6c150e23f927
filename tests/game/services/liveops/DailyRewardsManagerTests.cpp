// The daily rewards on a manual clock and a fixed zone, over a save of fakes: readiness, the
// grant of the three tracks with their resets, the analytics payloads, December, the ends of the
// tracks and the December setup drawn once per save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/analytics/AnalyticsService.h"
#include "rx/Observable.h"

namespace airport {
namespace {

using nlohmann::json;

// Writes one reward entry in the config's JSON form; the amount later identifies the entry in
// granted_.
json Xp(int amount) { return {{"rewardType", "Experience"}, {"experienceReward", {{"amount", amount}}}}; }

json Track(std::initializer_list<int> amounts) {
    json list = json::array();
    for (int amount : amounts) list.push_back(Xp(amount));
    return list;
}

// Holds in plain fields what the manager reads and writes through its ports. A last time of 0 is
// the Unix epoch, so a new save looks as if its last grant was in 1970, and a setup of -1 is no
// valid index, so the first December start draws one.
struct FakeSave {
    int64_t last = 0;
    int32_t welcome = 0, monthly = 0, streak = 0, setup = -1;
    std::vector<std::pair<int32_t, bool>> calendar;
    int calendarRebuilds = 0;
};

// Connects the manager to a fake save, a config built in memory and a list of granted amounts. The
// ports, hooks and zone are global state, so SetUp installs them for each test and TearDown takes
// them away again.
class DailyRewards : public ::testing::Test {
protected:
    void SetUp() override {
        // The zone is fixed because day arithmetic depends on it; otherwise the results would vary
        // with the machine running the tests.
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan::Zero);
        json config = {{"id", "daily"},
                       {"minimumRealLifeHoursInterval", 20},
                       {"welcomeRewards", Track({1, 2})},
                       {"streakRewards", Track({10, 20})},
                       {"christmasCalendarSetups", json::array({json{{"rewards", {2, 0, 1}}}, json{{"rewards", {0, 1, 2}}}})}};
        const char* months[] = {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november", "december"};
        // Amounts encode month and position, so a grant shows its origin: March (m = 2) gets 301,
        // 302 and 303. Together with 1 and 2 for welcome and 10 and 20 for the streak, no two
        // entries share an amount.
        for (int m = 0; m < 12; ++m) config[std::string(months[m]) + "Rewards"] = Track({100 * (m + 1) + 1, 100 * (m + 1) + 2, 100 * (m + 1) + 3});
        info_ = std::make_unique<DailyRewardsInfo>();
        info_->FromJson(config);
        DailyRewardsManager::SetConfig(info_.get());
        RewardGrants::Hooks().grantExperience = [this](int64_t amount) { granted_.push_back(amount); };
        GameInitializationStatus::FirebaseInitialized().Raise();
        DailyRewardsPorts& ports = DailyRewardsPorts::Get();
        // The ports read save_ at the moment of the call, so a test may edit the save between two
        // starts and the manager sees the change.
        ports.lastRewardTime = [this] { return save_.last; };
        ports.setLastRewardTime = [this](int64_t v) { save_.last = v; };
        ports.welcomeRewardsObtained = [this] { return save_.welcome; };
        ports.setWelcomeRewardsObtained = [this](int32_t v) { save_.welcome = v; };
        ports.monthlyRewardsObtained = [this] { return save_.monthly; };
        ports.setMonthlyRewardsObtained = [this](int32_t v) { save_.monthly = v; };
        ports.currentRewardsStreak = [this] { return save_.streak; };
        ports.setCurrentStreak = [this](int32_t v) { save_.streak = v; };
        ports.christmasCalendarSetup = [this] { return save_.setup; };
        ports.setChristmasCalendarSetup = [this](int32_t v) { save_.setup = v; };
        // Days are numbered from 1 and start unopened. The counter lets a test tell a calendar
        // that was kept from one that was built again with equal rows.
        ports.initializeChristmasRewards = [this](int32_t count) {
            ++save_.calendarRebuilds;
            save_.calendar.clear();
            for (int32_t day = 1; day <= count; ++day) save_.calendar.emplace_back(day, false);
        };
        ports.christmasCalendarRows = [this] { return save_.calendar; };
        ports.eventLog = [this](const std::string& line) { log_.push_back(line); };
    }
    void TearDown() override {
        DailyRewardsPorts::Get() = {};
        RewardGrants::Hooks().grantExperience = nullptr;
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan::Zero);
    }
    // A start of the game at this UTC time: Init, then the entry run as the scheduler would.
    bool StartAt(const DateTime& utc) {
        engine::Clock::SetManual(utc);
        DailyRewardsManager::Init();
        // Readiness is read before subscribing, because a grant writes the last reward time and
        // would turn the answer to not ready.
        const bool ready = DailyRewardsManager::GetEventNotification().GetState() == PostInformationStatus::Ready;
        // The grant's stream stays open until the popup is done; a refusal gives false at once.
        bool answeredAtOnce = false;
        DailyRewardsManager::DailyRewardIsRunningObservable().Take(1).Subscribe([&answeredAtOnce](bool) { answeredAtOnce = true; });
        // This must be taken before StopRunning(), which ends the open stream and may run the
        // callback; the flag would then no longer tell a grant from a refusal.
        const bool granted = !answeredAtOnce;
        if (granted) DailyRewardsManager::StopRunning();
        EXPECT_EQ(ready, granted) << "readiness and grant agree at " << utc.ToString("yyyy-MM-dd HH:mm");
        return granted;
    }
    // Copies the progression events in the order they were logged, so tests can address the three
    // tracks by index.
    static std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> Events() {
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> out;
        for (const auto& event : platform::AnalyticsService::Events())
            if (event.name.find("_rewards_progression") != std::string::npos) out.emplace_back(event.name, event.parameters);
        return out;
    }

    std::unique_ptr<DailyRewardsInfo> info_;
    FakeSave save_;
    std::vector<int64_t> granted_;
    std::vector<std::string> log_;
};

// All dates lie in 2026, so tests vary only month, day and hour.
DateTime Utc(int month, int day, int hour) { return DateTime(2026, month, day, hour, 0, 0, DateTimeKind::Utc); }

TEST_F(DailyRewards, FirstStartGrantsEachTrackAndTheSameDayNothing) {
    ASSERT_TRUE(StartAt(Utc(3, 5, 9)));
    // The grants come in the order welcome, monthly, streak, each with the first entry of its
    // track; 301 is March's first.
    EXPECT_EQ(granted_, (std::vector<int64_t>{1, 301, 10}));
    EXPECT_EQ(save_.last, DateTimeOffset(Utc(3, 5, 9)).ToUnixTimeSeconds());
    EXPECT_EQ(save_.welcome, 1);
    EXPECT_EQ(save_.monthly, 1);
    EXPECT_EQ(save_.streak, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"daily reward granted welcome 1, monthly 1, streak 1"}));
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    // The save had no earlier grant, so the days since the last session are counted from the
    // epoch: the current Unix seconds divided by 86400.
    const int64_t daysAgo = DateTimeOffset(Utc(3, 5, 9)).ToUnixTimeSeconds() / 86400;
    EXPECT_EQ(events[0].first, "welcome_rewards_progression");
    EXPECT_EQ(events[0].second[0], std::make_pair(std::string("welcome_reward_rank"), std::string("1")));
    EXPECT_EQ(events[0].second[1].first, "welcome_reward_collected");
    // A result of 0 from rfind with position 0 means the value starts with "1 "; the rest of the
    // text is left open.
    EXPECT_EQ(events[0].second[1].second.rfind("1 ", 0), 0u);
    EXPECT_EQ(events[1].first, "monthly_rewards_progression");
    ASSERT_GE(events[1].second.size(), 4u);
    EXPECT_EQ(events[1].second[0].first, "last_session_day_ago");
    EXPECT_EQ(events[1].second[0].second, std::to_string(daysAgo));
    EXPECT_EQ(events[1].second[1], std::make_pair(std::string("monthly_reward_rank"), std::string("1")));
    EXPECT_EQ(events[1].second[2].first, "monthly_reward_collected");
    // March has three rewards here, so after the first one two remain.
    EXPECT_EQ(events[1].second[3], std::make_pair(std::string("monthly_rewards_day_remaining"), std::string("2")));
    EXPECT_EQ(events[2].first, "consecutive_rewards_progression");
    EXPECT_EQ(events[2].second[0], std::make_pair(std::string("consecutive_reward_rank"), std::string("1")));

    granted_.clear();
    // Fourteen hours later on the same date, both the day and the 20-hour minimum speak against a
    // grant.
    EXPECT_FALSE(StartAt(Utc(3, 5, 23)));
    EXPECT_TRUE(granted_.empty());
}

TEST_F(DailyRewards, SameDayOfTheNextMonthWaitsThenResetsMonthAndStreak) {
    ASSERT_TRUE(StartAt(Utc(3, 5, 9)));
    ASSERT_TRUE(StartAt(Utc(3, 6, 9)));
    EXPECT_EQ(save_.monthly, 2);
    EXPECT_EQ(save_.streak, 2);
    EXPECT_FALSE(StartAt(Utc(4, 6, 12)));  // the 6th again: the day number alone is compared
    granted_.clear();
    // The refused start changed nothing, so the last grant is still that of March 6. The new month
    // restarts the monthly track at 401, and the gap of 32 days restarts the streak at 10.
    ASSERT_TRUE(StartAt(Utc(4, 7, 12)));
    EXPECT_EQ(save_.monthly, 1);  // April's first
    EXPECT_EQ(save_.streak, 1);
    EXPECT_EQ(granted_, (std::vector<int64_t>{401, 10}));  // welcome ran out after two
}

TEST_F(DailyRewards, MinimumHoursBetweenGrants) {
    ASSERT_TRUE(StartAt(Utc(3, 5, 23)));
    // The date has changed, but 23:00 to 08:00 is too short. The next line waits exactly 20 hours,
    // which shows that the minimum itself is enough.
    EXPECT_FALSE(StartAt(Utc(3, 6, 8)));  // 9 hours
    EXPECT_TRUE(StartAt(Utc(3, 6, 19)));  // 20 hours
}

TEST_F(DailyRewards, StreakGapCountsFromTheLastUtcDateReadAsLocal) {
    struct Case {
        int offsetHours;
        // Day and hour of the second start, in UTC; the first is on the 10th at 15:00 in each
        // case.
        int nextDay, nextHour;
        int32_t streak;
    };
    // The gap runs from midnight of the 10th and not from 15:00. At offset 0 the first row gives
    // 39 hours, one whole day, so the streak grows; the second gives 63 hours, two days, so it
    // restarts at 1.
    const Case cases[] = {
        {0, 11, 15, 2},   // consecutive UTC days
        {0, 12, 15, 1},   // a UTC day missed
        {-5, 12, 3, 2},   // 46 hours from the 10th 05:00 UTC: one day
        {0, 12, 3, 1},    // the same starts at UTC: 51 hours, two days
    };
    for (const Case& c : cases) {
        // Each case needs a new save, or the grant left by the previous one would decide whether
        // the first start is accepted.
        save_ = {};
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan::FromHours(c.offsetHours));
        ASSERT_TRUE(StartAt(Utc(3, 10, 15)));
        ASSERT_TRUE(StartAt(Utc(3, c.nextDay, c.nextHour)));
        EXPECT_EQ(save_.streak, c.streak) << "UTC" << c.offsetHours << " next start on the " << c.nextDay << " at " << c.nextHour;
    }
}

TEST_F(DailyRewards, DecemberGrantsNoMonthlyReward) {
    ASSERT_TRUE(StartAt(Utc(12, 5, 9)));
    // The welcome and streak tracks run as usual, while December's own list, which begins at 1201,
    // is not touched and the monthly count stays at 0.
    EXPECT_EQ(granted_, (std::vector<int64_t>{1, 10}));
    EXPECT_EQ(save_.monthly, 0);
    EXPECT_TRUE(DailyRewardsManager::IsChristmasCalendar());
    for (const auto& event : Events()) EXPECT_NE(event.first, "monthly_rewards_progression");
}

TEST_F(DailyRewards, EndsOfTheTracks) {
    // A grant one day earlier in the same month keeps both the month and the streak from
    // resetting, so the counts below meet the ends of their lists.
    save_.last = DateTimeOffset(Utc(3, 1, 9)).ToUnixTimeSeconds();
    save_.welcome = 2;  // done
    save_.monthly = 3;  // March's list exhausted
    save_.streak = 2;   // at its end
    ASSERT_TRUE(StartAt(Utc(3, 2, 9)));
    EXPECT_EQ(granted_, (std::vector<int64_t>{20}));  // the last streak reward again
    // The three counters behave differently at the end: welcome and streak stay at their list
    // length of 2, while monthly goes on to 4 for a list of three.
    EXPECT_EQ(save_.welcome, 2);
    EXPECT_EQ(save_.monthly, 4);  // counted though nothing was given
    EXPECT_EQ(save_.streak, 2);
    EXPECT_EQ(log_.back(), "daily reward granted welcome 2, monthly 4, streak 2");
}

TEST_F(DailyRewards, DecemberSetupIsDrawnOncePerSaveWithItsOwnGenerator) {
    engine::Random::InitState(42);
    // A snapshot of the shared generator, compared after Init, shows whether the draw consumed any
    // of its numbers.
    const engine::Random::State shared = engine::Random::state();
    DailyRewardsManager::SeedSetupDraw(7);
    engine::Clock::SetManual(Utc(12, 3, 9));
    DailyRewardsManager::Init();
    // The same seed in a separate generator repeats the draw; the bound of 2 is the number of
    // setups in the config.
    EXPECT_EQ(save_.setup, engine::RandomGenerator(7).Range(0, 2));
    EXPECT_EQ(save_.calendarRebuilds, 1);
    // The calendar gets one row for each of December's three rewards.
    EXPECT_EQ(save_.calendar.size(), 3u);
    EXPECT_EQ(engine::Random::state(), shared);  // the simulation's generator is untouched

    // A later start keeps the choice and restores the opened days onto the December rewards.
    const int32_t chosen = save_.setup;
    const auto& december = info_->MonthRewards(12);
    // Entry i of a setup is the zero-based day of December reward i, and calendar rows count from
    // 1. With {2, 0, 1} reward 0 lies on day 3, with {0, 1, 2} on day 1.
    const int32_t dayOfFirst = DailyRewardsManager::ChristmasCalendarSetup()->_rewards[0] + 1;
    for (auto& [day, opened] : save_.calendar) opened = day == dayOfFirst;
    // The save now holds a valid setup, so this Init neither draws nor rebuilds; it only carries
    // the opened row over to the matching reward.
    DailyRewardsManager::Init();
    EXPECT_EQ(save_.setup, chosen);
    EXPECT_EQ(save_.calendarRebuilds, 1);
    EXPECT_TRUE(december[0]->GetReward()->IsCollected().Value());
    EXPECT_FALSE(december[1]->GetReward()->IsCollected().Value());
}

TEST_F(DailyRewards, MissingPiecesAreLoggedAndSkipped) {
    DailyRewardsManager::SetConfig(nullptr);
    // This config has no streak track and no list for March, and its single setup covers one of
    // December's two rewards, so each gap is met by its own check below.
    json bare = {{"id", "bare"}, {"minimumRealLifeHoursInterval", 20}, {"welcomeRewards", Track({1})}, {"decemberRewards", Track({5, 6})},
                 {"christmasCalendarSetups", json::array({json{{"rewards", {1}}}})}};
    auto info = std::make_unique<DailyRewardsInfo>();
    info->FromJson(bare);
    DailyRewardsManager::SetConfig(info.get());
    // The start still counts as granted: a missing track is passed over and does not refuse the
    // whole grant.
    ASSERT_TRUE(StartAt(Utc(3, 5, 9)));
    EXPECT_EQ(granted_, (std::vector<int64_t>{1}));  // no streak track, March empty (logged)
    EXPECT_EQ(DailyRewardsManager::ChristmasCalendarSetup(), nullptr);  // the setup is shorter than December
}

TEST_F(DailyRewards, ManualOpeningGrantsNothingAndDebugIncrementMovesNow) {
    ASSERT_TRUE(StartAt(Utc(3, 5, 9)));
    granted_.clear();
    DailyRewardsManager::StartRunning(true);
    // Opening by hand raises the running state as a grant does, so it has to be closed with
    // StopRunning() before the readiness checks.
    EXPECT_EQ(DailyRewardsManager::Started().Value(), std::make_pair(true, true));
    EXPECT_TRUE(granted_.empty());
    DailyRewardsManager::StopRunning();
    EXPECT_FALSE(DailyRewardsManager::RewardIsReady());
    // The engine clock is not moved. The increment shifts the manager's own idea of now far enough
    // to pass both the change of day and the 20-hour minimum.
    DailyRewardsManager::IncrementIrlTimestamp(1);
    EXPECT_TRUE(DailyRewardsManager::RewardIsReady());
}

TEST_F(DailyRewards, TheEntryAsksTheHomepageConditionFirstThenTheRewardsReadiness) {
    engine::Clock::SetManual(Utc(3, 5, 9));
    DailyRewardsManager::Init();
    bool onTop = false;
    std::vector<std::string> asked;
    // The condition is installed before the entry is requested, so that it is part of the state
    // the entry carries. It reads onTop by reference, which lets the test change the answer later.
    DailyRewardsPorts::Get().readyWhenHomepageOnTop = [&](PostInformationState& state) {
        state.Add([&] {
            asked.push_back("homepage");
            return onTop ? PostInformationStatus::Ready : PostInformationStatus::NotReady;
        });
    };
    const PostInformationEntry entry = DailyRewardsManager::GetEventNotification();
    EXPECT_EQ(entry.Priority, PostInformationPriority::DailyReward);
    // The save has no earlier grant, so the reward itself is ready and only the homepage condition
    // can hold the entry back.
    EXPECT_EQ(entry.GetState(), PostInformationStatus::NotReady) << "a ready reward waits for the homepage";
    onTop = true;
    EXPECT_EQ(entry.GetState(), PostInformationStatus::Ready);
    EXPECT_EQ(asked.size(), 2u) << "the condition is asked at each look, not once at creation";
    // Only the save changes here, to a grant one hour before. The entry made earlier must notice,
    // so the reward's readiness is worked out at each look as well.
    save_.last = DateTimeOffset(Utc(3, 5, 8)).ToUnixTimeSeconds();
    EXPECT_EQ(entry.GetState(), PostInformationStatus::NotReady) << "granted today already; it never expires";
}

}  // namespace
}  // namespace airport
