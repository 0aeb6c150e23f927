/*
 * Keeps the balances in one process-wide registry and books money movements on them. A booking
 * computes the desired balance with saturating sums, lets SetAmount write it clamped and pass it
 * to the save hook, then has SaveOperation record the operation, its value corrected for what the
 * limits kept out. Initialize comes first: it drops the registry and with it every Currency
 * pointer given out before. While ProgressRecording runs offline, balances change in memory only
 * and operations go to a queue. A currency with a custom add or remove leaves the default path for
 * ExecuteBehaviour, which calls back into the public methods.
 */
#include "game/services/progression/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/SaturatingMath.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/services/progression/Currency.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FunnelProgressSource.h"
#include "game/data/core/StackTraces.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MicroInfo.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/progression/ExpenseOverflowEvent.h"
#include "game/services/progression/ProgressRecording.h"

namespace airport {
namespace {

// Owns the currencies, which are handed out as raw pointers. Those stay valid while the vector
// grows, because each Currency has its own allocation, but not past a replacement under the same
// id or a reset.
struct Registry {
    // Borrowed and never deleted here: it must outlive the registry, because GetOrCreateCurrency
    // and ConvertToDollar read it long after Initialize.
    CurrencySettings* settings = nullptr;
    // By id, in the order of creation; a replaced currency keeps its place.
    std::vector<std::pair<std::string, std::unique_ptr<Currency>>> currencies;
    // The types already reported as having no currency (each is reported once).
    std::vector<CurrencyType> reportedMissingTypes;
};

Registry& State() {
    // Built at first use, so start-up initializers can reach it whatever order they run in.
    static Registry registry;
    return registry;
}
const RuntimeReset kReset("progression.CurrencyManager", [] { State() = Registry(); });

// The analytics events "with player currencies" read the balances through this.
const bool kAnalyticsBalances = [] {
    // A kind the pack does not configure counts 0 here: the reports ask for every kind, and a
    // missing one is no fault of theirs (a spend or a grant of it still reports the issue).
    Analytics::BalanceSource() = [](CurrencyType type) -> int64_t {
        // Compares types directly, without GetCurrency's swap of Euro and Ad for the hard
        // currency, so those two count 0 unless a currency of exactly that type is registered.
        for (auto& entry : State().currencies)
            if (entry.second->Info() && entry.second->Info()->Type() == type) return entry.second->Value();
        return 0;
    };
    return true;
}();

bool Offline() { return ProgressRecording::OfflineRunning(); }

// |value| without the overflow of the smallest 64-bit value.
uint64_t Magnitude(int64_t value) { return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value); }

// Gives -|value|: 5 and -5 both become -5. The magnitude of the smallest 64-bit value does not fit
// a signed number, so that value is returned as it is instead of being negated.
int64_t NegatedMagnitude(int64_t value) {
    const uint64_t magnitude = Magnitude(value);
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(magnitude);
}

// |value|, the smallest 64-bit value held at the largest.
int64_t Absolute(int64_t value) {
    return static_cast<int64_t>(std::min<uint64_t>(Magnitude(value), static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
}

// An operation without a currency yields None, which GetCurrency looks up like any other type:
// unless a currency of that type is registered, it reports the issue and gives null.
CurrencyType TypeOf(const FinancialOperation& operation) {
    return operation.Currency() ? operation.Currency()->Type() : CurrencyType::None;
}

// What a booking of `value` moved once the balance was set to `desired`: the value less the part
// that the currency's limits (a floor, a ceiling, the 64-bit range) kept out of the balance. The
// ledger books this, so that a balance stays its start plus its ledger. No currency: the value.
int64_t Moved(const Currency* currency, int64_t value, int64_t desired) {
    if (!currency) return value;
    // The balance must already be written, since it is read here as the outcome. With a floor of
    // 0, a balance of 100 and a debit of 150: value -150, desired -50, balance now 0, so -150 -
    // (-50 - 0) = -100 is booked.
    return SaturatingMath::Subtract(value, SaturatingMath::Subtract(desired, currency->Value()));
}

// A copy of the operation valued `value`.
FinancialOperation ValuedCopy(const FinancialOperation& operation, int64_t value) {
    FinancialOperation copy = operation;
    copy.SetValue(value);
    return copy;
}

// "funnel_expense": a payment larger than the balance.
void SendExpenseOverflow(const FinancialOperation& operation) { Analytics::LogEvent(ExpenseOverflowEvent(operation)); }

// A booking: whatever `book` writes to the save (the balances and the ledger rows) lands in one
// transaction. Offline nothing is written: the replay's batch save writes it all at once.
template <class Book>
auto AsOneBooking(Book&& book) -> decltype(book()) {
    // Bookings nest: a negative AddAmount calls RemoveAmount, and custom behaviours call Earn or
    // Pay, which come here again. The hook therefore has to cope with a call made from within its
    // own callback.
    const auto& together = ProgressRecording::Hooks().writeTogether;
    if (Offline() || !together) return book();
    if constexpr (std::is_void_v<decltype(book())>) {
        together(book);
    } else {
        decltype(book()) result{};
        // The result leaves through a captured reference. The hook has to run the callable before
        // it returns, because both captures refer to this stack frame.
        together([&result, &book] { result = book(); });
        return result;
    }
}

void ReportIssue(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, StackTraces::Current()));
}

// The built-in custom behaviours a currency may name.
int64_t ExecuteBehaviour(const CurrencyBehaviour& behaviour, FinancialOperation& operation) {
    switch (behaviour.kind) {
        case CurrencyBehaviourKind::AddDollarBehaviour:
            CurrencyManager::Earn(operation, "none");
            // The amount asked for, not the change of the balance: Earn returns nothing, and what
            // a ceiling kept out shows only in the ledger entry.
            return operation.Value();
        case CurrencyBehaviourKind::RemoveDollarBehaviour: {
            // Paid, the caller's operation holds the negated value it was booked with.
            const std::string error = Lingwell::LocalizedString::FromKey(behaviour.notEnoughFundsErrorKey).ToString();
            CurrencyManager::Pay(operation, error, true);
            // A refused payment leaves the value alone, so 50 comes back as 50, while a payment
            // that no limit cuts comes back as -50.
            return operation.Value();
        }
        case CurrencyBehaviourKind::AddEventTokenBehaviour: {
            // Outside a main event the tokens are dropped: neither the balance nor the ledger
            // changes.
            if (!LiveEventManager::MainEventInProgress()) return 0;
            Currency* currency = CurrencyManager::GetCurrency(TypeOf(operation));
            // Has to be worked out before AddAmount changes the balance, or the tokens would count
            // twice. With 40 tokens, a grant of 10 and a ceiling of 45: desired 50, balance 45,
            // and 10 - (50 - 45) = 5 is booked.
            const int64_t desired = SaturatingMath::Add(currency ? currency->Value() : 0, operation.Value());
            const int64_t change = CurrencyManager::AddAmount(currency, operation.Value());
            CurrencyManager::SaveOperation(ValuedCopy(operation, Moved(currency, operation.Value(), desired)), "none");
            return change;
        }
        // RemoveAmount makes its own ledger entry, so none is saved here. It takes the operation
        // as const, so the caller's value stays as it was, unlike in the dollar removal.
        case CurrencyBehaviourKind::RemoveEventTokenBehaviour: return CurrencyManager::RemoveAmount(operation);
        case CurrencyBehaviourKind::None: break;
    }
    return 0;
}

}  // namespace

