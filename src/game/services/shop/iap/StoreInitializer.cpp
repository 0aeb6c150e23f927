// The store's initialisation (a time-out and retries per attempt), the plugin's listener, product
// fetches and the product lookup.
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "rx/Scheduler.h"
#include "rx/SerialDisposable.h"

namespace airport::QuenbyIAP {
namespace {

// The process-wide pair behind both Instance() methods. The listener is shared because the store
// plugin is handed it too; the initialiser has this one owner.
struct State {
    std::unique_ptr<StoreInitializer> initializer;
    std::shared_ptr<StoreListener> listener;
};
State& S() {
    static State state;
    return state;
}
// Assigning an empty State destroys the initialiser and lets go of the listener; the next
// Instance() calls build new ones.
const RuntimeReset kReset("shop.QuenbyIAP.StoreInitializer", [] { S() = State{}; });

// Rethrowing is the way to look inside an exception_ptr. A null pointer, or something thrown that
// is no std::exception, gives "Unknown exception".
std::string Message(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Unknown exception";
}

// The caught exception may end with its handler, so it is copied into the caller's `holder`. The
// returned pointer points into that copy and is good only as long as `holder` lives unchanged.
// Null for no error or one of another type.
const PluginInitializationFailedException* AsInitFailure(std::exception_ptr error, std::optional<PluginInitializationFailedException>& holder) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const PluginInitializationFailedException& e) {
        holder = e;
        return &*holder;
    } catch (...) {
    }
    return nullptr;
}

// `attempt` run up to `attempts` times, each under a time-out ending with `timeoutError`; `retry`
// says whether an error is tried again. The stream gives the first success's value, or the last
// error. Every attempt is a fresh subscription; at most `attempts` of them, so no unbounded chain.
rx::Observable<rx::Unit> WithRetries(std::function<rx::Observable<rx::Unit>()> attempt, int32_t attempts, int32_t timeoutSeconds,
                                     std::function<std::exception_ptr()> timeoutError, std::function<bool(std::exception_ptr)> retry) {
    // Captures by value: the subscription may come long after WithRetries has returned and its
    // parameters are gone.
    return rx::Observable<rx::Unit>::Create([=](const rx::ObserverPtr<rx::Unit>& down) {
        // Shared by the attempts of one subscription. `done` counts attempts started, and `over`
        // is set once for good, by the final result or by disposal.
        struct Run {
            int32_t done = 0;
            bool over = false;
            rx::SerialDisposable current;
            rx::SerialDisposable timer;
        };
        auto run = std::make_shared<Run>();
        auto start = std::make_shared<std::function<void()>>();
        // The function reaches itself through a weak pointer, as a strong one would be a cycle
        // that is never freed. The strong pointer sits in the disposable returned below.
        std::weak_ptr<std::function<void()>> weakStart = start;
        *start = [=] {
            ++run->done;
            // One flag per attempt, whereas `over` covers the whole run. The time-out and the
            // answer race for it and the first wins; a late signal from an earlier attempt still
            // meets its own flag, already set, and cannot disturb the current one.
            auto settled = std::make_shared<bool>(false);
            const auto fail = [=](std::exception_ptr error) {
                if (*settled || run->over) return;
                *settled = true;
                run->timer.Clear();
                run->current.Clear();
                // `done` already includes the failed attempt. With `attempts` 3, failures at 1 and
                // 2 start again and the one at 3 is passed on. Zero or a negative count is treated
                // as 1, so the first attempt still runs and its error is final.
                if (run->done < std::max(1, attempts) && retry(error)) {
                    if (auto again = weakStart.lock()) (*again)();
                    return;
                }
                run->over = true;
                down->OnError(error);
            };
            // Armed before the subscription, so an attempt that answers inside Subscribe finds its
            // timer in place to be cleared.
            run->timer.Set(rx::Scheduler::MainThreadIgnoreTimeScale().Schedule(TimeSpan::FromSeconds(timeoutSeconds), [=] { fail(timeoutError()); }));
            // Only a value or an error settles an attempt. One that completes without a value is
            // left to its time-out.
            run->current.Set(attempt().Subscribe(
                [=](const rx::Unit&) {
                    if (*settled || run->over) return;
                    *settled = true;
                    run->over = true;
                    run->timer.Clear();
                    down->OnNext(rx::Unit{});
                    down->OnCompleted();
                },
                fail));
        };
        (*start)();
        // Sets `over` first, so anything still arriving while the timer and the subscription go
        // down is ignored. Holding `start` here is what lets a later retry lock its weak pointer.
        return rx::Disposable::Create([run, start] {
            run->over = true;
            run->timer.Dispose();
            run->current.Dispose();
        });
    });
}

}  // namespace

