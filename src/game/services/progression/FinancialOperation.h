#pragma once
// The record of one money movement: its kind, currency, game date, signed amount, finance category
// and whether the player is shown a floating notice for it. Callers build operations with
// positive amounts; a debit through the currency manager records the negated amount.
#include <cstdint>
#include <string>

#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"

namespace airport {

class CurrencyInfo;
class CurrencyOperationInfo;
class FinancialOperationConfig;

class FinancialOperation {
public:
    FinancialOperation() = default;
    // Dated now (the current game time).
    FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category, bool notify);
    FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category, int64_t date,
                       bool notify)
        : _id(id), _currency(currency), _date(date), _value(value), _category(category), _notify(notify) {}
    // Category Default, not notified.
    FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, int64_t date)
        : FinancialOperation(id, currency, value, FinancialOperationCategory::Default, date, false) {}
    // The info of the first registered currency of the type (no Euro or Ad substitution); dated now.
    FinancialOperation(FinancialOperationId id, CurrencyType currencyType, int64_t value, FinancialOperationCategory category, bool notify);
    // The config's id, currency and value; dated now.
    FinancialOperation(const FinancialOperationConfig& config, FinancialOperationCategory category, bool notify);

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

    // The analytics event of the operation: "sc_", "hc_" or "token_" by its currency, "spent" for
    // a value of 0 or below and "earned" above, with the amount, the type and the pack name (dollar
    // earnings and hard currency) or the token's id.
    void SendAnalytics(const std::string& packName) const;

private:
    FinancialOperationId _id = FinancialOperationId::BusinessAngelBank;
    CurrencyInfo* _currency = nullptr;
    int64_t _date = 0;
    int64_t _value = 0;
    FinancialOperationCategory _category = FinancialOperationCategory::Default;
    bool _notify = false;
};

}  // namespace airport