CurrencySaveData::CurrencySaveData() {
    // The registry key stands in only for a currency that has no info.
    for (const auto& entry : State().currencies)
        _currencies.push_back({entry.second->Info() ? entry.second->Info()->Id() : entry.first, entry.second->Value()});
}

void CurrencyManager::Initialize(CurrencySettings* settings) {
    // Also forgets which missing types were reported, so one that is still missing is reported
    // again after a new Initialize.
    State() = Registry();
    State().settings = settings;
    if (!settings) return;
    for (CurrencyInfo* info : settings->Currencies()) CreateCurrency(info);
}

CurrencySettings* CurrencyManager::Settings() { return State().settings; }

Currency* CurrencyManager::CreateCurrency(CurrencyInfo* info) {
    if (!info) return nullptr;
    auto currency = std::make_unique<Currency>(info);
    Currency* created = currency.get();
    for (auto& entry : State().currencies) {
        if (entry.first == info->Id()) {
            // Destroys the currency held so far, so pointers to it are invalid from here on and
            // its balance is lost. To change only the limits of a known currency, swap its info as
            // SetRemoteCurrency does.
            entry.second = std::move(currency);
            return created;
        }
    }
    State().currencies.emplace_back(info->Id(), std::move(currency));
    return created;
}

std::vector<Currency*> CurrencyManager::Currencies() {
    std::vector<Currency*> currencies;
    currencies.reserve(State().currencies.size());
    for (auto& entry : State().currencies) currencies.push_back(entry.second.get());
    return currencies;
}

