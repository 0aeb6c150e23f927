/*
 * Creates history records, either new ones stamped with the game's time or ones rebuilt from a
 * save row, and converts them back to rows. Restore and Save are the two directions and must cover
 * the same fields.
 */
#include "foundation/history/HistoryRecord.h"

#include "foundation/Utils.h"
#include "foundation/history/HistoryEvent.h"
#include "simulation/GameEngine.h"

namespace airport {

using RecordNames = Tinkerholt::Extensions::EnumNames<HistoryRecordId>;

HistoryRecord::HistoryRecord(const HistoryRecordRow& row) { Restore(row); }

// The caller supplies the expiration date, but the game date is read from the engine at
// construction.
HistoryRecord::HistoryRecord(HistoryRecordId id, std::string description, int64_t expirationDate, bool isWarning)
    : Description(std::move(description)),
      ExpirationDate(expirationDate),
      GameDate(GameEngine::GetTime()),
      IsWarning(isWarning),
      RecordId(id) {}

// Derived from RecordId on each call, so it stays right after Restore changes the kind.
UIHistoryFilterButton::HistoryFilterType HistoryRecord::AssociatedHistoryFilterType() const {
    return HistoryEvent::RecordIdToFilterType(RecordId);
}

// The kind is matched by name, so renaming an enumerator makes older rows fall back to the
// default.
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

std::string HistoryRecord::ToString() const {
    return "History record {" + RecordNames::Name(RecordId) + "} : " + Description + " (expires on " +
           Utils::ToDateTime(ExpirationDate, DateTimeKind::Utc).ToString() + ")";
}

}  // namespace airport
