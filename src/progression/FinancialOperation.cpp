#include "progression/FinancialOperation.h"

#include "foundation/config/CurrencyInfo.h"
#include "foundation/config/CurrencyOperationInfo.h"
#include "foundation/CurrentGameTime.h"

namespace airport {

FinancialOperation::FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category,
                                       bool notify)
    : FinancialOperation(id, currency, value, category, CurrentGameTime::Now(), notify) {}

FinancialOperation FinancialOperation::FromCurrencyOperation(const CurrencyOperationInfo& info, FinancialOperationId id,
                                                             FinancialOperationCategory category) {
    return FinancialOperation(id, info.Currency(), info.Value(), category, true);
}

FinancialOperationRow FinancialOperation::Save() const {
    using Tinkerholt::Extensions::EnumNames;
    return FinancialOperationRow(EnumNames<FinancialOperationId>::Name(_id), _currency ? _currency->Id() : std::string(), _date, _value,
                                 EnumNames<FinancialOperationCategory>::Name(_category));
}

}  // namespace airport
