#pragma once
// One record of the player-history log: its kind, text, the game time it was made at, a date in
// Unix seconds (the history window drops the line once game time reaches it) and a warning flag.
#include <cstdint>
#include <string>

#include "game/data/history/HistoryRecordId.h"
#include "game/data/history/UIHistoryFilterButton.h"

namespace airport {

class HistoryRecordRow;

// The conversions from and to the save row (the constructor from a row, Restore, Save) are
// defined with the row, in save/rows/HistoryRecordSaving.cpp: the save tier and above call them.
class HistoryRecord {
public:
    HistoryRecord() = default;
    // A record restored from its save row.
    explicit HistoryRecord(const HistoryRecordRow& row);
    // A record with those values, made at the current game time.
    HistoryRecord(HistoryRecordId id, std::string description, int64_t expirationDate, bool isWarning);

    std::string Description;
    int64_t ExpirationDate = 0;
    int64_t GameDate = 0;
    bool IsWarning = false;
    HistoryRecordId RecordId = HistoryRecordId::BuildableDelivered;

    UIHistoryFilterButton::HistoryFilterType AssociatedHistoryFilterType() const;

    // Copies kind (its name, read without regard to case), texts, dates and flag from the row.
    void Restore(const HistoryRecordRow& row);
    HistoryRecordRow Save() const;
    // "History record {<kind>} : <description> (expires on <UTC date>)".
    std::string ToString() const;
};

}  // namespace airport