// ---- The listener.

std::shared_ptr<StoreListener> StoreListener::Instance() {
    if (!S().listener) S().listener = std::make_shared<StoreListener>();
    return S().listener;
}

// The static pointer is let go before the initialiser is told, so an Instance() call from then on
// creates a new listener. This may release the last reference: a listener's own method must hold
// itself alive before calling it.
void StoreListener::Drop() {
    IAPManager::Log("The store instance was dropped.", LoggingLevel::VERBOSE);
    S().listener.reset();
    StoreInitializer::Instance().OnDropStoreListener();
}

void StoreListener::OnInitialized(const platform::StoreExtensions& extensions) {
    // The controller flag must be up before OnInitSuccess: the success travels through the subject
    // into Initialize's Select, which reads HasController() to set the initialised flag.
    _controller = true;
    _extensions = extensions;
    SubscriptionHandler::Instance().RefreshAppleIntroductoryInfo(extensions.apple.get());
    StoreInitializer::Instance().OnInitSuccess();
}

void StoreListener::OnInitializeFailed(platform::StoreInitializationFailureReason reason) {
    // Drop may release the last other reference to this object; `keep` holds it until the method
    // returns.
    const auto keep = shared_from_this();
    // Dropped before the failure is reported, because the report can start the next attempt at
    // once, and that attempt takes its listener from Instance(). Dropping afterwards would throw
    // the new one away.
    Drop();
    StoreInitializer::Instance().OnInitFailed(InitializationFailure::Convert(reason));
}

void StoreListener::OnAndroidServiceDisconnected() {
    const auto keep = shared_from_this();
    IAPManager::Log("Unable to connect to the Google Play Billing service. User may not have a Google account on their device.", LoggingLevel::VERBOSE);
    // Reported before the drop, unlike in OnInitializeFailed. Initialize does not retry this
    // reason, so the report starts no new attempt whose listener the drop would discard.
    StoreInitializer::Instance().OnInitFailed(InitializationFailureReason::NoGooglePlayAccount);
    Drop();
}

platform::PurchaseProcessingResult StoreListener::ProcessPurchase(const StoreProduct& product) {
    const platform::PurchaseProcessingResult result = PurchaseManager::Instance().OnPurchaseSuccess(product);
    IAPManager::Log(std::string("Purchase considered ") + (result == platform::PurchaseProcessingResult::Complete ? "Complete" : "Pending"),
                    LoggingLevel::VERBOSE);
    return result;
}

void StoreListener::OnPurchaseFailed(const StoreProduct& product, platform::StorePurchaseFailureReason reason) {
    platform::StoreSpecificPurchaseErrorCode code = platform::StoreSpecificPurchaseErrorCode::Unknown;
    std::optional<std::string> description;
    // Without a transaction history the code stays Unknown and the description unset.
    if (const auto& history = _extensions.transactionHistory) {
        code = history->lastStoreSpecificPurchaseErrorCode;
        description = history->lastPurchaseFailureDescription;
    }
    // A subscription that failed for an unknown reason but has a receipt is handled as bought: the
    // success goes first, then the report with the store's details, and OnPurchaseFailed is
    // skipped. All three conditions count; a consumable with the same reason is an ordinary
    // failure.
    if (product.definition.type == platform::ProductType::Subscription && product.hasReceipt && reason == platform::StorePurchaseFailureReason::Unknown) {
        PurchaseManager::Instance().OnPurchaseSuccess(product);
        PurchaseManager::Instance().OnPurchaseSubscriptionUnknownFailureWithReceipt(product, code, description);
        return;
    }
    PurchaseManager::Instance().OnPurchaseFailed(product, reason, code, description);
}

// ---- The initialiser.

