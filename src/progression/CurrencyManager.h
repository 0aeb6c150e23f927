#pragma once
// The player's money: one Currency per configured currency, each a reactive balance clamped to its
// limits. Every movement that matters is a FinancialOperation, written to the save's ledger (or,
// while the offline simulation runs, queued in its result, with the balances changed in memory
// only). Static; main thread only.
//
// Present today: set-up from the settings, lookups, the affordability check, plain credits and
// debits, earnings and payments with their ledger entry, and dollar conversion. Purchases through
// custom behaviours, restoring balances from the save, downloaded currencies, the not-enough-funds
// popup, the floating notices and the per-operation analytics are missing; the progression screens
// and the save loader will add them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/CurrencyType.h"

namespace airport {

class Currency;
class CurrencyInfo;
class CurrencyOperationInfo;
class CurrencySettings;
class FinancialOperation;

class CurrencyManager {
public:
    // Drops any earlier registry and creates one currency per configured currency, in list order,
    // each at its initial value.
    static void Initialize(CurrencySettings* settings);
    static CurrencySettings* Settings();
    // A new currency at the info's initial value, stored under its id (replacing any other there);
    // null for a null info.
    static Currency* CreateCurrency(CurrencyInfo* info);

    // The first registered currency of the type; Euro and Ad give the hard currency. Null when none.
    static Currency* GetCurrency(CurrencyType type);
    // The currency registered under the info's id / under the id, or null.
    static Currency* GetCurrency(const CurrencyInfo* info);
    static Currency* GetCurrency(std::string_view id);
    // The info of the first registered currency of the type (no Euro or Ad substitution), or null.
    static CurrencyInfo* GetInfo(CurrencyType type);
    // The balance; 0 for a currency that is not registered.
    static int64_t GetAmount(CurrencyType type);
    static int64_t GetAmount(const CurrencyInfo* info);

    // An amount of 0 or less is always affordable; otherwise the balance must reach it. A currency
    // that is not registered affords nothing above 0. With notify, a refusal sends
    // "not_enough_currency".
    static bool CanAfford(const Currency* currency, int64_t amount, bool notify);

    // The one place where a balance is written: clamped, then saved (unless offline). Gives
    // | |old| - |new| |. Nothing happens for a null currency (0).
    static int64_t SetAmount(Currency* currency, int64_t value);
    // Plain credit / debit, without a ledger entry; the sums saturate at the limits of a 64-bit value.
    static int64_t AddAmount(Currency* currency, int64_t amount);
    static int64_t RemoveAmount(Currency* currency, int64_t amount);
    // An earning: records the operation and raises its currency's balance by the value (a
    // negative value is removed instead); gives the new balance (0 for a currency that is not
    // registered, and nothing is recorded).
    static int64_t AddAmount(const FinancialOperation& operation);
    // An expense without an affordability check: records a copy valued -|value| and lowers the
    // balance by |value|; gives the new balance (0 for a currency that is not registered).
    static int64_t RemoveAmount(const FinancialOperation& operation);

    // An expense. With fundsNeededToPay, an unaffordable one is refused: notEnoughFundsError goes
    // to the log, nothing changes, false. Otherwise the amount leaves the operation's currency
    // (offline it also counts as the replay's loss), the operation's value becomes -|value| in
    // place and it is recorded; true. An operation in a currency that is not registered is refused.
    static bool Pay(FinancialOperation& operation, const std::string& notEnoughFundsError, bool fundsNeededToPay);
    // A dollar income (flight charges, service and shop revenues): the value goes to the dollar
    // balance whatever the operation's currency, the operation is recorded with the pack name and,
    // offline, the value counts as the replay's income.
    static void Earn(const FinancialOperation& operation, const std::string& packName);
    // The ledger entry: offline, queued in the replay's result; else a row of "financial_operation".
    static void SaveOperation(const FinancialOperation& operation, const std::string& packName);
    // Told of every operation recorded live (the game's event log counts the money); none by default.
    static void SetOnOperationRecorded(std::function<void(const FinancialOperation&)> listener);

    // Dollars per unit of the settings' conversion entry for the currency, times the amount, exact
    // in 64 bits (saturating); 0 without an entry.
    static int64_t ConvertToDollar(const CurrencyInfo* info, int64_t amount);
    static int64_t ConvertToDollar(const CurrencyOperationInfo& operation);

    // Publishes every balance again, in registry order, even when unchanged.
    static void ForceUpdateCurrencies();

    static constexpr const char* kNotEnoughCurrencyEvent = "not_enough_currency";
    static constexpr const char* kCurrencyIdParameter = "currency_id";
};

}  // namespace airport
