#pragma once
// The record of one money movement: its kind, currency, game date, signed amount, finance category
// and whether the player is shown a floating notice for it. Callers build operations with
// positive amounts; a debit through the currency manager records the negated amount.
#include <cstdint>

#include "foundation/FinancialOperationCategory.h"
#include "foundation/FinancialOperationId.h"

namespace airport {

class CurrencyInfo;
class CurrencyOperationInfo;
class FinancialOperationRow;

class FinancialOperation {
public:
    FinancialOperation() = default;
    // Dated now (the current game time).
    FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category, bool notify);
    FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category, int64_t date,
                       bool notify)
        : _id(id), _currency(currency), _date(date), _value(value), _category(category), _notify(notify) {}

    // The amount and currency of `info`, dated now, notified.
    static FinancialOperation FromCurrencyOperation(const CurrencyOperationInfo& info, FinancialOperationId id,
                                                    FinancialOperationCategory category);

    FinancialOperationId Id() const { return _id; }
    CurrencyInfo* Currency() const { return _currency; }
    int64_t Date() const { return _date; }
    int64_t Value() const { return _value; }
    void SetValue(int64_t value) { _value = value; }
    FinancialOperationCategory Category() const { return _category; }
    bool Notify() const { return _notify; }

    // The ledger row: the id's and the category's member names, the currency's id ("" without one).
    // Defined with the rows (save/rows/EconomyRows.cpp): only the save and the tiers above it call it.
    FinancialOperationRow Save() const;

private:
    FinancialOperationId _id = FinancialOperationId::BusinessAngelBank;
    CurrencyInfo* _currency = nullptr;
    int64_t _date = 0;
    int64_t _value = 0;
    FinancialOperationCategory _category = FinancialOperationCategory::Default;
    bool _notify = false;
};

}  // namespace airport
