#pragma once
// One entry of the player-history log, table "history".
#include <cstdint>
#include <string>

#include "game/data/history/HistoryRecordId.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class HistoryRecord;

class HistoryRecordRow : public DatabaseRow {
public:
    HistoryRecordRow() = default;
    // From a history record: its kind's member name, description, dates and warning flag.
    explicit HistoryRecordRow(const HistoryRecord& record);
    // The kind's text taken as it is.
    HistoryRecordRow(std::string historyRecordId, std::string description, int64_t gameDate, int64_t expirationDate, bool isWarning)
        : _historyRecordId(std::move(historyRecordId)), _description(std::move(description)), _gameDate(gameDate),
          _expirationDate(expirationDate), _isWarning(isWarning) {}

    // The stored kind parsed without regard to case; std::invalid_argument for a text that names
    // no member.
    airport::HistoryRecordId HistoryRecordId() const;
    const std::string& HistoryRecordIdText() const { return _historyRecordId; }
    const std::string& Description() const { return _description; }
    int64_t GameDate() const { return _gameDate; }
    int64_t ExpirationDate() const { return _expirationDate; }
    bool IsWarning() const { return _isWarning; }
    void CheckStoredValues() const { (void)HistoryRecordId(); }
    // The record restored from the row: kind (its name, read without regard to case; a kind this
    // build does not know gives BuildableDelivered), texts, dates and flag.
    HistoryRecord ToRecord() const;

    static void DescribeColumns(Ledgerwick::RowMap<HistoryRecordRow>& map) {
        map.Field("_historyRecordId", &HistoryRecordRow::_historyRecordId).Rename("record_id");
        map.Field("_description", &HistoryRecordRow::_description).Rename("description");
        map.Field("_gameDate", &HistoryRecordRow::_gameDate).Rename("game_date");
        map.Field("_expirationDate", &HistoryRecordRow::_expirationDate).Rename("expiration_date");
        map.Field("_isWarning", &HistoryRecordRow::_isWarning).Rename("warning");
    }

private:
    std::string _historyRecordId;
    std::string _description;
    int64_t _gameDate = 0;
    int64_t _expirationDate = 0;
    bool _isWarning = false;
};

}  // namespace airport
