#pragma once
// One record of the player-history log: its kind, text, the game time it was made at, a date in
// Unix seconds (the history window drops the line once game time reaches it) and a warning flag.
#include <cstdint>
#include <string>

#include "game/data/history/HistoryRecordId.h"
#include "game/data/history/UIHistoryFilterButton.h"

namespace airport {

// The conversions from and to the save row are the row's (save/rows/HistoryRecordRow.h).
class HistoryRecord {
public:
    HistoryRecord() = default;
    // A record with those values, made at the current game time.
    HistoryRecord(HistoryRecordId id, std::string description, int64_t expirationDate, bool isWarning);

    std::string Description;
    int64_t ExpirationDate = 0;
    int64_t GameDate = 0;
    bool IsWarning = false;
    HistoryRecordId RecordId = HistoryRecordId::BuildableDelivered;

    UIHistoryFilterButton::HistoryFilterType AssociatedHistoryFilterType() const;

    // "History record {<kind>} : <description> (expires on <UTC date>)".
    std::string ToString() const;
};

}  // namespace airport
