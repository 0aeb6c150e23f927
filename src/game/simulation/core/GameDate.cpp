/*
 * Holds the game's calendar date and turns it into seconds, minutes of the day and signals. Init
 * sets the date from a timestamp and AddSeconds moves it on. Both go through the reactive Date,
 * which the other methods read, so ObserveGameDateIn reacts to either.
 */
#include "game/simulation/core/GameDate.h"

#include <stdexcept>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/core/Utils.h"
#include "game/data/config/DateInfo.h"

namespace airport {

GameDate::GameDate(const DateInfo* gameStartDate) : gameStartDate_(gameStartDate) {}

void GameDate::Init(int64_t timestamp) {
    Date.SetValue(Utils::ToDateTime(timestamp, DateTimeKind::Utc));
    leftCalendarReported_ = false;
}

void GameDate::AddSeconds(float timePassed) {
    DateTime next;
    try {
        // The sum goes into a local first, so a failing step publishes nothing and subscribers
        // keep the old date.
        next = Date.Value().AddSeconds(static_cast<double>(timePassed));
    } catch (const std::out_of_range&) {
        // Every later frame would fail the same way: said once.
        if (!leftCalendarReported_)
            engine::Debug::LogError("[GameDate] Adding " + NumberFormat::Format(timePassed, "", CultureInfo::InvariantCulture()) + " s to " + Date.Value().ToString() +
                                    " leaves the calendar: the game date stays there");
        leftCalendarReported_ = true;
        return;
    }
    Date.SetValue(next);
}

int64_t GameDate::TotalSeconds() const { return Utils::DateTimeToTimestamp(Date.Value()); }

int64_t GameDate::MinutesOfDay() const { return int64_t{Date.Value().Hour()} * 60 + Date.Value().Minute(); }

// Built on the whole minutes: 14:35:20 gives 14 * 60 + 35 = 875 minutes, then 875 * 60 + 20 =
// 52520.
int64_t GameDate::SecondsOfDay() const { return MinutesOfDay() * 60 + Date.Value().Second(); }

DateTime GameDate::GameStartOriginalDate() const {
    if (!gameStartDate_) return DateTime(1970, 1, 1, 6, 0, 0, DateTimeKind::Utc);
    return DateTime(gameStartDate_->StartYear(), gameStartDate_->StartMonth(), gameStartDate_->StartDay(),
                    gameStartDate_->StartHour(), gameStartDate_->StartMinutes(), 0, DateTimeKind::Utc);
}

int64_t GameDate::TotalSecondsTimestamp() const {
    engine::Debug::Log("Date: " + Date.Value().ToString());
    return Utils::ToLong(Date.Value());
}

rx::Observable<rx::Unit> GameDate::ObserveGameDateIn(TimeSpan timeSpan) const {
    // The target is fixed when this method is called, not when someone subscribes. Setting the
    // date back later lengthens the wait and does not move the target.
    const DateTime target = Date.Value() + timeSpan;
    return Date.Where([target](const DateTime& date) { return date >= target; }).Take(1).AsUnitObservable();
}

}  // namespace airport
