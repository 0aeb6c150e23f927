/*
 * Builds operations dated at the current game time, both constructors of this kind ending in the
 * one that takes an explicit date.
 */
#include "progression/FinancialOperation.h"

#include "foundation/config/CurrencyInfo.h"
#include "foundation/config/CurrencyOperationInfo.h"
#include "foundation/CurrentGameTime.h"

namespace airport {

// The clock is read once, here; later changes to the value leave the date alone.
FinancialOperation::FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category,
                                       bool notify)
    : FinancialOperation(id, currency, value, category, CurrentGameTime::Now(), notify) {}

FinancialOperation FinancialOperation::FromCurrencyOperation(const CurrencyOperationInfo& info, FinancialOperationId id,
                                                             FinancialOperationCategory category) {
    // The trailing true asks for the notice.
    return FinancialOperation(id, info.Currency(), info.Value(), category, true);
}

}  // namespace airport
