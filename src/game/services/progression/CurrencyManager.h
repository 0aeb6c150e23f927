#pragma once
// The player's money: one Currency per configured currency, each a reactive balance clamped to its
// limits. Every movement that matters is a FinancialOperation: written to the save's ledger, shown
// as a micro information and reported to analytics (or, while the offline simulation runs, queued
// in its result, with the balances changed in memory only). A booking (Earn, Pay, Remove, the
// AddAmount and RemoveAmount of an operation) writes its balances and its ledger rows in one
// transaction of the save, so that a stop never leaves one without the other. A booking's ledger
// row holds what the balance took: an amount that a currency's limits clamp (the hard currency's
// floor of 0) is booked clamped, so that each balance is its start plus its ledger. Static; main
// thread only.
//
// The results of AddAmount, RemoveAmount, Remove and SetAmount are the absolute change of the
// balance (| |old| - |new| |), or a custom behaviour's result; callers mostly ignore them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"

namespace airport {

class Currency;
class Sprite;
class CurrencyInfo;
class CurrencyOperationInfo;
class CurrencySettings;
class FinancialOperation;
class FinancialOperationConfig;

// A snapshot of every balance, in registry order.
class CurrencySaveData {
public:
    struct Entry {
        std::string currencyId;
        int64_t amount = 0;
    };
    CurrencySaveData();
    const std::vector<Entry>& Currencies() const { return _currencies; }

private:
    std::vector<Entry> _currencies;
};

class CurrencyManager {
public:
    // Drops any earlier registry and creates one currency per configured currency, in list order,
    // each at its initial value.
    static void Initialize(CurrencySettings* settings);
    static CurrencySettings* Settings();
    // A new currency at the info's initial value, stored under its id (replacing any other there);
    // null for a null info.
    static Currency* CreateCurrency(CurrencyInfo* info);
    // Every registered currency, in the order of creation.
    static std::vector<Currency*> Currencies();

    // The saved balances (id and value of the "currency" rows, in the order read): "experience"
    // is skipped, an id neither registered nor configured is skipped, a value is clamped to its
    // currency's limits. Nothing is written back.
    static void Restore(const std::vector<std::pair<std::string, int64_t>>& balances);
    // A downloaded configuration replaces the info of its currency (the balance stays); an id the
    // game does not know yet becomes a new currency at the configuration's initial value.
    static void SetRemoteCurrency(CurrencyInfo* info);
    // Publishes every balance again, in registry order, even when unchanged.
    static void ForceUpdateCurrencies();

    // The first registered currency of the type; Euro and Ad give the hard currency (none when no
    // hard currency is configured). A type no registered currency has is a configuration error:
    // reported once per type, null.
    static Currency* GetCurrency(CurrencyType type);
    // The currency registered under the info's id / under the id, or null.
    static Currency* GetCurrency(const CurrencyInfo* info);
    static Currency* GetCurrency(std::string_view id);
    // The registered currency, else one created from the settings' configuration of that id.
    static Currency* GetOrCreateCurrency(std::string_view id);
    // The info of the first registered currency of the type (no Euro or Ad substitution) / with
    // that id, or null.
    static CurrencyInfo* GetInfo(CurrencyType type);
    static CurrencyInfo* GetInfo(std::string_view id);
    // The balance; 0 for a currency that is not registered.
    static int64_t GetAmount(CurrencyType type);
    static int64_t GetAmount(const CurrencyInfo* info);

    // An amount of 0 or less is always affordable; otherwise the balance must reach it. A currency
    // that is not registered affords nothing above 0. With notify, a refusal shows the
    // not-enough-currency feedback and sends "not_enough_currency".
    static bool CanAfford(const Currency* currency, int64_t amount, bool notify);
    static bool CanAfford(const CurrencyInfo* info, int64_t amount);
    static bool CanAfford(CurrencyType type, int64_t amount);
    static bool CanAfford(const FinancialOperationConfig& config, bool notify);
    // "GenericFeedback/NotEnoughCurrency/Currencies" with "#VARIABLES" = the name + "s", handed to
    // the shop opener with the currency's icon and type.
    static void SendInsufficientFoundsFeedback(const CurrencyInfo* info);
    // Where that feedback goes: the shop opener's popup (set by the shop, which stands above the
    // currencies); unset, nowhere.
    static std::function<void(const std::string& text, Sprite* icon, CurrencyType type)>& ShopRedirection() {
        static std::function<void(const std::string&, Sprite*, CurrencyType)> redirect;
        return redirect;
    }

