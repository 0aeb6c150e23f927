#pragma once
// The game's calendar date as a reactive UTC value: a new subscriber gets the current date, then
// every date that differs from the previous one. Game time (TotalSeconds) is the date truncated to
// the second, as Unix seconds, with dates in or before 1980 counting as 1980-01-01.
#include <cstdint>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {

class DateInfo;

class GameDate {
public:
    // `gameStartDate` may be null: the start date's own defaults (1970-01-01 06:00) apply.
    explicit GameDate(const DateInfo* gameStartDate);

    // The default date-time (year 1) until Init; UTC from then on.
    rx::ReactiveProperty<DateTime> Date{DateTime()};

    void Init(int64_t timestamp);
    // Adds the seconds rounded to the nearest millisecond, halves away from zero. A step that
    // would leave the calendar (past 9999-12-31) keeps the date where it is; that is logged once,
    // until the date is set anew.
    void AddSeconds(float timePassed);

    int64_t TotalSeconds() const;
    int64_t MinutesOfDay() const;
    int64_t SecondsOfDay() const;
    ::airport::DayOfWeek DayOfWeek() const { return Date.Value().DayOfWeek(); }
    int Year() const { return Date.Value().Year(); }
    DateTime GameStartOriginalDate() const;
    // Logs "Date: <date>" and gives the Unix seconds of the date (no 1980 floor).
    int64_t TotalSecondsTimestamp() const;
    // One signal at the first date at or after now + span (at once when already there), then completion.
    rx::Observable<rx::Unit> ObserveGameDateIn(TimeSpan timeSpan) const;

private:
    const DateInfo* gameStartDate_;
    bool leftCalendarReported_ = false;
};

}  // namespace airport
