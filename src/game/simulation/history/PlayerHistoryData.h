#pragma once
// The player-history log. A record goes one of three roads, decided when it is made:
//   - before the save is loaded: to RecordsToSaveAfterLoading (no warning flag), written to the
//     save by SaveAfterLoadingRecords;
//   - after loading, outside the offline replay: to HistoryRecords and to the save at once;
//   - during the offline replay: to HistoryRecords and to the replay's result, written with its
//     batch at the end.
// Only RecordHistoryItemDebug records; RecordHistoryItem is kept for its callers and does nothing.
// Between HoldSaveWrites and WriteHeldRecords the writes to the save wait, in order, and land in one
// commit: the load's few diagnostic records then cost one sync instead of one commit each.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/HistoryRecordRow.h"

namespace airport {

class DatabaseUserSave;

class PlayerHistoryData {
public:
    static std::vector<HistoryRecord>& RecordsToSaveAfterLoading();
    static std::vector<HistoryRecord>& HistoryRecords();

    static void RecordHistoryItem(HistoryRecordId id, const std::string& description, int64_t expiration, bool isWarning);
    // The expiration argument is not used: the record keeps the real date it was made at.
    static void RecordHistoryItemDebug(HistoryRecordId id, const std::string& description, int64_t expiration = 0,
                                       bool isWarning = false);
    // Writes the waiting records to the save and empties their list.
    static void SaveAfterLoadingRecords();
    // From now on the records bound for the save (SaveAfterLoadingRecords' and each new one) wait.
    static void HoldSaveWrites();
    // Writes the waiting records in one batch, in the order they were made, and ends the hold;
    // nothing when none is held.
    static void WriteHeldRecords();
    static void DeleteRecord(const HistoryRecord& record);
    // One save row per record of HistoryRecords, in order.
    static std::vector<HistoryRecordRow> Save();
    // Appends a record restored from each row.
    static void Restore(const std::vector<HistoryRecordRow>& rows);

    // The one write of a record to the table "history" of the open save (held while
    // HoldSaveWrites is on). With no save open it writes nothing (and says so once in the log);
    // the record stays in the lists.
    static void AddHistoryItemToSave(const HistoryRecord& record);
};

}  // namespace airport
