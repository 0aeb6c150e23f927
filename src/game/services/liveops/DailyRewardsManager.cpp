/*
 * Grants the daily welcome, monthly and streak rewards and queues the event that shows them. Init
 * chooses and checks the December calendar setup, fixes the session's time and registers the event
 * with PostInformationScheduler; a minute timer registers it again when it is not queued and a
 * reward is ready. When the entry is run, DisplayRewardIfNeeded repeats the checks, resets lapsed
 * counters and calls GiveAllRewards, which ends in StartRunning. Progress is kept behind
 * DailyRewardsPorts, while the session's values share one State that a reset replaces. Init must
 * come before the calendar queries, as it sets the opening date they use.
 */
#include "game/services/liveops/DailyRewardsManager.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/Utils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/CompositeDisposable.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

constexpr const char* kTag = "[DailyRewards] ";
constexpr int64_t kDay = 86400;

struct State {
    DailyRewardsInfo* config = nullptr;
    // Points into the configuration's own list of setups, so that configuration must stay alive
    // while this is set.
    const ChristmasCalendarInfo* setup = nullptr;
    int64_t currentTimestamp = 0;
    bool timestampTaken = false;  // Init takes it; a debug tool before Init takes it at its first read
    DateTime openingDateTime;
    rx::ReactiveProperty<bool> isQueued{false};
    rx::Subject<bool> running;
    rx::ReactiveProperty<std::pair<bool, bool>> started{std::make_pair(false, false)};
    rx::Disposable minuteCheck;
    std::optional<int32_t> seed;
};

// The state sits behind a pointer so that a reset can swap in a fresh one. References taken from
// S() do not survive that swap.
std::unique_ptr<State>& Held() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}
State& S() { return *Held(); }
const RuntimeReset kReset("services.DailyRewardsManager", [] {
    // The timer is stopped before the swap, so its callback cannot go on to act on the new state.
    Held()->minuteCheck.Dispose();
    Held() = std::make_unique<State>();
});

const DailyRewardsPorts& P() { return DailyRewardsPorts::Get(); }

template <class T>
T Read(const std::function<T()>& read, T fallback) {
    // An unset port yields the fallback, and an unset write port below drops the value, so the
    // manager also runs with ports missing.
    return read ? read() : fallback;
}
template <class T>
void Write(const std::function<void(T)>& write, T value) {
    if (write) write(value);
}

DateTime UtcOf(int64_t seconds) { return Utils::ToDateTime(seconds, DateTimeKind::Utc); }

// "<amount> <full name>" of the entry's reward ("" for an empty one).
std::string Collected(DailyRewardsReward& entry) {
    Reward* reward = entry.GetReward();
    return reward ? std::to_string(reward->Amount()) + " " + reward->FullName() : std::string();
}

void EventLog(const std::string& line) {
    if (P().eventLog) P().eventLog(line);
}

}  // namespace

DailyRewardsPorts& DailyRewardsPorts::Get() {
    static DailyRewardsPorts ports;
    return ports;
}

void DailyRewardsManager::SetConfig(DailyRewardsInfo* config) { S().config = config; }

// A configuration given through SetConfig wins; otherwise the current content pack is asked at
// every call. Null means daily rewards are off, and callers have to check for it.
DailyRewardsInfo* DailyRewardsManager::Config() {
    if (S().config) return S().config;
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<DailyRewardsInfo>() : nullptr;
}

// Has an effect only before the Init that makes the draw; once a setup index is saved, no draw
// takes place.
void DailyRewardsManager::SeedSetupDraw(int32_t seed) { S().seed = seed; }

