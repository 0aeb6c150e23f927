/*
 * Maps a day number and its opened flag to two columns.
 */
#pragma once
// One day of the December calendar, table "christmas_calendar".
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class ChristmasCalendarRewardRow : public DatabaseRow {
public:
    ChristmasCalendarRewardRow() = default;
    // That day, not opened.
    explicit ChristmasCalendarRewardRow(int32_t day) : _day(day) {}

    int32_t Day() const { return _day; }
    // No method here sets the flag: a row built from a day reports false, and true can only arrive
    // through the column mapping.
    bool Opened() const { return _opened; }

    static void DescribeColumns(Ledgerwick::RowMap<ChristmasCalendarRewardRow>& map) {
        map.Field("_day", &ChristmasCalendarRewardRow::_day).Rename("day");
        map.Field("_opened", &ChristmasCalendarRewardRow::_opened).Rename("opened");
    }

private:
    // Stored as given, with no range check.
    int32_t _day = 0;
    bool _opened = false;
};

}  // namespace airport
