/*
 * Carries three 64-bit passenger counters between the game and the save. A row is filled by its
 * constructor or through the mapping in DescribeColumns, and is only read afterwards, since it has
 * no setters.
 */
#pragma once
// The player's passenger totals, the single row of table "pax".
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class PaxRow {
public:
    PaxRow() = default;
    // All three parameters share one type, so swapped arguments still compile; keep the order
    // total, boarded, theoretical boarded.
    PaxRow(int64_t totalPaxCount, int64_t boardedPaxCount, int64_t theoreticalBoardedPaxCount)
        : _totalPaxCount(totalPaxCount), _boardedPaxCount(boardedPaxCount), _theoreticalBoardedPaxCount(theoreticalBoardedPaxCount) {}

    int64_t TotalPaxCount() const { return _totalPaxCount; }
    int64_t BoardedPaxCount() const { return _boardedPaxCount; }
    int64_t TheoreticalBoardedPaxCount() const { return _theoreticalBoardedPaxCount; }

    static void DescribeColumns(Ledgerwick::RowMap<PaxRow>& map) {
        map.Field("_totalPaxCount", &PaxRow::_totalPaxCount).Rename("total_pax");
        map.Field("_boardedPaxCount", &PaxRow::_boardedPaxCount).Rename("boarded_pax");
        map.Field("_theoreticalBoardedPaxCount", &PaxRow::_theoreticalBoardedPaxCount).Rename("theoretical_boarded_pax");
    }

private:
    int64_t _totalPaxCount = 0;
    int64_t _boardedPaxCount = 0;
    int64_t _theoreticalBoardedPaxCount = 0;
};

}  // namespace airport