StoreInitializer& StoreInitializer::Instance() {
    if (!S().initializer) S().initializer = std::make_unique<StoreInitializer>();
    return *S().initializer;
}

// Passing false lowers the flag only; the mark in GameInitializationStatus is not taken back here.
void StoreInitializer::SetInitialized(bool value) {
    _isInitialized.SetValue(value);
    if (value) GameInitializationStatus::MarkIAPInitialized();
}

rx::Observable<rx::Unit> StoreInitializer::Initialize(std::vector<ProductDefinition> productDefinitions) {
    // This part runs when Initialize is called, while the attempts themselves wait for a
    // subscription to the returned stream.
    if (_isInitialized.Value()) {
        IAPManager::Log("Try to init an init plugin, so we drop the current instance.", LoggingLevel::INFO);
        StoreListener::Drop();
    }
    if (IAPManager::Configuration().LoggingLevel == LoggingLevel::VERBOSE) {
        std::string text;
        for (const ProductDefinition& definition : productDefinitions)
            text += "id: " + definition.id + "\nstore-specific id: " + definition.StoreSpecificId() + "\ntype: " + platform::ToString(definition.type) +
                    "\nenabled: " + (definition.enabled ? "enabled" : "disabled") + "\n\n";
        IAPManager::Log(text, LoggingLevel::VERBOSE);
    }
    // Kept because StartInitialize reads the list anew for each attempt and Refresh passes it in
    // again.
    _productDefinitions = std::move(productDefinitions);
    IAPManager::Log("Start the initialization of the StoreListener.", LoggingLevel::VERBOSE);
    const IAPConfiguration& configuration = IAPManager::Configuration();
    return WithRetries([this] { return StartInitialize(); }, configuration.RetryAttempt, configuration.InitializationTimeoutTime,
                       [] {
                           return std::make_exception_ptr(
                               PluginInitializationFailedException(InitializationFailureReason::Timeout, InitializationPhase::Initialization));
                       },
                       [](std::exception_ptr error) {
                           // A device without a store account fails at once: no other attempt.
                           std::optional<PluginInitializationFailedException> holder;
                           // Null for errors of another type, which are therefore retried, as are
                           // time-outs and the remaining reasons.
                           const auto* failure = AsInitFailure(error, holder);
                           return !(failure && failure->Reason == InitializationFailureReason::NoGooglePlayAccount);
                       })
        .Select([this](const rx::Unit& value) {
            // Before the value goes on: its subscriber already reads the flag true.
            SetInitialized(StoreListener::Instance()->HasController());
            return value;
        })
        .DoOnError([this](std::exception_ptr error) {
            // Reached once per run, with the final error; failures that are retried stay inside
            // WithRetries.
            IAPManager::Log(Message(error), LoggingLevel::FATAL);
            SetInitialized(StoreListener::Instance()->HasController());
        });
}

rx::Observable<rx::Unit> StoreInitializer::StartInitialize() {
    rx::Subject<rx::Unit> successes = _initSuccessSubject;
    rx::Subject<std::exception_ptr> errors = _initErrorSubject;
    std::vector<ProductDefinition> products = _productDefinitions;
    return rx::Observable<rx::Unit>::Create([successes, errors, products](const rx::ObserverPtr<rx::Unit>& down) {
        // Shared by both subscriptions, so the first answer, success or failure, silences the
        // other.
        auto done = std::make_shared<bool>(false);
        // Both subjects are listened to before the store is called. They do not replay, so an
        // answer given inside Billing::Initialize would otherwise be lost and the attempt would
        // run into its time-out.
        rx::CompositeDisposable listening;
        listening.Add(successes.Subscribe([down, done](const rx::Unit&) {
            if (*done) return;
            *done = true;
            down->OnNext(rx::Unit{});
            down->OnCompleted();
        }));
        listening.Add(errors.Subscribe([down, done](const std::exception_ptr& error) {
            if (*done) return;
            *done = true;
            down->OnError(error);
        }));
        IAPManager::Log(std::string("Store plugin initialization starts (test store: ") + (IAPConfiguration::UseFakeStore ? "True" : "False") +
                            ", test store UI mode: Default)",
                        LoggingLevel::VERBOSE);
        // After a failure has dropped the listener, Instance() makes a new one here for the next
        // attempt.
        platform::Billing::Initialize(products, StoreListener::Instance());
        // Disposing ends the listening only; the store's own initialisation is not called off.
        return listening.AsDisposable();
    });
}