void DailyRewardsManager::Init() {
    State& s = S();
    DailyRewardsInfo* config = Config();
    if (!config) {
        // Returning here leaves the event unregistered and the minute check unstarted.
        engine::Debug::LogError(std::string(kTag) + "no daily rewards configuration: daily rewards are off this run");
        return;
    }
    const std::vector<ChristmasCalendarInfo>& setups = config->ChristmasCalendarSetups();
    const size_t december = config->MonthRewards(12).size();
    int32_t index = Read<int32_t>(P().christmasCalendarSetup, -1);
    // -1 stands for a setup not drawn yet. The drawn index is saved at once, so later runs find it
    // and keep the same calendar.
    if (index == -1 && !setups.empty()) {
        // Once per save, with a generator of its own: the simulation's shared one stays untouched.
        engine::RandomGenerator generator = s.seed ? engine::RandomGenerator(*s.seed) : engine::RandomGenerator();
        index = generator.Range(0, static_cast<int32_t>(setups.size()));
        Write<int32_t>(P().setChristmasCalendarSetup, index);
        if (P().initializeChristmasRewards) P().initializeChristmasRewards(static_cast<int32_t>(setups[static_cast<size_t>(index)]._rewards.size()));
    }
    // The setup stays null unless the index passes each test below, so a null setup is what marks
    // the calendar as hidden.
    s.setup = nullptr;
    if (setups.empty())
        engine::Debug::LogWarning(std::string(kTag) + "no December calendar setup: the calendar is hidden");
    else if (index < 0 || static_cast<size_t>(index) >= setups.size())
        engine::Debug::LogError(std::string(kTag) + "the saved December setup " + std::to_string(index) + " is not configured: the calendar is hidden");
    else if (setups[static_cast<size_t>(index)]._rewards.size() < december)
        engine::Debug::LogError(std::string(kTag) + "the December setup " + std::to_string(index) + " places fewer rewards than the December list: the calendar is hidden");
    else
        s.setup = &setups[static_cast<size_t>(index)];
    // Local time, taken once: the month shown and the December test stay the same for the session,
    // even past midnight.
    s.openingDateTime = engine::Clock::Now();
    if (s.setup) {
        // Copies the opened state of the calendar doors from the save onto the December rewards.
        const std::vector<std::pair<int32_t, bool>> rows = P().christmasCalendarRows ? P().christmasCalendarRows() : std::vector<std::pair<int32_t, bool>>();
        const auto& rewards = config->MonthRewards(12);
        for (size_t i = 0; i < rewards.size(); ++i) {
            // The setup holds zero-based days while the rows count from 1: a stored 4 is day 5.
            // Indexing by i relies on the size test above, which ensures an entry for each
            // December reward.
            const int32_t day = s.setup->_rewards[i] + 1;
            Reward* reward = rewards[i] ? rewards[i]->GetReward() : nullptr;
            if (!reward) continue;
            for (const auto& [rowDay, opened] : rows)
                if (rowDay == day) {
                    // The first row for the day decides, and a reward without a row keeps its flag
                    // as it is.
                    reward->IsCollected().SetValue(opened);
                    break;
                }
        }
    }
    // Replaces any time taken earlier, including days added by IncrementIrlTimestamp before Init.
    s.currentTimestamp = Utils::ToLong(engine::Clock::UtcNow());
    s.timestampTaken = true;
    // Registered without asking whether a reward is ready; the entry's own state answers that
    // later.
    RegisterEvent();
    // Every minute of real time and at every change of the queued flag, from the first minute on.
    s.minuteCheck.Dispose();
    s.minuteCheck = rx::CombineLatest(rx::Interval(TimeSpan::FromMinutes(1), rx::Scheduler::MainThreadRealTime()), rx::Observable<bool>(s.isQueued))
                        .Subscribe([](const std::tuple<int64_t, bool>& tick) {
                            // While the event is queued the check does nothing, which keeps the
                            // timer from registering it a second time.
                            if (!std::get<1>(tick)) CheckRewards();
                        });
}

const rx::ReactiveProperty<std::pair<bool, bool>>& DailyRewardsManager::Started() { return S().started; }

// The started property is set before the subject fires, so a subscriber to running already finds
// the new value there. Its second half tells a manual start from a granted one.
void DailyRewardsManager::StartRunning(bool manually) {
    S().started.SetValue(std::make_pair(true, manually));
    S().running.OnNext(true);
}

void DailyRewardsManager::StopRunning() {
    S().started.SetValue(std::make_pair(false, false));
    S().running.OnNext(false);
}

bool DailyRewardsManager::RewardIsReady() {
    const DailyRewardsInfo* config = Config();
    if (!config) return false;
    const int64_t last = Read<int64_t>(P().lastRewardTime, 0);
    const int64_t now = CurrentIrlTimestamp();
    // 0 means that no reward was ever granted, so the first one needs no waiting time.
    if (last == 0) return true;
    if (UtcOf(last).Day() == UtcOf(now).Day()) return false;
    // The configured hours must also have passed. With an interval of 8, a grant at 22:00 is not
    // ready at 03:00, as 18000 seconds are fewer than 28800.
    return now - last >= static_cast<int64_t>(config->MinimumRealLifeHoursInterval()) * 3600;
}

void DailyRewardsManager::CheckRewards() {
    if (RewardIsReady()) RegisterEvent();
}

