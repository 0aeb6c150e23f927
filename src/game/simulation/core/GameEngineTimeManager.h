#pragma once
// Advances the game date every frame by frame duration x game speed, tells the day and hour
// listeners when the day (86400 s) or hour changes, runs the daily processing once per game day
// (on the first date of the day that reads 23:59), and sets the date on restore, catch-up and
// time skip. It stands still while the offline replay runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "game/data/core/GameReadyComponent.h"
#include "rx/CompositeDisposable.h"
#include "game/simulation/core/GameDate.h"

namespace airport {

class DatabaseUserSave;
class DateInfo;

class GameEngineTimeManager : public GameReadyComponent {
public:
    // A listener is a shared callback: the same handle removes it again.
    using Listener = std::shared_ptr<const std::function<void()>>;
    static Listener MakeListener(std::function<void()> callback) {
        return std::make_shared<const std::function<void()>>(std::move(callback));
    }

    // The designer's start date; set before the component is created (else the pack's DateInfo).
    void SetGameStartDate(const DateInfo* dateInfo) { _gameStartDate = dateInfo; }

    GameDate& GetGameDate() { return *gameDate_; }
    const GameDate& GetGameDate() const { return *gameDate_; }
    bool SkippingTime() const { return skippingTime_; }
    void SetSkippingTime(bool skipping) { skippingTime_ = skipping; }

    void InitGameDate(int64_t timestamp);
    void RestoreDateFromSave(DatabaseUserSave& userSave);
    void RestoreDateFromSave(int64_t gameSavedDate);

    // Appended (a listener added twice is called twice); Remove takes out the first occurrence.
    void AddDayChangedListener(const Listener& listener);
    void RemoveDayChangedListener(const Listener& listener);
    void AddHourChangedListener(const Listener& listener);
    void RemoveHourChangedListener(const Listener& listener);

    // When the live game at its default speed reaches gameDate, in real time (UTC or local).
    DateTime GetIrlDateTime(DateTime gameDate, DateTimeKind kind) const;

    // Catches the date up with the real time spent away, capped by the level's duration limit and
    // by maxGameDate when given; makes the replay's new result; returns the elapsed real seconds
    // (60 after a negative elapsed time, which is reported).
    int64_t CatchUpGameDate(DatabaseUserSave& userSave, std::optional<int64_t> maxGameDate);
    int64_t CatchUpGameDate(int64_t gameSavedDate, int64_t irlSavedDate, std::optional<int64_t> maxGameDate);
    // The date becomes the saved date + secondsToSkip; the replay gets a new result.
    void SkipTime(DatabaseUserSave& userSave, int64_t secondsToSkip);
    void SkipTime(int64_t gameSavedDate, int64_t secondsToSkip);

    // One frame's step of the date, without the listener checks (whether or not a replay runs).
    void TimeUpdate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGameReady() override;
    void OnDestroy() override;

private:
    void CheckDayAndHour();

    const DateInfo* _gameStartDate = nullptr;
    std::unique_ptr<GameDate> gameDate_;
    bool skippingTime_ = false;
    std::vector<Listener> _dayChangedListeners;
    std::vector<Listener> _hourChangedListeners;
    int64_t _currentDay = 0;
    int64_t _currentHour = 0;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
