/*
 * Cuts game time into periods aligned to multiples of their length and reads the ledger operations
 * dated after a period's start from the open save, giving an empty list when none is open.
 */
#include "game/save/finances/FinanceUtils.h"

#include <string>

#include "engine/Debug.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"

namespace airport {

std::vector<FinancialOperation> FinanceUtils::GetFinancialOperations(int64_t timeInterval) {
    // Also keeps a zero interval away from the modulo below, which would divide by zero.
    if (timeInterval <= 0) {
        engine::Debug::LogError("[Finances] No period of " + std::to_string(timeInterval) + " seconds: no operations are read");
        return {};
    }
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) return {};
    const int64_t now = CurrentGameTime::Now();
    int64_t remainder = now % timeInterval;
    // Rounded down for a time before 1970 too, where the remainder is negative.
    if (remainder < 0) remainder += timeInterval;
    return save->SelectFinancialOperations(now - remainder);
}

std::vector<FinancialOperation> FinanceUtils::GetPreviousDayFinancialOperations() {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) return {};
    const int64_t now = CurrentGameTime::Now();
    int64_t remainder = now % kDay;
    if (remainder < 0) remainder += kDay;
    const int64_t dayStart = now - remainder;
    std::vector<FinancialOperation> operations = save->SelectFinancialOperations(dayStart - kDay);
    // The select takes only a lower bound, so the current day is cut off here. With dayStart at
    // 172800, an operation at 172800 stays and one at 172801 goes.
    std::erase_if(operations, [dayStart](const FinancialOperation& operation) { return operation.Date() > dayStart; });
    return operations;
}

}  // namespace airport