void CurrencyManager::Restore(const std::vector<std::pair<std::string, int64_t>>& balances) {
    for (const auto& [id, value] : balances) {
        if (id == "experience") continue;  // experience is the player's progress, not a currency
        // SetValue rather than SetAmount, which would send each balance just read back to the save
        // hook. A currency created here from the settings has its initial value overwritten at
        // once.
        if (Currency* currency = GetOrCreateCurrency(id)) currency->SetValue(value);
    }
}

void CurrencyManager::SetRemoteCurrency(CurrencyInfo* info) {
    if (!info) return;
    // An id that only the settings know is created from them first, at their initial value, and
    // then takes the downloaded info; the creation below serves ids known to neither. The swap
    // leaves the balance unclamped: the new limits act from the next SetValue on.
    if (Currency* currency = GetOrCreateCurrency(info->Id())) {
        currency->SetInfo(info);
        return;
    }
    CreateCurrency(info);
}

void CurrencyManager::ForceUpdateCurrencies() {
    // A plain SetValue would stay silent, because the value is the one already held.
    for (auto& entry : State().currencies) entry.second->SetValueAndForceNotify(entry.second->Value());
}

Currency* CurrencyManager::GetCurrency(CurrencyType type) {
    const bool priceKind = type == CurrencyType::Euro || type == CurrencyType::Ad;
    const CurrencyType wanted = priceKind ? CurrencyType::HardCurrency : type;
    for (auto& entry : State().currencies)
        if (entry.second->Info() && entry.second->Info()->Type() == wanted) return entry.second.get();
    // A hard currency missing for a Euro or Ad lookup gives null without a report; asking for
    // HardCurrency itself does report it.
    if (priceKind) return nullptr;
    auto& reported = State().reportedMissingTypes;
    if (std::find(reported.begin(), reported.end(), type) == reported.end()) {
        // Listed before the report goes out, so a lookup of the same type made while reporting
        // cannot report it again.
        reported.push_back(type);
        ReportIssue("No currency of type " + Tinkerholt::Extensions::EnumNames<CurrencyType>::Name(type) + " is configured");
    }
    return nullptr;
}

// Goes by id, not by pointer, so an info object that SetRemoteCurrency has replaced still finds
// its currency.
Currency* CurrencyManager::GetCurrency(const CurrencyInfo* info) { return info ? GetCurrency(info->Id()) : nullptr; }

Currency* CurrencyManager::GetCurrency(std::string_view id) {
    for (auto& entry : State().currencies)
        if (entry.first == id) return entry.second.get();
    return nullptr;
}

Currency* CurrencyManager::GetOrCreateCurrency(std::string_view id) {
    if (Currency* currency = GetCurrency(id)) return currency;
    // Before Initialize has supplied settings nothing can be created. A null configuration passes
    // through CreateCurrency as null.
    return Settings() ? CreateCurrency(Settings()->GetCurrencyWithId(id)) : nullptr;
}

CurrencyInfo* CurrencyManager::GetInfo(CurrencyType type) {
    for (auto& entry : State().currencies)
        if (entry.second->Info() && entry.second->Info()->Type() == type) return entry.second->Info();
    return nullptr;
}

CurrencyInfo* CurrencyManager::GetInfo(std::string_view id) {
    // Compares the info's own id, whereas GetCurrency compares the key of registration. The two
    // agree as long as SetInfo is given an info with the same id.
    for (auto& entry : State().currencies)
        if (entry.second->Info() && entry.second->Info()->Id() == id) return entry.second->Info();
    return nullptr;
}

int64_t CurrencyManager::GetAmount(CurrencyType type) {
    const Currency* currency = GetCurrency(type);
    // A 0 may mean an empty balance or no currency; in the second case GetCurrency has also
    // reported the missing type.
    return currency ? currency->Value() : 0;
}

int64_t CurrencyManager::GetAmount(const CurrencyInfo* info) {
    const Currency* currency = GetCurrency(info);
    return currency ? currency->Value() : 0;
}

