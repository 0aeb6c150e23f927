#pragma once
// The ledger's operations of the current period (day, week or 28-day month of game time), read
// back from the save: what the daily-income record, the daily-income mission and the daily
// analytics count.
#include <cstdint>
#include <vector>

#include "game/services/progression/FinancialOperation.h"

namespace airport {

class FinanceUtils {
public:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kWeek = 7 * kDay;
    static constexpr int64_t kMonth = 28 * kDay;

    static std::vector<FinancialOperation> GetDailyFinancialOperations() { return GetFinancialOperations(kDay); }
    static std::vector<FinancialOperation> GetWeeklyFinancialOperations() { return GetFinancialOperations(kWeek); }
    static std::vector<FinancialOperation> GetMonthlyFinancialOperations() { return GetFinancialOperations(kMonth); }
    // The operations dated strictly after the current game time rounded down to a multiple of the
    // interval, in the order the save holds them; none without an open save. An interval that is
    // not positive has no periods: an error is logged and nothing is read.
    static std::vector<FinancialOperation> GetFinancialOperations(int64_t timeInterval);
    // The operations of the game day before the current one (dated after its start, up to the
    // current day's start), as the save's daily income counts them when the day changes.
    static std::vector<FinancialOperation> GetPreviousDayFinancialOperations();
};

}  // namespace airport