// The flag stays up until DailyRewardIsRunningObservable starts and lowers it, holding back the
// minute check meanwhile.
void DailyRewardsManager::RegisterEvent() {
    S().isQueued.SetValue(true);
    PostInformationScheduler::Instance().Register(GetEventNotification());
}

PostInformationEntry DailyRewardsManager::GetEventNotification() {
    // Ready while the homepage is on top and the reward is ready; it never expires.
    PostInformationState state;
    // The port adds its own homepage condition to the state; when unset, only the reward's
    // readiness counts.
    if (const auto& onTop = P().readyWhenHomepageOnTop) onTop(state);
    state.Add([] { return RewardIsReady() ? PostInformationStatus::Ready : PostInformationStatus::NotReady; });
    // The call is wrapped in a function because it grants rewards: they must be given when the
    // entry is run, not when it is built.
    return PostInformationEntry([] { return DailyRewardIsRunningObservable(); }, PostInformationPriority::DailyReward, std::move(state),
                                "DailyRewardsManager.DailyRewardIsRunningObservable");
}

// Has side effects despite its name: it lowers the queued flag and may grant the day's rewards. On
// a grant, StartRunning has already sent its true before the caller receives the subject. With
// nothing to show, a single false is returned.
rx::Observable<bool> DailyRewardsManager::DailyRewardIsRunningObservable() {
    S().isQueued.SetValue(false);
    if (DisplayRewardIfNeeded()) return S().running;
    return rx::Return(false);
}

// Checks again at the moment of display, since the event may have been registered long before or
// without a check. The resets must precede GiveAllRewards, which reads the counters anew.
bool DailyRewardsManager::DisplayRewardIfNeeded() {
    const DailyRewardsInfo* config = Config();
    if (!config) return false;
    const int64_t last = Read<int64_t>(P().lastRewardTime, 0);
    const int64_t now = CurrentIrlTimestamp();
    if (last != 0) {
        const DateTime lastUtc = UtcOf(last);
        const DateTime nowUtc = UtcOf(now);
        if (lastUtc.Day() == nowUtc.Day()) return false;
        if (now - last < static_cast<int64_t>(config->MinimumRealLifeHoursInterval()) * 3600) return false;
        // From 0, the grant that follows gives the first reward of the monthly list.
        if (nowUtc.Month() != lastUtc.Month()) Write<int32_t>(P().setMonthlyRewardsObtained, 0);
        // The last grant's UTC date read as a local date of the device.
        const int64_t lastDayAsLocal = Utils::ToLong(lastUtc.Date()) - TimeZoneInfo::LocalUtcOffset().Ticks() / TimeSpan::TicksPerSecond;
        // The streak survives until local midnight ends the day after the last grant. For a grant
        // on 10 May UTC and an offset of +2 hours, counting starts at 9 May 22:00 UTC; 11 May
        // 21:00 is 47 hours later, which divides to 1 and keeps it, while 22:00 gives 2 and resets
        // it.
        if ((now - lastDayAsLocal) / kDay >= 2) Write<int32_t>(P().setCurrentStreak, 0);
    }
    GiveAllRewards();
    return true;
}

