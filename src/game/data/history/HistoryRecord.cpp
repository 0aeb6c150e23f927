/*
 * Builds a history record stamped with the current game time, and derives its filter and log text
 * from its kind when asked.
 */
#include "game/data/history/HistoryRecord.h"

#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/Utils.h"
#include "game/data/history/HistoryEvent.h"

namespace airport {

using RecordNames = Tinkerholt::Extensions::EnumNames<HistoryRecordId>;

// The default constructor leaves GameDate at 0; only this one reads the game clock.
HistoryRecord::HistoryRecord(HistoryRecordId id, std::string description, int64_t expirationDate, bool isWarning)
    : Description(std::move(description)),
      ExpirationDate(expirationDate),
      GameDate(CurrentGameTime::Now()),
      IsWarning(isWarning),
      RecordId(id) {}

// Lets the std::out_of_range of RecordIdToFilterType through for a kind without a filter.
UIHistoryFilterButton::HistoryFilterType HistoryRecord::AssociatedHistoryFilterType() const {
    return HistoryEvent::RecordIdToFilterType(RecordId);
}

std::string HistoryRecord::ToString() const {
    return "History record {" + RecordNames::Name(RecordId) + "} : " + Description + " (expires on " +
           Utils::ToDateTime(ExpirationDate, DateTimeKind::Utc).ToString() + ")";
}

}  // namespace airport
