#include <optional>

#include "game/services/progression/Currency.h"
#include "game/data/config/CurrencyInfo.h"
#include "engine/Debug.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/FinancialOperationRow.h"

namespace airport {

CurrencyRow Currency::Save() const { return CurrencyRow(info_ ? info_->Id() : std::string(), Value()); }

FinancialOperationRow FinancialOperation::Save() const {
    using Tinkerholt::Extensions::EnumNames;
    return FinancialOperationRow(EnumNames<FinancialOperationId>::Name(_id), _currency ? _currency->Id() : std::string(), _date, _value,
                                 EnumNames<FinancialOperationCategory>::Name(_category));
}

void FinancialOperation::Restore(const FinancialOperationRow& row) {
    using Tinkerholt::Extensions::EnumNames;
    // Exactly a member's name: neither numbers nor other capitalisations.
    std::optional<FinancialOperationId> id;
    for (const auto& [name, member] : Tinkerholt::Extensions::EnumMembers<FinancialOperationId>::kMembers)
        if (name == row.OperationId()) id = member;
    if (!id) {
        engine::Debug::LogWarning("Unknown enum: " + row.OperationId());
        return;
    }
    _id = *id;
    const airport::Currency* currency = CurrencyManager::GetCurrency(row.CurrencyId());
    _currency = currency ? currency->Info() : nullptr;
    _date = row.Date();
    _value = row.Value();
    _category = row.Category().empty() ? FinancialOperationCategory::Default
                                       : EnumNames<FinancialOperationCategory>::Parse(row.Category(), false)
                                             .value_or(FinancialOperationCategory::Default);
    _notify = false;
}

void CurrencyManager::Restore(const std::vector<CurrencyRow>& rows) {
    for (const CurrencyRow& row : rows) {
        if (row.Id() == "experience") continue;  // experience is the player's progress, not a currency
        if (Currency* currency = GetOrCreateCurrency(row.Id())) currency->SetValue(row.Value());
    }
}

CurrencyRow::CurrencyRow(const Currency& currency)
    : _id(currency.Info() ? currency.Info()->Id() : std::string()), _value(currency.CurrentValue().Value()) {}

FinancialOperationRow::FinancialOperationRow(const FinancialOperation& operation) : FinancialOperationRow(operation.Save()) {}

void FinancialOperationRow::AddToValue(int64_t modifier) {
    // At the 64-bit limits the sum stays there instead of wrapping to the opposite sign.
    if (__builtin_add_overflow(_value, modifier, &_value)) {
        _value = modifier < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
}

}  // namespace airport
