#pragma once
// The snow season's amount on a day: 0 before the season and after it, growing linearly from 0 on
// the start day to 1 on the full-depth day, 1 until the end. The season's days carry no year: they
// are placed around the day asked (a season may cross the new year).
#include <cstdint>

#include "game/data/core/DayMonthDate.h"

namespace airport {

struct CalendarDay {
    int32_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
};

class WeatherMethods {
public:
    static float ComputeSnowValue(DayMonthDate snowStartDate, DayMonthDate snowMaxDate, DayMonthDate snowEndDate, CalendarDay today);
    // (today - start) / (max - start), clamped to 0..1, in days. A full-depth day not after the
    // start is full from the start.
    static float ComputeSnowWithCorrectDateTimes(CalendarDay snowStartDateTime, CalendarDay snowMaxDateTime, CalendarDay today);
    // Days since 1970-01-01 (proleptic Gregorian).
    static int64_t DaysFromCivil(CalendarDay day);
    // The UTC calendar day of a Unix time.
    static CalendarDay UtcDay(int64_t unixSeconds);
};

}  // namespace airport
