/*
 * Moves one GameDate in two ways: by a small step each frame, and by outright jumps through Init.
 * Update does nothing during a replay; otherwise it steps the date first and then compares the day
 * and hour numbers with the last ones seen. CatchUpGameDate and SkipTime also hand LightSimulation
 * a new SimulationResult, which a plain restore does not. Awake creates the date and has to run
 * before anything that reads or sets it, since the methods dereference it unchecked.
 */
#include "game/simulation/core/GameEngineTimeManager.h"

#include <algorithm>
#include <string>

#include "base/DateTimeOffset.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DateInfo.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

// Handles compare by pointer, so two listeners made from the same callback are different entries.
// A handle that is not in the list changes nothing.
void RemoveFirst(std::vector<GameEngineTimeManager::Listener>& list, const GameEngineTimeManager::Listener& listener) {
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

void CallAll(const std::vector<GameEngineTimeManager::Listener>& list) {
    // A copy: a listener may add or remove listeners.
    const std::vector<GameEngineTimeManager::Listener> listeners = list;
    // The copy also shares ownership, so a callback that removes itself stays alive while it runs.
    // A listener removed by an earlier one in this round is still called; one added now waits for
    // the next change. Null handles and empty functions are skipped.
    for (const auto& listener : listeners)
        if (listener && *listener) (*listener)();
}

// The speed the catch-up multiplies and divides by: never 0 (the tutorial may have paused the
// game), the default speed in its place.
int64_t CatchUpSpeed() {
    if (GameEngine::Speed() != 0) return GameEngine::Speed();
    return GameEngine::DefaultSpeed() > 0 ? GameEngine::DefaultSpeed() : 1;
}

}  // namespace

void GameEngineTimeManager::Awake() {
    GameReadyComponent::Awake();
    // A start date set earlier wins over the pack's. Without either, GameDate is built from a null
    // pointer.
    if (!_gameStartDate && ContentPack::Current()) _gameStartDate = ContentPack::Current()->Get<DateInfo>();
    gameDate_ = std::make_unique<GameDate>(_gameStartDate);
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger, "Awake on GameEngineTimeManager");
}

void GameEngineTimeManager::Start() {
    // The days and hours a replay jumps over call no listener: it does that work itself.
    subscriptions_.Add(LightSimulation::SimulationIsRunning().Skip(1).Subscribe([this](const bool& running) {
        if (running) return;
        // Taking over the numbers the replay ended on makes the next CheckDayAndHour see no
        // change, so the listeners stay quiet until the live game crosses a boundary.
        _currentDay = gameDate_->TotalSeconds() / kSecondsPerDay;
        _currentHour = gameDate_->TotalSeconds() / kSecondsPerHour;
    }));
}

void GameEngineTimeManager::OnGameReady() {
    // Shared, so that the callback can remember the last day between calls: its own captures are
    // const. 23:59 lasts 60 game seconds and can be announced more than once.
    auto lastDay = std::make_shared<std::optional<DateTime>>();
    subscriptions_.Add(gameDate_->Date.Subscribe([lastDay](const DateTime& date) {
        if (date.Hour() != 23 || date.Minute() != 59) return;
        if (*lastDay && (*lastDay)->Date() == date.Date()) return;
        *lastDay = date;
        // Once a day: a day the save (or a replay) has booked already is not booked again.
        SimulationEngine::BookDailyProcessing(GameEngine::GetTime(), true);
    }));
}

void GameEngineTimeManager::OnDestroy() { subscriptions_.Dispose(); }

void GameEngineTimeManager::Update() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    TimeUpdate();
    CheckDayAndHour();
}

void GameEngineTimeManager::TimeUpdate() {
    // Speed 0 gives a step of 0. At speed 60 a frame of 0.02 s moves the date by 1.2 game seconds.
    const float step = engine::Time::DeltaTime() * static_cast<float>(GameEngine::Speed());
    gameDate_->AddSeconds(step);
}

void GameEngineTimeManager::CheckDayAndHour() {
    // The two checks are independent: an unchanged day does not hold back the hour listeners.
    const int64_t day = gameDate_->TotalSeconds() / kSecondsPerDay;
    // These are running counts, not the day of the month or the hour of the day: 90000 s is day 1
    // and hour 25. A jump over several days calls the listeners once, and so does a jump
    // backwards.
    if (day != _currentDay) {
        _currentDay = day;
        CallAll(_dayChangedListeners);
    }
    // Read again, because a day listener may have moved the date.
    const int64_t hour = gameDate_->TotalSeconds() / kSecondsPerHour;
    if (hour != _currentHour) {
        _currentHour = hour;
        CallAll(_hourChangedListeners);
    }
}