bool CurrencyManager::CanAfford(const Currency* currency, int64_t amount, bool notify) {
    const bool affordable = amount <= 0 || (currency && currency->Value() >= amount);
    if (!affordable && notify) {
        SendInsufficientFoundsFeedback(currency ? currency->Info() : nullptr);
        const std::string id = currency && currency->Info() ? currency->Info()->Id() : std::string();
        Analytics::LogEvent(NotEnoughCurrencyEvent(id));
    }
    return affordable;
}

// Not a silent query: a refusal shows the feedback and sends the event. Code that only wants to
// know has to use an overload with notify set to false.
bool CurrencyManager::CanAfford(const CurrencyInfo* info, int64_t amount) { return CanAfford(GetCurrency(info), amount, true); }

bool CurrencyManager::CanAfford(CurrencyType type, int64_t amount) { return CanAfford(GetCurrency(type), amount, true); }

bool CurrencyManager::CanAfford(const FinancialOperationConfig& config, bool notify) {
    return CanAfford(GetCurrency(config.Currency()), config.Value(), notify);
}

void CurrencyManager::SendInsufficientFoundsFeedback(const CurrencyInfo* info) {
    if (!info) return;
    const std::string text =
        Lingwell::LocalizedString::FromKey(kNotEnoughCurrencyKey).Replace("#VARIABLES", info->Name() + "s").ToString();
    if (const auto& redirect = ShopRedirection()) redirect(text, info->Icon(), info->Type());
}

int64_t CurrencyManager::SetAmount(Currency* currency, int64_t value) {
    if (!currency) return 0;
    const uint64_t oldMagnitude = Magnitude(currency->Value());
    currency->SetValue(value);
    if (!Offline()) {
        // Comes after the write, so the save receives the clamped balance and not the requested
        // value.
        if (const auto& update = ProgressRecording::Hooks().updateCurrency) update(*currency);
    }
    const uint64_t newMagnitude = Magnitude(currency->Value());
    // Larger minus smaller keeps the unsigned subtraction from wrapping. Only magnitudes count, so
    // a move from -20 to 20 gives 0: the result does not tell whether the balance changed. The one
    // difference too large for the return type, 2^63, is held at the largest value.
    const uint64_t change = oldMagnitude > newMagnitude ? oldMagnitude - newMagnitude : newMagnitude - oldMagnitude;
    return change > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                               : static_cast<int64_t>(change);
}

int64_t CurrencyManager::SetAmount(CurrencyType type, int64_t value) { return SetAmount(GetCurrency(type), value); }

int64_t CurrencyManager::AddAmount(Currency* currency, int64_t amount) {
    if (!currency) return 0;
    return SetAmount(currency, SaturatingMath::Add(currency->Value(), amount));
}

int64_t CurrencyManager::AddAmount(CurrencyType type, int64_t amount) { return AddAmount(GetCurrency(type), amount); }

int64_t CurrencyManager::RemoveAmount(Currency* currency, int64_t amount) {
    if (!currency) return 0;
    return SetAmount(currency, SaturatingMath::Subtract(currency->Value(), amount));
}

int64_t CurrencyManager::RemoveAmount(const CurrencyInfo* info, int64_t amount) { return RemoveAmount(GetCurrency(info), amount); }

int64_t CurrencyManager::AddAmount(const FinancialOperation& operation) {
    return AsOneBooking([&operation] {
        // A negative credit becomes a debit of its magnitude: -30 takes 30 from the balance and,
        // if no limit cuts it, is booked as -30.
        if (operation.Value() < 0) return RemoveAmount(operation);
        if (operation.Currency() && operation.Currency()->CustomAdd()) {
            // A behaviour may rewrite the operation's value, so it works on a copy and the
            // caller's operation stays as it was.
            FinancialOperation credited = operation;
            return ExecuteBehaviour(operation.Currency()->CustomAdd(), credited);
        }
        // The sum is taken on the operation's own currency and written to the one its type resolves to.
        Currency* target = GetCurrency(TypeOf(operation));
        const int64_t desired = SaturatingMath::Add(GetAmount(operation.Currency()), operation.Value());
        const int64_t change = SetAmount(target, desired);
        SaveOperation(ValuedCopy(operation, Moved(target, operation.Value(), desired)), "none");
        return change;
    });
}

