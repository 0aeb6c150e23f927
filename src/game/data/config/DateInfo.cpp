/*
 * Reads a new game's starting date and time field by field, then checks the combination.
 */
#include "game/data/config/DateInfo.h"

#include "base/DateTime.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

void DateInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // Required: without it a new game would start decades back and replay them.
    _startYear = reader.Int("startYear");
    // These defaults repeat the member initialisers in the header; change both together.
    _startMonth = reader.Int("startMonth", 1);
    _startDay = reader.Int("startDay", 1);
    _startHour = reader.Int("startHour", 6);
    _startMinutes = reader.Int("startMinutes", 0);
    if (_startYear < 1 || _startYear > 9999) reader.Fail("startYear", "not a year between 1 and 9999");
    if (_startMonth < 1 || _startMonth > 12) reader.Fail("startMonth", "not a month between 1 and 12");
    // Comes after the year and month checks because the month's length depends on both: day 30
    // fails when startMonth is 2.
    if (_startDay < 1 || _startDay > DateTime::DaysInMonth(_startYear, _startMonth))
        reader.Fail("startDay", "not a day of that month");
    if (_startHour < 0 || _startHour > 23) reader.Fail("startHour", "not an hour between 0 and 23");
    if (_startMinutes < 0 || _startMinutes > 59) reader.Fail("startMinutes", "not a minute between 0 and 59");
}

}  // namespace airport
