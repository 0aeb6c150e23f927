/*
 * Turns currencies and ledger entries into their rows, and a ledger row back into an operation.
 * Enum values travel as member names and currencies as configuration ids, so renaming a member
 * makes rows saved under the old name unreadable or changes their meaning.
 */
#include <optional>

#include "game/services/progression/Currency.h"
#include "game/data/config/CurrencyInfo.h"
#include "engine/Debug.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/FinancialOperationRow.h"

namespace airport {

void FinancialOperationRow::Restore(FinancialOperation& operation) const {
    using Tinkerholt::Extensions::EnumNames;
    // Exactly a member's name: neither numbers nor other capitalisations.
    std::optional<FinancialOperationId> id;
    for (const auto& [name, member] : Tinkerholt::Extensions::EnumMembers<FinancialOperationId>::kMembers)
        if (name == _operationId) id = member;
    // Returning here, before the only assignment to the operation, is what keeps it untouched.
    if (!id) {
        engine::Debug::LogWarning("Unknown enum: " + _operationId);
        return;
    }
    const Currency* currency = CurrencyManager::GetCurrency(_currencyId);
    // A category is treated more leniently than the id: a text that does not parse becomes
    // Default, like a blank one, and the entry survives.
    const FinancialOperationCategory category =
        _category.empty() ? FinancialOperationCategory::Default
                          : EnumNames<FinancialOperationCategory>::Parse(_category, false).value_or(FinancialOperationCategory::Default);
    operation = FinancialOperation(*id, currency ? currency->Info() : nullptr, _value, category, _date, false);
}

CurrencyRow::CurrencyRow(const Currency& currency)
    : _id(currency.Info() ? currency.Info()->Id() : std::string()), _value(currency.CurrentValue().Value()) {}

FinancialOperationRow::FinancialOperationRow(const FinancialOperation& operation)
    : FinancialOperationRow(Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Name(operation.Id()),
                            operation.Currency() ? operation.Currency()->Id() : std::string(), operation.Date(), operation.Value(),
                            Tinkerholt::Extensions::EnumNames<FinancialOperationCategory>::Name(operation.Category())) {}

void FinancialOperationRow::AddToValue(int64_t modifier) {
    // At the 64-bit limits the sum stays there instead of wrapping to the opposite sign.
    if (__builtin_add_overflow(_value, modifier, &_value)) {
        // The builtin has already stored the wrapped sum, so it must be overwritten. A sum can
        // only overflow in the modifier's direction: 10 added to the maximum less 5 gives the
        // maximum.
        _value = modifier < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
}

}  // namespace airport