int64_t CurrencyManager::AddAmount(FinancialOperationId id, CurrencyType currencyType, int64_t amount, FinancialOperationCategory category) {
    Currency* currency = GetCurrency(currencyType);
    // Carries the info of the currency found, so an Euro or Ad amount is recorded as hard
    // currency. Without a currency no balance changes, yet the full amount is still recorded.
    const FinancialOperation operation(id, currency ? currency->Info() : nullptr, amount, category, true);
    return AsOneBooking([&] {
        const int64_t desired = SaturatingMath::Add(currency ? currency->Value() : 0, amount);
        const int64_t change = AddAmount(currency, amount);
        SaveOperation(ValuedCopy(operation, Moved(currency, amount, desired)), "none");
        return change;
    });
}

// Takes the same steps as the AddAmount above, with the category fixed to Default and the pack
// name passed on to the analytics event.
int64_t CurrencyManager::AddHardCurrency(FinancialOperationId id, int64_t amount, const std::string& packName) {
    Currency* currency = GetCurrency(CurrencyType::HardCurrency);
    const FinancialOperation operation(id, currency ? currency->Info() : nullptr, amount, FinancialOperationCategory::Default, true);
    return AsOneBooking([&] {
        const int64_t desired = SaturatingMath::Add(currency ? currency->Value() : 0, amount);
        const int64_t change = AddAmount(currency, amount);
        SaveOperation(ValuedCopy(operation, Moved(currency, amount, desired)), packName);
        return change;
    });
}

int64_t CurrencyManager::RemoveAmount(const FinancialOperation& operation) {
    return AsOneBooking([&operation] {
        Currency* currency = GetCurrency(operation.Currency());
        // The ledger wants a negative number and the balance a positive amount to subtract,
        // whatever the sign given: 40 and -40 both book -40 and take 40, limits aside.
        const int64_t debit = NegatedMagnitude(operation.Value());
        const int64_t desired = SaturatingMath::Subtract(currency ? currency->Value() : 0, Absolute(operation.Value()));
        const int64_t change = RemoveAmount(currency, Absolute(operation.Value()));
        SaveOperation(ValuedCopy(operation, Moved(currency, debit, desired)), "none");
        return change;
    });
}

int64_t CurrencyManager::Remove(FinancialOperation& operation) {
    if (operation.Value() < 0) {
        engine::Debug::LogError(kNegativeRemoveError);
        return 0;
    }
    // Read through the operation's own currency, found by id, while the booking below writes to
    // the currency found by type.
    const int64_t newBalance = SaturatingMath::Subtract(GetAmount(operation.Currency()), operation.Value());
    // Sent before the booking, while the operation still holds its positive value: a custom remove
    // that pays turns it negative.
    if (newBalance < 0 && operation.Currency() && operation.Currency()->LogExpenseOverflow()) SendExpenseOverflow(operation);
    return AsOneBooking([&operation, newBalance] {
        // On this path newBalance has served only the overflow test; the behaviour computes its
        // own balance and makes its own ledger entry.
        if (operation.Currency() && operation.Currency()->CustomRemove())
            return ExecuteBehaviour(operation.Currency()->CustomRemove(), operation);
        Currency* target = GetCurrency(TypeOf(operation));
        const int64_t change = SetAmount(target, newBalance);
        // With a balance of 30, a floor of 0 and a value of 50: newBalance is -20, the balance
        // ends at 0, and -50 - (-20 - 0) = -30 is booked.
        SaveOperation(ValuedCopy(operation, Moved(target, NegatedMagnitude(operation.Value()), newBalance)), "none");
        return change;
    });
}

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
    // Must precede the booking, which lowers the balance and overwrites the value the event
    // reports. Unlike Remove, this does not ask the currency's LogExpenseOverflow.
    if (SaturatingMath::Subtract(currency->Value(), operation.Value()) < 0) SendExpenseOverflow(operation);
    AsOneBooking([currency, &operation] {
        const int64_t before = currency->Value();
        RemoveAmount(currency, operation.Value());
        // What left the balance: the amount, less what a floor kept in it.
        const int64_t moved = SaturatingMath::Subtract(currency->Value(), before);
        if (Offline()) {
            // A debit makes moved negative, so subtracting it raises the loss: 500 with a move of
            // -100 becomes 600.
            if (int64_t* loss = ProgressRecording::Hooks().offlineLoss ? ProgressRecording::Hooks().offlineLoss() : nullptr)
                *loss = SaturatingMath::Subtract(*loss, moved);
        }
        // Set before SaveOperation, so that the ledger and the caller both see what left the
        // balance: 150 asked of a balance of 100 with a floor of 0 becomes -100. To pay again with
        // the same object, a caller has to set its value anew.
        operation.SetValue(moved);
        SaveOperation(operation, "none");
    });
    return true;
}

