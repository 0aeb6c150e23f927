#pragma once
// Lookups and filters over financial operations: the analytics type and the localized title of
// each kind of operation, and the operations of a time interval.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/core/FinancialOperationId.h"

namespace airport {

class FinancialOperation;

class FinancialOperationMethods {
public:
    // The analytics type ("pax_charge") and the title's localization key of a kind; every kind
    // outside 0..55 gives "operations" and "FinancialOperations/Operations".
    static std::string_view GetEventType(FinancialOperationId id);
    static std::string_view IdToTitleKey(FinancialOperationId id);
    // The operations, in input order, dated at or after startTime and before startTime + interval.
    static std::vector<FinancialOperation> DuringInterval(const std::vector<FinancialOperation>& allOperations, int64_t startTime,
                                                          int64_t timeInterval);
};

}  // namespace airport