    // The one place where a balance is written: clamped, then saved (unless offline). Gives
    // | |old| - |new| | (-30 to 20 gives 10). Nothing happens for a null currency (0).
    static int64_t SetAmount(Currency* currency, int64_t value);
    static int64_t SetAmount(CurrencyType type, int64_t value);
    // Plain credits and debits, without a ledger entry; the sums saturate at the 64-bit limits.
    static int64_t AddAmount(Currency* currency, int64_t amount);
    static int64_t AddAmount(CurrencyType type, int64_t amount);
    static int64_t RemoveAmount(Currency* currency, int64_t amount);
    static int64_t RemoveAmount(const CurrencyInfo* info, int64_t amount);
    // A credit with its ledger entry: a negative value is removed instead; a currency with a custom
    // add runs it instead; else the operation is recorded and the sum taken on its own currency is
    // written to the currency its type resolves to.
    static int64_t AddAmount(const FinancialOperation& operation);
    // A new operation (dated now, notified) recorded, then its amount added to the type's currency.
    static int64_t AddAmount(FinancialOperationId id, CurrencyType currencyType, int64_t amount, FinancialOperationCategory category);
    static int64_t AddHardCurrency(FinancialOperationId id, int64_t amount, const std::string& packName);
    // The unchecked debit (speed-ups, instant refills, skipped time): records a copy valued
    // -|value| and lowers the balance by |value|. The given operation is not changed.
    static int64_t RemoveAmount(const FinancialOperation& operation);
    // A purchase: a negative value is refused ("Can't remove a negative amount!", 0); an expense
    // beyond the balance sends "funnel_expense" when the currency logs overflows; a custom remove
    // runs instead of the default (a paying one changes the given operation as Pay does); else a
    // copy valued -|value| is recorded and the balance lowered.
    static int64_t Remove(FinancialOperation& operation);
    static int64_t Remove(FinancialOperation&& operation) { return Remove(operation); }

    // An expense. With fundsNeededToPay, an unaffordable one is refused: notEnoughFundsError goes
    // to the log, nothing changes, false. Otherwise "funnel_expense" when it goes beyond the
    // balance, the amount leaves the operation's currency (offline it also counts as the replay's
    // loss), the operation's value becomes what left the balance (-|value|, less what a floor kept)
    // in place and it is recorded; true. An
    // operation in a currency that is not registered is refused.
    static bool Pay(FinancialOperation& operation, const std::string& notEnoughFundsError, bool fundsNeededToPay);
    // A dollar income (flight charges, service and shop revenues): the value goes to the dollar
    // balance whatever the operation's currency, the operation is recorded with the pack name and,
    // offline, the value counts as the replay's income.
    static void Earn(const FinancialOperation& operation, const std::string& packName);
    // The ledger entry: offline, queued in the replay's result; else a row of "financial_operation",
    // the micro information when the operation notifies, and its analytics event.
    static void SaveOperation(const FinancialOperation& operation, const std::string& packName);
    // Told of every operation recorded live (the game's event log counts the money); none by default.
    static void SetOnOperationRecorded(std::function<void(const FinancialOperation&)> listener);

    // Dollars for an amount of the currency: the settings' rate times the amount in 64 bits,
    // through single precision, truncated to the 32-bit range (saturating); 0 without a rate.
    static int64_t ConvertToDollar(const CurrencyInfo* info, int64_t amount);
    static int64_t ConvertToDollar(const CurrencyOperationInfo& operation);
    // The whole balance of the type turned into dollars, the balance emptied; no ledger entry.
    static void Convert(CurrencyType type);

    static constexpr const char* kNotEnoughCurrencyEvent = "not_enough_currency";
    static constexpr const char* kCurrencyIdParameter = "currency_id";
    static constexpr const char* kExpenseOverflowEvent = "funnel_expense";
    static constexpr const char* kNegativeRemoveError = "Can't remove a negative amount!";
    static constexpr const char* kNotEnoughCurrencyKey = "GenericFeedback/NotEnoughCurrency/Currencies";
};

}  // namespace airport
