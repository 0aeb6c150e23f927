/*
 * Keeps the registered currencies in one static registry and moves money in and out of them.
 * Payments, earnings and plain credits all end in SetAmount, which writes the balance and, outside
 * the offline run, calls the save hook. Operations also go through SaveOperation, which picks the
 * offline queue or the live listener and ledger. The arithmetic saturates at the 64-bit limits
 * instead of wrapping.
 */
#include "progression/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "progression/Currency.h"
#include "foundation/config/CurrencyInfo.h"
#include "foundation/config/CurrencyOperationInfo.h"
#include "foundation/config/CurrencySettings.h"
#include "progression/FinancialOperation.h"
#include "services/Analytics.h"
#include "services/ProgressRecording.h"

namespace airport {
namespace {

// The settings are borrowed, while the currencies are owned. Each sits behind its own unique_ptr,
// so a Currency* handed out stays valid when the vector grows, but not once its entry is replaced
// or the registry is reset.
struct Registry {
    CurrencySettings* settings = nullptr;
    // By id, in the order of creation; a replaced currency keeps its place.
    std::vector<std::pair<std::string, std::unique_ptr<Currency>>> currencies;
};

Registry& State() {
    static Registry registry;
    return registry;
}
const RuntimeReset kReset("progression.CurrencyManager", [] { State() = Registry(); });

bool Offline() { return ProgressRecording::OfflineRunning(); }

// Overflow needs both operands to have the same sign, so the sign of b alone tells which limit was
// passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// The limits are swapped compared with the addition: taking away a negative b can only overflow
// upwards, a positive b only downwards.
int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return difference;
}

// |value| without the overflow of the smallest 64-bit value.
uint64_t Magnitude(int64_t value) { return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value); }

// Both 250 and -250 give -250. The smallest 64-bit value is returned as it is, because its
// magnitude, 2^63, has no positive int64_t to negate.
int64_t NegatedMagnitude(int64_t value) {
    const uint64_t magnitude = Magnitude(value);
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(magnitude);
}

}  // namespace

// Destroys every existing Currency, so pointers fetched before this call must be looked up again.
// Null settings leave an empty registry, and a repeated id in the list ends with the later info in
// the earlier one's place.
void CurrencyManager::Initialize(CurrencySettings* settings) {
    State() = Registry();
    State().settings = settings;
    if (!settings) return;
    for (CurrencyInfo* info : settings->Currencies()) CreateCurrency(info);
}

CurrencySettings* CurrencyManager::Settings() { return State().settings; }

Currency* CurrencyManager::CreateCurrency(CurrencyInfo* info) {
    if (!info) return nullptr;
    auto currency = std::make_unique<Currency>(info);
    // Taken before the move, which leaves the unique_ptr empty.
    Currency* created = currency.get();
    for (auto& entry : State().currencies) {
        if (entry.first == info->Id()) {
            entry.second = std::move(currency);
            return created;
        }
    }
    State().currencies.emplace_back(info->Id(), std::move(currency));
    return created;
}

Currency* CurrencyManager::GetCurrency(CurrencyType type) {
    // Done before the search, so a currency registered with type Euro or Ad is not found by this
    // overload, only by its id or info.
    if (type == CurrencyType::Euro || type == CurrencyType::Ad) type = CurrencyType::HardCurrency;
    for (auto& entry : State().currencies)
        if (entry.second->Info() && entry.second->Info()->Type() == type) return entry.second.get();
    return nullptr;
}

Currency* CurrencyManager::GetCurrency(const CurrencyInfo* info) { return info ? GetCurrency(info->Id()) : nullptr; }

Currency* CurrencyManager::GetCurrency(std::string_view id) {
    for (auto& entry : State().currencies)
        if (entry.first == id) return entry.second.get();
    return nullptr;
}

CurrencyInfo* CurrencyManager::GetInfo(CurrencyType type) {
    for (auto& entry : State().currencies)
        if (entry.second->Info() && entry.second->Info()->Type() == type) return entry.second->Info();
    return nullptr;
}