void GameEngineTimeManager::InitGameDate(int64_t timestamp) { gameDate_->Init(timestamp); }

void GameEngineTimeManager::RestoreDateFromSave(DatabaseUserSave& userSave) { RestoreDateFromSave(userSave.GameSavedDate()); }

void GameEngineTimeManager::RestoreDateFromSave(int64_t gameSavedDate) {
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger,
                                              "Init game date from RestoreDateFromSave with timestamp " +
                                                  std::to_string(gameSavedDate));
    gameDate_->Init(gameSavedDate);
}

void GameEngineTimeManager::AddDayChangedListener(const Listener& listener) { _dayChangedListeners.push_back(listener); }
void GameEngineTimeManager::RemoveDayChangedListener(const Listener& listener) { RemoveFirst(_dayChangedListeners, listener); }
void GameEngineTimeManager::AddHourChangedListener(const Listener& listener) { _hourChangedListeners.push_back(listener); }
void GameEngineTimeManager::RemoveHourChangedListener(const Listener& listener) { RemoveFirst(_hourChangedListeners, listener); }

DateTime GameEngineTimeManager::GetIrlDateTime(DateTime gameDate, DateTimeKind kind) const {
    const int defaultSpeed = GameEngine::DefaultSpeed();
    if (defaultSpeed == 0) return DateTime();
    const DateTime now = kind == DateTimeKind::Utc ? engine::Clock::UtcNow() : engine::Clock::Now();
    // A date 3600 game seconds ahead at default speed 60 is 60 real seconds from now; a past game
    // date gives a past real time.
    const double gameSeconds = (gameDate - gameDate_->Date.Value()).TotalSeconds();
    return now.AddSeconds(gameSeconds / defaultSpeed);
}

int64_t GameEngineTimeManager::CatchUpGameDate(DatabaseUserSave& userSave, std::optional<int64_t> maxGameDate) {
    return CatchUpGameDate(userSave.GameSavedDate(), userSave.IrlSavedDate(), maxGameDate);
}

int64_t GameEngineTimeManager::CatchUpGameDate(int64_t gameSavedDate, int64_t irlSavedDate,
                                               std::optional<int64_t> maxGameDate) {
    int64_t elapsed = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() - irlSavedDate;
    if (elapsed < 0) {
        DebugUtils::ReportIssue(
            TimeIssueException(DebugUtils::CreateDebugMessage(TimeIssueException::NegativeCatchUpReason(elapsed))));
        // The replacement also feeds the target below and the returned value.
        elapsed = 60;
    }
    const int64_t speed = CatchUpSpeed();
    const int64_t target = gameSavedDate + elapsed * speed;
    const int64_t cap = gameSavedDate + speed * GameEngine::SimulationDurationLimit();
    int64_t date = std::min(target, cap);
    // Works out as the duration limit minus the elapsed real seconds. With speed 60, limit 3600
    // and 600 s away, cap - target is 180000, which leaves 3000. It turns negative when the player
    // was away longer than the limit.
    const int64_t remaining = (cap - target) / speed;
    auto result = std::make_unique<SimulationResult>(remaining);
    if (maxGameDate && *maxGameDate < date) {
        date = *maxGameDate;
        // Set only when maxGameDate really cuts the date short, and before the result is moved
        // away below.
        result->SimulationStoppedEarly = true;
    }
    LightSimulation::SetSimulationResult(std::move(result));
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger,
                                              "Init game date from CatchUpGameDate with timestamp " + std::to_string(date));
    gameDate_->Init(date);
    return elapsed;
}

void GameEngineTimeManager::SkipTime(DatabaseUserSave& userSave, int64_t secondsToSkip) {
    SkipTime(userSave.GameSavedDate(), secondsToSkip);
}

void GameEngineTimeManager::SkipTime(int64_t gameSavedDate, int64_t secondsToSkip) {
    const int64_t date = gameSavedDate + secondsToSkip;
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger,
                                              "Init game date from SkipTime with timestamp " + std::to_string(date));
    gameDate_->Init(date);
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
}

}  // namespace airport