// Grants without any check of its own, so calling it directly gives rewards each time. The tracks
// advance independently, and each counter is saved before its reward is collected.
void DailyRewardsManager::GiveAllRewards() {
    DailyRewardsInfo* config = Config();
    if (!config) return;
    const int64_t last = Read<int64_t>(P().lastRewardTime, 0);
    const int64_t now = CurrentIrlTimestamp();

    int32_t welcome = Read<int32_t>(P().welcomeRewardsObtained, 0);
    const auto& welcomeTrack = config->WelcomeRewards();
    // The counter holds the rewards already given: 2 becomes 3 and gives entry 2. Once it equals
    // the track's length, the welcome track is over for good.
    if (welcome >= 0 && static_cast<size_t>(welcome) < welcomeTrack.size()) {
        ++welcome;
        Write<int32_t>(P().setWelcomeRewardsObtained, welcome);
        DailyRewardsReward& reward = *welcomeTrack[static_cast<size_t>(welcome - 1)];
        CollectDailyReward(reward);
        Analytics::LogEvent(kWelcomeEvent, true, false, {{"welcome_reward_rank", welcome}, {"welcome_reward_collected", Collected(reward)}});
    }

    int32_t monthly = Read<int32_t>(P().monthlyRewardsObtained, 0);
    // In a December session the calendar takes the place of the monthly track, whose counter then
    // stays as it is.
    if (!IsChristmasCalendar()) {
        ++monthly;
        Write<int32_t>(P().setMonthlyRewardsObtained, monthly);
        const auto* list = GetMonthRewardsList();
        // The counter has already moved on when this is tested, so past the end of the list it
        // keeps growing and only the error is logged.
        if (list && monthly - 1 >= 0 && static_cast<size_t>(monthly - 1) < list->size()) {
            DailyRewardsReward& reward = *(*list)[static_cast<size_t>(monthly - 1)];
            CollectDailyReward(reward);
            const int64_t daysAgo = (now - last) / kDay;
            Analytics::LogEvent(kMonthlyEvent, true, false,
                                {{"last_session_day_ago", static_cast<float>(daysAgo)},
                                 {"monthly_reward_rank", monthly},
                                 {"monthly_reward_collected", Collected(reward)},
                                 {"monthly_rewards_day_remaining", static_cast<int32_t>(list->size()) - monthly}});
        } else
            engine::Debug::LogError(kMonthlyExhausted + std::to_string(monthly));
    }

    int32_t streak = Read<int32_t>(P().currentRewardsStreak, 0);
    const auto& streakTrack = config->StreakRewards();
    if (streakTrack.empty())
        engine::Debug::LogWarning(std::string(kTag) + "no consecutive-day rewards configured: that track is skipped");
    else {
        if (streak >= 0 && static_cast<size_t>(streak) < streakTrack.size()) {
            ++streak;
            Write<int32_t>(P().setCurrentStreak, streak);
        }
        // At the end of the track the streak stays at its last reward, given again each day.
        const size_t position = static_cast<size_t>(std::max(streak, 1)) - 1;
        DailyRewardsReward& reward = *streakTrack[std::min(position, streakTrack.size() - 1)];
        CollectDailyReward(reward);
        Analytics::LogEvent(kConsecutiveEvent, true, false, {{"consecutive_reward_rank", streak}, {"consecutive_reward_collected", Collected(reward)}});
    }

    // Saves the same session time that the checks used, so RewardIsReady turns false at once and
    // the rewards are not granted again.
    Write<int64_t>(P().setLastRewardTime, now);
    engine::Debug::Log(std::string(kTag) + "granted welcome " + std::to_string(welcome) + ", monthly " + std::to_string(monthly) + ", streak " +
                       std::to_string(streak));
    EventLog("daily reward granted welcome " + std::to_string(welcome) + ", monthly " + std::to_string(monthly) + ", streak " + std::to_string(streak));
    // Comes last, so that whoever reacts to the start finds counters, rewards and grant time
    // already written.
    StartRunning(false);
}

void DailyRewardsManager::CollectDailyReward(DailyRewardsReward& reward) { reward.Collect(); }

bool DailyRewardsManager::IsChristmasCalendar() { return S().openingDateTime.Month() == 12; }

// Without a month, the one of the opening date is used. Null means no configuration or a month
// outside 1 to 12; otherwise the list still belongs to the configuration.
const std::vector<std::unique_ptr<DailyRewardsReward>>* DailyRewardsManager::GetMonthRewardsList(std::optional<int> month) {
    const DailyRewardsInfo* config = Config();
    const int value = month.value_or(S().openingDateTime.Month());
    if (!config || value < 1 || value > 12) return nullptr;
    return &config->MonthRewards(value);
}

const ChristmasCalendarInfo* DailyRewardsManager::ChristmasCalendarSetup() { return S().setup; }
const DateTime& DailyRewardsManager::LocalDateTime() { return S().openingDateTime; }
// Gives the session's fixed time, not a running clock: after the first reading, only Init and
// IncrementIrlTimestamp change it.
int64_t DailyRewardsManager::CurrentIrlTimestamp() {
    State& s = S();
    if (!s.timestampTaken) {
        s.currentTimestamp = Utils::ToLong(engine::Clock::UtcNow());
        s.timestampTaken = true;
    }
    return s.currentTimestamp;
}
void DailyRewardsManager::IncrementIrlTimestamp(int32_t days) {
    // Makes sure that a time has been taken; otherwise the first later read would overwrite the
    // added days.
    CurrentIrlTimestamp();
    S().currentTimestamp += static_cast<int64_t>(days) * kDay;
}
bool DailyRewardsManager::IsQueued() { return S().isQueued.Value(); }

}  // namespace airport
