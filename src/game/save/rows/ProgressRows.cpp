/*
 * Implements the parts of the history and fuel order rows that need enum conversion, saturating
 * time arithmetic or the user save. A fuel order keeps its original delivery time and a separate
 * reduction, from which the current delivery time is derived on each call.
 */
#include <limits>

#include "base/SaturatingMath.h"
#include "base/CultureInfo.h"
#include "game/data/core/Utils.h"
#include "game/data/history/HistoryRecord.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/HistoryRecordRow.h"

namespace airport {

HistoryRecordRow::HistoryRecordRow(const HistoryRecord& record)
    : HistoryRecordRow(Tinkerholt::Extensions::EnumNames<airport::HistoryRecordId>::Name(record.RecordId), record.Description,
                       record.GameDate, record.ExpirationDate, record.IsWarning) {}

airport::HistoryRecordId HistoryRecordRow::HistoryRecordId() const {
    return Tinkerholt::Extensions::Strings::ToEnum<airport::HistoryRecordId>(_historyRecordId, true);
}

int64_t FuelOrderRow::DeliveryTime() const { return SaturatingMath::Subtract(_originalDeliveryTime, _timeReduction); }

// Reductions add up and the new total is saved, not the step: with an original time of 1000,
// speed-ups of 60 and 30 store 90 and DeliveryTime gives 910. Without an open save only the row in
// memory changes.
void FuelOrderRow::SpeedUpDelivery(int64_t seconds) {
    _timeReduction = SaturatingMath::Add(_timeReduction, seconds);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateCurrentOrderTimeReduction(_timeReduction);
}

std::string FuelOrderRow::ToString() const {
    return "- Fuel quantity: " + std::to_string(_fuelQuantity) + " | Delivery time: " +
           Utils::ToDateTime(DeliveryTime(), DateTimeKind::Utc).ToString("g", CultureInfo::CurrentCulture());
}

}  // namespace airport
