/*
 * Converts currencies and financial operations into their save rows, and adds to a stored
 * operation's value without overflow. A missing currency is saved as an empty id.
 */
#include "progression/Currency.h"
#include "foundation/config/CurrencyInfo.h"
#include "progression/FinancialOperation.h"
#include "save/rows/CurrencyRow.h"
#include "save/rows/FinancialOperationRow.h"

namespace airport {

CurrencyRow Currency::Save() const { return CurrencyRow(info_ ? info_->Id() : std::string(), Value()); }

FinancialOperationRow FinancialOperation::Save() const {
    using Tinkerholt::Extensions::EnumNames;
    return FinancialOperationRow(EnumNames<FinancialOperationId>::Name(_id), _currency ? _currency->Id() : std::string(), _date, _value,
                                 EnumNames<FinancialOperationCategory>::Name(_category));
}

CurrencyRow::CurrencyRow(const Currency& currency)
    : _id(currency.Info() ? currency.Info()->Id() : std::string()), _value(currency.CurrentValue().Value()) {}

// Goes through Save(), so the field conversion is written in one place.
FinancialOperationRow::FinancialOperationRow(const FinancialOperation& operation) : FinancialOperationRow(operation.Save()) {}

void FinancialOperationRow::AddToValue(int64_t modifier) {
    // At the 64-bit limits the sum stays there instead of wrapping to the opposite sign.
    if (__builtin_add_overflow(_value, modifier, &_value)) {
        // The failed add has already stored a wrapped sum, so the modifier's sign picks the limit:
        // the maximum minus 5, plus 10, gives the maximum.
        _value = modifier < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
}

}  // namespace airport
