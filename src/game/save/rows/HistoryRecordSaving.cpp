// A history record's conversions from and to its save row: the record is data below the save, so
// the code that knows both lives here with the row.
#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/HistoryRecordRow.h"

namespace airport {

using RecordNames = Tinkerholt::Extensions::EnumNames<HistoryRecordId>;

HistoryRecord::HistoryRecord(const HistoryRecordRow& row) { Restore(row); }

void HistoryRecord::Restore(const HistoryRecordRow& row) {
    // A row of a kind this build does not know keeps the default kind rather than failing the load.
    RecordId = RecordNames::Parse(row.HistoryRecordIdText(), true).value_or(HistoryRecordId::BuildableDelivered);
    Description = row.Description();
    GameDate = row.GameDate();
    ExpirationDate = row.ExpirationDate();
    IsWarning = row.IsWarning();
}

HistoryRecordRow HistoryRecord::Save() const {
    return HistoryRecordRow(*this);
}

}  // namespace airport