int64_t CurrencyManager::GetAmount(CurrencyType type) {
    const Currency* currency = GetCurrency(type);
    return currency ? currency->Value() : 0;
}

int64_t CurrencyManager::GetAmount(const CurrencyInfo* info) {
    const Currency* currency = GetCurrency(info);
    return currency ? currency->Value() : 0;
}

bool CurrencyManager::CanAfford(const Currency* currency, int64_t amount, bool notify) {
    // The amount is tested first, so a null currency passes for 0 or less and is never
    // dereferenced.
    const bool affordable = amount <= 0 || (currency && currency->Value() >= amount);
    if (!affordable && notify) {
        // The not-enough-currency popup opens here once the shop screens exist.
        const std::string id = currency && currency->Info() ? currency->Info()->Id() : std::string();
        Analytics::LogEvent(kNotEnoughCurrencyEvent, true, false, {{kCurrencyIdParameter, id}});
    }
    return affordable;
}

int64_t CurrencyManager::SetAmount(Currency* currency, int64_t value) {
    if (!currency) return 0;
    // The change compares magnitudes, not signed values: going from -50 to 30 gives 20, not 80.
    const uint64_t oldMagnitude = Magnitude(currency->Value());
    currency->SetValue(value);
    if (!Offline()) {
        if (const auto& update = ProgressRecording::Hooks().updateCurrency) update(*currency);
    }
    // Read back from the currency because SetValue may clamp: with a balance of 100 and a maximum
    // of 120, asking for 150 gives a change of 20.
    const uint64_t newMagnitude = Magnitude(currency->Value());
    const uint64_t change = oldMagnitude > newMagnitude ? oldMagnitude - newMagnitude : newMagnitude - oldMagnitude;
    // A magnitude can reach 2^63, one more than int64_t holds, so the result is capped before the
    // cast.
    return change > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                               : static_cast<int64_t>(change);
}

int64_t CurrencyManager::AddAmount(Currency* currency, int64_t amount) {
    if (!currency) return 0;
    return SetAmount(currency, SaturatingAdd(currency->Value(), amount));
}

int64_t CurrencyManager::RemoveAmount(Currency* currency, int64_t amount) {
    if (!currency) return 0;
    return SetAmount(currency, SaturatingSubtract(currency->Value(), amount));
}

// Records first, then credits, so whoever SaveOperation calls still sees the old balance. A
// negative value is handed over whole: -40 lowers the balance by 40.
int64_t CurrencyManager::AddAmount(const FinancialOperation& operation) {
    if (operation.Value() < 0) return RemoveAmount(operation);
    Currency* currency = GetCurrency(operation.Currency());
    if (!currency) return 0;
    SaveOperation(operation, "none");
    AddAmount(currency, operation.Value());
    return currency->Value();
}

int64_t CurrencyManager::RemoveAmount(const FinancialOperation& operation) {
    Currency* currency = GetCurrency(operation.Currency());
    if (!currency) return 0;
    // The caller's operation is const and keeps its sign; only this copy is negated for the
    // ledger.
    FinancialOperation recorded = operation;
    recorded.SetValue(NegatedMagnitude(operation.Value()));
    SaveOperation(recorded, "none");
    // Capped at the int64_t maximum so that the magnitude of the smallest value, 2^63, survives
    // the cast.
    RemoveAmount(currency, static_cast<int64_t>(std::min<uint64_t>(Magnitude(operation.Value()),
                                                                   static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))));
    return currency->Value();
}

