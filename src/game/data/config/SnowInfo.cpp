/*
 * Loads the snow season's three dates and the range of the snowfall switch times, refusing days
 * that do not exist.
 */
#include "game/data/config/SnowInfo.h"

#include <string>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

DayMonthDate ReadDay(ConfigReader& reader, const char* key) {
    ConfigReader date = reader.Child(key);
    DayMonthDate day{date.Int("day"), date.Int("month")};
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before the day because it indexes kDays. For 31 April, kDays[3] is 30,
    // so the day is refused.
    if (day.month < 1 || day.month > 12) date.Fail("month", "a month is 1 to 12, got " + std::to_string(day.month));
    // The table's 28 would refuse this day too; the separate test gives the reason.
    if (day.month == 2 && day.day == 29) date.Fail("day", "29 February is missing most years: choose another day");
    if (day.day < 1 || day.day > kDays[day.month - 1])
        date.Fail("day", "month " + std::to_string(day.month) + " has no day " + std::to_string(day.day));
    return day;
}

}  // namespace

void SnowInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The dates are not compared with one another: the default season runs from December to
    // February, across the new year.
    _snowStartDate = ReadDay(reader, "snowStartDate");
    _snowMaxDate = ReadDay(reader, "snowMaxDate");
    _snowEndDate = ReadDay(reader, "snowEndDate");
    _minSnowfallsDuration = reader.Float("minSnowfallsDuration", Bound::NonNegative);
    _maxSnowfallsDuration = reader.Float("maxSnowfallsDuration", Bound::NonNegative);
    if (_maxSnowfallsDuration < _minSnowfallsDuration) reader.Fail("maxSnowfallsDuration", "lies below minSnowfallsDuration");
}

}  // namespace airport
