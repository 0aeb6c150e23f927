#pragma once
// A small in-memory snapshot of the player's history and completed tutorial funnels, with a text
// dump for the log. The save file does not depend on it.
#include <string>
#include <vector>

#include "game/data/history/HistoryRecord.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport {

class UserSave {
public:
    // Adds the history records not held yet (in order), replaces the completed funnels by these,
    // and logs "User save updated \n" with the dump. The callers hand over the player-history
    // log and the funnel manager's completed ids, which live in tiers above the save.
    void UpdateData(const std::vector<HistoryRecord>& historyRecords, const std::vector<std::string>& completedFunnelIds);
    std::string ToString() const;

    const std::vector<HistoryRecord>& HistoryRecords() const { return _historyRecords; }
    const std::vector<std::string>& CompletedFunnels() const { return _completedFunnelsList; }
    std::vector<FinancialOperation>& FinancialOperations() { return _financialOperations; }

private:
    std::vector<FinancialOperation> _financialOperations;
    std::vector<HistoryRecord> _historyRecords;
    std::vector<std::string> _completedFunnelsList;
};

}  // namespace airport