void CurrencyManager::Earn(const FinancialOperation& operation, const std::string& packName) {
    AsOneBooking([&operation, &packName] {
        // Without a dollar currency this stays the full value, which is still recorded and,
        // offline, still counted as income.
        int64_t moved = operation.Value();
        if (Currency* dollar = GetCurrency(CurrencyType::Dollar)) {
            const int64_t desired = SaturatingMath::Add(dollar->Value(), operation.Value());
            AddAmount(dollar, operation.Value());
            moved = Moved(dollar, operation.Value(), desired);
        } else {
            engine::Debug::LogError("[CurrencyManager] Earning without a dollar currency: " + std::to_string(operation.Value()));
        }
        // Only an amount cut by the dollar's limits needs a corrected copy; otherwise the
        // operation is recorded as given.
        SaveOperation(moved == operation.Value() ? operation : ValuedCopy(operation, moved), packName);
        if (Offline()) {
            if (int64_t* income = ProgressRecording::Hooks().offlineIncome ? ProgressRecording::Hooks().offlineIncome() : nullptr)
                *income = SaturatingMath::Add(*income, moved);
        }
    });
}

namespace {
// Held outside the Registry, so the listener survives Initialize and the runtime reset. There is
// one slot: setting a listener replaces the previous one.
std::function<void(const FinancialOperation&)>& OnOperationRecorded() {
    static std::function<void(const FinancialOperation&)> listener;
    return listener;
}
}  // namespace

void CurrencyManager::SetOnOperationRecorded(std::function<void(const FinancialOperation&)> listener) {
    OnOperationRecorded() = std::move(listener);
}

void CurrencyManager::SaveOperation(const FinancialOperation& operation, const std::string& packName) {
    if (Offline()) {
        // Nothing is written, shown or sent now: the replay's batch save writes the queue.
        if (const auto& add = ProgressRecording::Hooks().addOfflineFinancialOperation) add(operation);
        return;
    }
    // Runs synchronously before the ledger row is added and, when called from a booking, inside
    // its transaction, so a slow listener holds up the booking.
    if (const auto& listener = OnOperationRecorded()) listener(operation);
    if (const auto& add = ProgressRecording::Hooks().addFinancialOperation) add(operation);
    if (operation.Notify()) MicroInfoManager::Notify(operation);
    operation.SendAnalytics(packName);
}

int64_t CurrencyManager::ConvertToDollar(const CurrencyInfo* info, int64_t amount) {
    const CurrencySettings* settings = Settings();
    if (!info || !settings) return 0;
    for (const CurrencyOperationInfo& entry : settings->SoftCurrencyConversion()) {
        // Matched by id, so another info object with the same id finds its rate too. The first
        // matching entry decides.
        if (!entry.Currency() || entry.Currency()->Id() != info->Id()) continue;
        int64_t product = 0;
        // On overflow the sign of the true product picks the end: a rate and an amount of opposite
        // signs give the smallest value, equal signs the largest.
        if (__builtin_mul_overflow(entry.Value(), amount, &product))
            product = (entry.Value() < 0) != (amount < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        // Through single precision, truncated toward zero into the 32-bit range (saturating).
        const float dollars = static_cast<float>(product);
        // In single precision this literal rounds up to 2147483648, so every value too large for
        // the cast below is caught; the next smaller float, 2147483520, still fits.
        if (dollars >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
        if (dollars <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
        // Single precision holds every whole number only up to 16777216, so a product of 16777217
        // comes out as 16777216.
        return static_cast<int32_t>(dollars);
    }
    return 0;
}

int64_t CurrencyManager::ConvertToDollar(const CurrencyOperationInfo& operation) {
    return ConvertToDollar(operation.Currency(), operation.Value());
}

void CurrencyManager::Convert(CurrencyType type) {
    Currency* currency = GetCurrency(type);
    if (!currency) return;
    // Computed before the balance is emptied, or there would be nothing left to convert: 250 at a
    // rate of 3 gives 750 dollars.
    const int64_t dollars = ConvertToDollar(currency->Info(), currency->Value());
    AddAmount(GetCurrency(CurrencyType::Dollar), dollars);
    SetAmount(currency, 0);
}

}  // namespace airport