void StoreInitializer::OnInitSuccess() {
    IAPManager::Log("Store plugin initialization succeeded.", LoggingLevel::VERBOSE);
    _initSuccessSubject.OnNext(rx::Unit{});
}

void StoreInitializer::OnInitFailed(InitializationFailureReason reason) {
    IAPManager::Log(std::string("Store plugin initialization failed: ") + ToString(reason), LoggingLevel::FATAL);
    // The failure goes out as an ordinary value. OnError would end the subject, and later attempts
    // could no longer hear from it.
    _initErrorSubject.OnNext(std::make_exception_ptr(PluginInitializationFailedException(reason, InitializationPhase::Initialization)));
}

rx::Observable<rx::Unit> StoreInitializer::Refresh() {
    StoreListener::Drop();
    // The by-value parameter copies the list first, so Initialize can move it back into the same
    // member.
    return Initialize(_productDefinitions);
}

// Each subscription sends a new request with its own copy of the products, which is what lets
// WithRetries repeat it.
rx::Observable<rx::Unit> StoreInitializer::FetchAttempt(const std::vector<ProductDefinition>& products) {
    return rx::Observable<rx::Unit>::Create([products](const rx::ObserverPtr<rx::Unit>& down) {
        IAPManager::Log("FetchAdditionalProducts - start", LoggingLevel::VERBOSE);
        platform::Billing::FetchAdditionalProducts(
            products,
            [down] {
                IAPManager::Log("FetchAdditionalProducts - success", LoggingLevel::VERBOSE);
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            },
            [down](platform::StoreInitializationFailureReason reason) {
                IAPManager::Log(std::string("FetchAdditionalProducts - fail (") + platform::ToString(reason) + ")", LoggingLevel::ERROR);
                down->OnError(std::make_exception_ptr(PluginInitializationFailedException(reason, InitializationPhase::FetchAdditionalProducts)));
            });
        // There is nothing to cancel. A callback that comes after the time-out is discarded by the
        // attempt's settled flag in WithRetries.
        return rx::Disposable();
    });
}

rx::Observable<rx::Unit> StoreInitializer::FetchAdditionalProducts(std::vector<ProductDefinition> productMap) {
    const IAPConfiguration& configuration = IAPManager::Configuration();
    // Unlike in Initialize, each error is retried, whatever its reason, and the initialised flag
    // is left alone.
    return WithRetries([this, productMap] { return FetchAttempt(productMap); }, configuration.RetryAttempt, configuration.InitializationTimeoutTime,
                       [] {
                           return std::make_exception_ptr(
                               PluginInitializationFailedException(InitializationFailureReason::Timeout, InitializationPhase::FetchAdditionalProducts));
                       },
                       [](std::exception_ptr) { return true; })
        .DoOnError([](std::exception_ptr error) { IAPManager::Log(Message(error), LoggingLevel::FATAL); });
}

void StoreInitializer::LoadAppleProductJsonDictionary() {
    // Without the Apple extension the dictionary keeps what it held before.
    if (const platform::AppleStoreExtension* apple = StoreListener::Instance()->Extensions().apple.get()) {
        _appleProductJsonDictionary = apple->productDetails;
        IAPManager::Log("AppleProductJsonDictionary Loaded", LoggingLevel::VERBOSE);
    }
}

// ---- Products.

StoreProduct* StoreLibrary::GetProduct(const std::string& productId) {
    // Before the store has a controller the plugin is not asked at all.
    if (!StoreListener::Instance()->HasController()) return nullptr;
    return platform::Billing::FindProduct(productId);
}

std::string StoreLibrary::GetProductFormattedPrice(const std::string& productId) {
    const StoreProduct* product = GetProduct(productId);
    // An empty string stands for "no price": the store is not ready or the product was not found.
    if (!product) return std::string();
    return CurrencyCodeMapper::FormatProductPrice(*product, product->metadata.localizedPrice);
}

}  // namespace airport::QuenbyIAP
