/*
 * Works out the snow amount by turning calendar days into day numbers and interpolating between
 * them. ComputeSnowValue gives the season's days the right years, returns 0 outside the season,
 * and leaves the ramp to ComputeSnowWithCorrectDateTimes. DaysFromCivil and UtcDay are inverse
 * conversions in pure integer arithmetic.
 */
#include "game/data/core/WeatherMethods.h"

#include <algorithm>

namespace airport {

int64_t WeatherMethods::DaysFromCivil(CalendarDay d) {
    // Years are counted from March, so a leap day is the last day of its year and shifts no month
    // start.
    const int64_t y = static_cast<int64_t>(d.year) - (d.month <= 2 ? 1 : 0);
    // Subtracting 399 turns truncation into rounding down for negative years: y = -1 gives era -1
    // and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (d.month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970, era is 4, yoe 369 and doy 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

CalendarDay WeatherMethods::UtcDay(int64_t unixSeconds) {
    // Rounds down before the epoch too: -1 second gives day -1, not day 0.
    int64_t z = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Removes the leap days before dividing. On an era's last day, 146096, this gives 145999 / 365
    // = 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int32_t day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    const int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int32_t>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

float WeatherMethods::ComputeSnowWithCorrectDateTimes(CalendarDay start, CalendarDay max, CalendarDay today) {
    const int64_t from = DaysFromCivil(start);
    const int64_t full = DaysFromCivil(max);
    const int64_t now = DaysFromCivil(today);
    // A full depth on or before the start would divide by zero or a negative span.
    if (full <= from) return now >= from ? 1.0f : 0.0f;
    // The clamp also covers a day before the start, where the quotient is negative.
    return std::clamp(static_cast<float>(now - from) / static_cast<float>(full - from), 0.0f, 1.0f);
}

float WeatherMethods::ComputeSnowValue(DayMonthDate startDay, DayMonthDate maxDay, DayMonthDate endDay, CalendarDay today) {
    const int32_t y = today.year;
    const auto at = [](int32_t year, DayMonthDate d) { return CalendarDay{year, d.month, d.day}; };
    const auto after = [](CalendarDay a, CalendarDay b) { return DaysFromCivil(a) > DaysFromCivil(b); };
    CalendarDay start, max, end;
    if (maxDay.month < startDay.month) {
        // Crosses the new year; full depth after it.
        if (today.month < startDay.month) {
            // With a start of 1 December, full depth on 10 January and today 5 January, the start
            // falls in last year: 35 of 40 days gives 0.875.
            start = at(y - 1, startDay), end = at(y, endDay), max = at(y, maxDay);
            if (after(today, end)) return 0.0f;
        } else {
            // No end check is needed, as the end lies in the next year; a day before the start is
            // clamped to 0.
            start = at(y, startDay), end = at(y + 1, endDay), max = at(y + 1, maxDay);
        }
    } else if (endDay.month < startDay.month) {
        // Crosses the new year; full depth before it.
        if (today.month < startDay.month) {
            start = at(y - 1, startDay), end = at(y, endDay), max = at(y - 1, maxDay);
            if (after(today, end)) return 0.0f;
        } else {
            start = at(y, startDay), end = at(y + 1, endDay), max = at(y, maxDay);
        }
    } else {
        start = at(y, startDay), end = at(y, endDay), max = at(y, maxDay);
        if (after(start, today) || after(today, end)) return 0.0f;
    }
    return ComputeSnowWithCorrectDateTimes(start, max, today);
}

}  // namespace airport
