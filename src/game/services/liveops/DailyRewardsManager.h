#pragma once
// The daily rewards: once per calendar day (the first start of the game that day, and at least
// MinimumRealLifeHoursInterval real hours after the last grant) the next reward of three tracks is
// granted in one go: welcome (until it runs out), the month's list (not in December, which has its
// calendar) and the consecutive-day streak (restarted after a missed day). The grant is an entry of
// the post-information queue at the daily-reward priority; the popup then shows it (Started).
// Once per save one of the December calendar's setups is drawn (the engine's own random integer,
// not the simulation's shared generator) and the calendar's opened days are restored.
//
// Times are real device time: grants are saved as UTC Unix seconds; "now" is taken once at Init
// and does not advance during the run (IncrementIrlTimestamp moves it, for the debug tools). As
// designed, the daily gate compares the day of the month alone (the 5th of March and the 5th of
// April are the same day), the monthly count resets on the month number without the year, and the
// streak gap counts from the last grant's UTC date read as a local date.
//
// The save's "daily_rewards" and "christmas_calendar" rows are reached through DailyRewardsPorts
// (filled in by the save, UserSaveManager.cpp; the homepage's condition and event log by the scene).
// Without a configuration nothing is registered; an empty track is skipped; without a usable
// December setup the calendar is hidden (ChristmasCalendarSetup() null). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class DailyRewardsInfo;
class DailyRewardsReward;
class PostInformationEntry;
class PostInformationState;
struct ChristmasCalendarInfo;

struct DailyRewardsPorts {
    // The "daily_rewards" row's columns, read and written.
    std::function<int64_t()> lastRewardTime;
    std::function<void(int64_t)> setLastRewardTime;
    std::function<int32_t()> welcomeRewardsObtained;
    std::function<void(int32_t)> setWelcomeRewardsObtained;
    std::function<int32_t()> monthlyRewardsObtained;
    std::function<void(int32_t)> setMonthlyRewardsObtained;
    std::function<int32_t()> currentRewardsStreak;
    std::function<void(int32_t)> setCurrentStreak;
    std::function<int32_t()> christmasCalendarSetup;  // -1: not chosen yet
    std::function<void(int32_t)> setChristmasCalendarSetup;
    // "christmas_calendar" rebuilt with the days 1..count, none opened; its rows (day, opened).
    std::function<void(int32_t count)> initializeChristmasRewards;
    std::function<std::vector<std::pair<int32_t, bool>>()> christmasCalendarRows;
    // A line of the game's event log.
    std::function<void(const std::string&)> eventLog;
    // Adds to the entry's state the condition that the homepage is on top of the screen stack
    // (the scene's PostInformationStateFactory::ReadyWhenHomepageOnTop; unset: not asked).
    std::function<void(PostInformationState&)> readyWhenHomepageOnTop;

    static DailyRewardsPorts& Get();
};

class DailyRewardsManager {
public:
    static constexpr const char* kWelcomeEvent = "welcome_rewards_progression";
    static constexpr const char* kMonthlyEvent = "monthly_rewards_progression";
    static constexpr const char* kConsecutiveEvent = "consecutive_rewards_progression";
    static constexpr const char* kMonthlyExhausted = "Cannot give monthly reward! Currently obtained: ";

    static void SetConfig(DailyRewardsInfo* config);
    // The configuration set last, else the pack's; null when neither has one.
    static DailyRewardsInfo* Config();

    // Starts the daily rewards after the save has loaded: the December setup (drawn once per
    // save), today's local date, the calendar's opened days, "now", the entry, the minute check.
    static void Init();

    static const rx::ReactiveProperty<std::pair<bool, bool>>& Started();
    // Started = (true, manually), then the running stream emits true.
    static void StartRunning(bool manually);
    // Started = (false, false), then the running stream emits false (the popup calls it when done).
    static void StopRunning();

    static bool RewardIsReady();
    static void CheckRewards();
    static void RegisterEvent();
    static PostInformationEntry GetEventNotification();
    static rx::Observable<bool> DailyRewardIsRunningObservable();
    static bool DisplayRewardIfNeeded();
    static void GiveAllRewards();
    static void CollectDailyReward(DailyRewardsReward& reward);

    static bool IsChristmasCalendar();
    // The month's list (1..12); without a month, the month of LocalDateTime(); none outside 1..12
    // or without a configuration.
    static const std::vector<std::unique_ptr<DailyRewardsReward>>* GetMonthRewardsList(std::optional<int> month = std::nullopt);
    static const ChristmasCalendarInfo* ChristmasCalendarSetup();
    static const DateTime& LocalDateTime();
    // "Now" of the daily rewards (UTC Unix seconds): taken at Init (or at the first read before it).
    static int64_t CurrentIrlTimestamp();
    static void IncrementIrlTimestamp(int32_t days);
    static bool IsQueued();

    // The draw of the December setup from this seed from now on (tests); else a fresh generator.
    static void SeedSetupDraw(int32_t seed);
};

}  // namespace airport
