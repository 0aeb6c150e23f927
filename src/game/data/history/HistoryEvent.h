#pragma once
// What the history window shows for each kind of record: its text key, its filter and its icon.
#include <optional>
#include <string>

#include "game/data/history/HistoryRecordId.h"
#include "game/data/history/UIHistoryFilterButton.h"

namespace airport {

class HistoryEvent {
public:
    // The key of the kinds up to FinancialReportAvailable; none for the kinds without one (no
    // record of those kinds shows a key, so a missing key is not an error).
    static std::optional<std::string> RecordIdToLocalizationKey(HistoryRecordId historyRecordId);
    // std::out_of_range naming "historyRecordId" for the kinds without a filter
    // (TooFewInspectionCars, InspectionDone) and for undeclared values.
    static UIHistoryFilterButton::HistoryFilterType RecordIdToFilterType(HistoryRecordId historyRecordId);
    // Always the no-icon sprite.
    static std::string RecordIdToSprite(HistoryRecordId historyRecordId);
    static constexpr const char* kNoIconSprite = "Icons/SP_Icon_NoIcon";
};

}  // namespace airport
