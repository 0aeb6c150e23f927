// A history record restored from its save row: the record is data below the save, so the code
// that knows both lives here with the row.
#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/HistoryRecordRow.h"

namespace airport {

using RecordNames = Tinkerholt::Extensions::EnumNames<HistoryRecordId>;

HistoryRecord HistoryRecordRow::ToRecord() const {
    HistoryRecord record;
    // A row of a kind this build does not know keeps the default kind rather than failing the load.
    record.RecordId = RecordNames::Parse(_historyRecordId, true).value_or(airport::HistoryRecordId::BuildableDelivered);
    record.Description = _description;
    record.GameDate = _gameDate;
    record.ExpirationDate = _expirationDate;
    record.IsWarning = _isWarning;
    return record;
}

}  // namespace airport
