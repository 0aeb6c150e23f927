/*
 * Merges incoming history into the held records by value, swaps in the completed funnels, then
 * logs a text dump built from the financial operations alone.
 */
#include "game/save/usersave/UserSave.h"

#include <algorithm>

#include "engine/Debug.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

// Records match only if all five fields agree, so one RecordId with a changed Description counts
// as a new record.
bool SameRecord(const HistoryRecord& a, const HistoryRecord& b) {
    return a.RecordId == b.RecordId && a.Description == b.Description && a.GameDate == b.GameDate && a.ExpirationDate == b.ExpirationDate &&
           a.IsWarning == b.IsWarning;
}

}  // namespace

void UserSave::UpdateData(const std::vector<HistoryRecord>& historyRecords, const std::vector<std::string>& completedFunnelIds) {
    for (const HistoryRecord& record : historyRecords) {
        // Searches the list as it grows, so a repeat within the same input is dropped too: A, B, A
        // adds A and B.
        const bool held = std::any_of(_historyRecords.begin(), _historyRecords.end(), [&](const HistoryRecord& kept) { return SameRecord(kept, record); });
        if (!held) _historyRecords.push_back(record);
    }
    // Unlike the history, nothing is merged here: an empty input clears the list.
    _completedFunnelsList = completedFunnelIds;
    engine::Debug::Log("User save updated \n" + ToString());
}

std::string UserSave::ToString() const {
    std::string text = "\n\nFinancial operations size: " + std::to_string(_financialOperations.size()) + "\n";
    for (const FinancialOperation& operation : _financialOperations)
        text += "\t" + std::string(Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Name(operation.Id())) + " " +
                std::to_string(operation.Value()) + " at " + std::to_string(operation.Date()) + "\n";
    return text + "\n";
}

}  // namespace airport