// Debits before recording, unlike RemoveAmount. A price of 300 on a balance of 1000 leaves 700,
// adds 300 to the loss when offline, and records -300.
bool CurrencyManager::Pay(FinancialOperation& operation, const std::string& notEnoughFundsError, bool fundsNeededToPay) {
    Currency* currency = GetCurrency(operation.Currency());
    if (!currency) {
        // No balance to take it from: nothing is paid or recorded.
        engine::Debug::LogError("[CurrencyManager] Payment in a currency that is not registered: " +
                                (operation.Currency() ? operation.Currency()->Id() : std::string("none")));
        return false;
    }
    if (fundsNeededToPay && !CanAfford(currency, operation.Value(), true)) {
        engine::Debug::Log(notEnoughFundsError);
        return false;
    }
    // The expense-overflow report ("funnel_expense") comes with the analytics event catalogue.
    RemoveAmount(currency, operation.Value());
    if (Offline()) {
        // The hook may be unset or return null; the loss is then not counted and the payment still
        // goes through.
        if (int64_t* loss = ProgressRecording::Hooks().offlineLoss ? ProgressRecording::Hooks().offlineLoss() : nullptr)
            *loss = SaturatingAdd(*loss, operation.Value());
    }
    // Must follow the debit and the loss, which both read the value with its original sign. The
    // caller sees the new sign, so the same object can't be paid again without setting its value
    // back.
    operation.SetValue(NegatedMagnitude(operation.Value()));
    SaveOperation(operation, "none");
    return true;
}

void CurrencyManager::Earn(const FinancialOperation& operation, const std::string& packName) {
    if (Currency* dollar = GetCurrency(CurrencyType::Dollar))
        AddAmount(dollar, operation.Value());
    else
        engine::Debug::LogError("[CurrencyManager] Earning without a dollar currency: " + std::to_string(operation.Value()));
    // Runs whether or not a dollar currency was found, as does the income count below.
    SaveOperation(operation, packName);
    if (Offline()) {
        if (int64_t* income = ProgressRecording::Hooks().offlineIncome ? ProgressRecording::Hooks().offlineIncome() : nullptr)
            *income = SaturatingAdd(*income, operation.Value());
    }
}

namespace {
// Kept outside the Registry, so neither Initialize nor the registry's reset clears the listener.
std::function<void(const FinancialOperation&)>& OnOperationRecorded() {
    static std::function<void(const FinancialOperation&)> listener;
    return listener;
}
}  // namespace

// Replaces the previous listener; an empty function turns the notification off.
void CurrencyManager::SetOnOperationRecorded(std::function<void(const FinancialOperation&)> listener) {
    OnOperationRecorded() = std::move(listener);
}

void CurrencyManager::SaveOperation(const FinancialOperation& operation, const std::string& packName) {
    (void)packName;  // read by the per-operation analytics event
    // The early return keeps offline operations away from the live listener as well as the live
    // ledger hook.
    if (Offline()) {
        if (const auto& add = ProgressRecording::Hooks().addOfflineFinancialOperation) add(operation);
        return;
    }
    if (const auto& listener = OnOperationRecorded()) listener(operation);
    if (const auto& add = ProgressRecording::Hooks().addFinancialOperation) add(operation);
}

int64_t CurrencyManager::ConvertToDollar(const CurrencyInfo* info, int64_t amount) {
    const CurrencySettings* settings = Settings();
    if (!info || !settings) return 0;
    for (const CurrencyOperationInfo& entry : settings->SoftCurrencyConversion()) {
        // Matches by id rather than by pointer, and the first matching entry wins. An entry value
        // of 50 and an amount of 3 give 150.
        if (!entry.Currency() || entry.Currency()->Id() != info->Id()) continue;
        // Exact in 64 bits (saturating): a price is never rounded through a float nor cut to 32
        // bits, so refunds of prices past 2^24 or 2^31 keep every unit.
        int64_t product = 0;
        // An overflowing product has no zero factor, so differing signs mean it passed the lower
        // limit and equal signs the upper one.
        if (__builtin_mul_overflow(entry.Value(), amount, &product))
            product = (entry.Value() < 0) != (amount < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return product;
    }
    return 0;
}

int64_t CurrencyManager::ConvertToDollar(const CurrencyOperationInfo& operation) {
    return ConvertToDollar(operation.Currency(), operation.Value());
}

void CurrencyManager::ForceUpdateCurrencies() {
    // Bypasses SetAmount, so the save hook isn't called. Subscribers must not register a new
    // currency meanwhile, as growing the vector would invalidate this loop.
    for (auto& entry : State().currencies) entry.second->SetValueAndForceNotify(entry.second->Value());
}

}  // namespace airport
