// The purchase engine: intents matched by identity, the store's answers, pending transactions,
// the handlers and the facade's forwarding.
#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "rx/CompositeDisposable.h"

namespace airport::QuenbyIAP {
namespace {

// Settings and engine share one object, so a single assignment resets both together.
struct State {
    IAPConfiguration configuration;
    // Null until PurchaseManager::Instance() is first called, and null again after a reset.
    std::unique_ptr<PurchaseManager> purchases;
};
// The function-local static is built on first use, so code that runs during static initialisation
// can already reach it, whatever the order of the translation units.
State& S() {
    static State state;
    return state;
}
// Puts the default settings back and destroys the engine together with its intents and pending
// list. A PurchaseManager reference kept from before dangles afterwards, so callers fetch it
// through Instance() each time.
const RuntimeReset kReset("shop.QuenbyIAP.PurchaseManager", [] { S() = State{}; });

// Builds a random version 4 UUID as text. The generator is seeded once and then shared by the
// calls, without a lock, which fits the main-thread rule of the package.
std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    // The bits of a fill the first three groups, those of b the last two.
    const uint64_t a = random(), b = random();
    // 32 hex digits and 4 dashes make 36 characters, plus the closing zero.
    char text[37];
    // Fixed bits mark the version and variant: the third group starts with 4, the fourth with 8,
    // 9, a or b. If the low 16 bits of a are 0x1abc, the mask leaves 0x0abc and the group prints
    // as 4abc. The casts make each argument match its format specifier, since uint64_t is not
    // unsigned long long on every platform.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32), static_cast<unsigned>((a >> 16) & 0xffff),
                  static_cast<unsigned>(0x4000 | (a & 0x0fff)), static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffull));
    return text;
}

const char* Bool(bool value) { return value ? "True" : "False"; }
const std::string& Title(const StoreProduct& product) { return product.metadata.localizedTitle; }

// Rethrowing is the only portable way to read the text out of an exception_ptr. A null pointer
// skips the rethrow and, like a thrown value that is not a std::exception, ends at the fallback
// text.
std::string Message(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Unknown exception";
}

}  // namespace

// ---- Names and exceptions.

const char* ToString(InitializationFailureReason reason) {
    // There is no default case, so compilers can warn when a new reason is left out. The return
    // after the switch still matters: InitializationFailure::Convert casts the store's number
    // unchecked, and a number outside the enum would otherwise run off the end.
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
        case InitializationFailureReason::Timeout: return "Timeout";
        case InitializationFailureReason::NoGooglePlayAccount: return "NoGooglePlayAccount";
    }
    return "PurchasingUnavailable";
}
const char* ToString(InitializationPhase phase) { return phase == InitializationPhase::Initialization ? "Initialization" : "FetchAdditionalProducts"; }
const char* ToString(StartingPurchaseFailure reason) {
    switch (reason) {
        case StartingPurchaseFailure::PluginNotInit: return "PluginNotInit";
        case StartingPurchaseFailure::PurchaseAlreadyInProgress: return "PurchaseAlreadyInProgress";
        case StartingPurchaseFailure::UnknownProductId: return "UnknownProductId";
    }
    return "PluginNotInit";
}

PluginInitializationFailedException::PluginInitializationFailedException(InitializationFailureReason reason, InitializationPhase phase)
    : IAPException(std::string("PluginInitializationFailedException : ") + ToString(phase) + " \n- InitializationFailureReason: " + ToString(reason)),
      Reason(reason),
      Phase(phase) {}

// The base class is built first, so the message reads productId before the member initialiser
// moves it away.
StartingPurchaseFailureException::StartingPurchaseFailureException(std::string productId, StartingPurchaseFailure reason)
    : IAPPurchaseException("PurchaseFailureException : Purchase\n- ProductId: " + productId + " \n- Error: " + ToString(reason)),
      PurchaseFailureReason(reason),
      ProductId(std::move(productId)) {}

// As above, the message is put together from product and description before both are moved into
// members.
StorePurchaseFailureException::StorePurchaseFailureException(StoreProduct product, platform::StorePurchaseFailureReason reason,
                                                             platform::StoreSpecificPurchaseErrorCode code, std::string description)
    : IAPPurchaseException("PurchaseFailureException : Purchase\n- Product: " + product.definition.id + " " + "\n- Error: " + platform::ToString(reason) +
                           " " + "\n- Specific Error Code: " + platform::ToString(code) + " " + "\n- Failure Description : " + description),
      PurchaseFailureReason(reason),
      SpecificPurchaseErrorCode(code),
      Product(std::move(product)),
      PurchaseFailureDescription(std::move(description)) {}

// ---- Products, intents, transactions.

const std::optional<StoreProduct>& ProductDependant::Product() const {
    // Only a missing product is looked up. A hit is copied, so later changes in the library do not
    // reach this object; a miss is not remembered, and the next call tries again.
    if (!_product)
        if (const StoreProduct* found = StoreLibrary::GetProduct(_productId)) _product = *found;
    return _product;
}

// Each intent gets a fresh GUID, even for a product bought before. The engine itself recognises
// intents by pointer, not by this text.
PurchaseIntent::PurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload)
    : ProductDependant(product), IntentGUID(NewGuid()), Payload(std::move(payload)) {}

// Starts from the product's own fields and refines them from the receipt JSON. Receipt text that
// cannot be parsed still yields a usable record, with the id, transaction id and raw receipt but
// an empty store name.
PurchaseRecord ReadPurchaseRecord(const StoreProduct& product) {
    PurchaseRecord record;
    record.productId = product.definition.id;
    record.transactionId = product.transactionId;
    record.receipt = product.receipt;
    // The false argument turns off exceptions: broken text gives a discarded value, which
    // is_object() rejects on the next line. The same test also stops arrays and bare strings, on
    // which value() would throw.
    const nlohmann::json receipt = nlohmann::json::parse(product.receipt, nullptr, false);
    if (!receipt.is_object()) return record;
    // value() hands back the null default for a missing key, so absent and non-string entries are
    // both passed over without a throw.
    if (receipt.value("Store", nlohmann::json()).is_string()) record.store = receipt["Store"].get<std::string>();
    // The receipt's id wins over product.transactionId, which remains as the fallback.
    if (receipt.value("TransactionID", nlohmann::json()).is_string()) record.transactionId = receipt["TransactionID"].get<std::string>();
    // Order id, purchase token and date are buried deeper in this store's receipt, so
    // GooglePurchaseData unpacks the text once more. For other stores they keep their empty and
    // zero defaults.
    if (record.store == "GooglePlay") {
        const GooglePurchaseData data(product.receipt);
        record.orderId = data.json.orderId;
        record.purchaseToken = data.json.purchaseToken;
        record.purchaseDate = data.json.purchaseTime;
    }
    return record;
}

Transaction::Transaction(const StoreProduct& product, PurchaseRecord receipt) : ProductDependant(product), Receipt(std::move(receipt)) {
    // A subscription's price comes from the subscription handler rather than from the listed
    // price, since the amount paid can differ, for instance in an introductory period.
    Price = product.definition.type == platform::ProductType::Subscription ? SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(product)
                                                                           : product.metadata.localizedPrice;
    // TransactionId is filled for the Android store alone and stays empty otherwise. Code that
    // needs an id for whatever store uses StoreTransactionId().
    if (const PurchaseRecord* google = GetGoogleReceipt())
        TransactionId = IAPManager::Configuration().UseOrderIdInsteadOfPurchaseTokenAsTransactionId ? google->orderId : google->purchaseToken;
}

std::optional<std::string> Transaction::GetGoogleOrderId() const {
    if (const PurchaseRecord* google = GetGoogleReceipt()) return google->orderId;
    return std::nullopt;
}

// ---- Handlers.

platform::PurchaseProcessingResult PurchaseHandler::GetPurchaseResult(const StoreProduct&, bool isPendingTransaction) {
    // Complete lets the store close the purchase at once. Pending keeps it open until
    // ConfirmPendingTransaction, so a purchase nobody has handled yet is not lost.
    return isPendingTransaction ? platform::PurchaseProcessingResult::Pending : platform::PurchaseProcessingResult::Complete;
}

// The base version only writes a log line; a handler that wants to grant the subscription
// overrides it.
void PurchaseHandler::OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct&, platform::StoreSpecificPurchaseErrorCode errorCode,
                                                                      const std::optional<std::string>& failureDescription) {
    IAPManager::Log(std::string("Purchase failed for Unknown reason, considered successful because it has a receipt.") + "\n errorCode = " +
                        platform::ToString(errorCode) + "\n failureDescription = " + failureDescription.value_or(""),
                    LoggingLevel::ERROR);
}

PurchaseIntentPtr DefaultPurchaseHandler::ConstructPurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload) {
    return std::make_shared<PurchaseIntent>(product, std::move(payload));
}

TransactionPtr DefaultPurchaseHandler::ConstructTransaction(const PurchaseIntent& purchaseIntent, const PurchaseRecord& receipt) {
    // The intent may know its product by id alone. An empty product then stands in, and the id is
    // copied over so that Transaction::ProductId() is still right for confirming.
    StoreProduct product = purchaseIntent.Product().value_or(StoreProduct{});
    if (product.definition.id.empty()) product.definition.id = purchaseIntent.ProductId();
    return std::make_shared<Transaction>(product, receipt);
}

// ---- Pending transactions.

rx::Observable<TransactionPtr> PendingTransactionHandler::PendingTransactions() const {
    // The stream captures the shared list, not this handler, and reads it when someone subscribes.
    // Transactions added or cleared between this call and the subscription therefore count.
    auto list = _pendingTransactions;
    rx::Subject<TransactionPtr> added = _added;
    return rx::Observable<TransactionPtr>::Create([list, added](const rx::ObserverPtr<TransactionPtr>& down) {
        // Iterating the live vector would break if an added entry made it reallocate, so the loop
        // walks a copy. The shared pointers in it also keep the transactions alive if the list is
        // cleared midway.
        const std::vector<TransactionPtr> current = *list;  // a subscriber may add while told
        for (const TransactionPtr& transaction : current) down->OnNext(transaction);
        return added.Subscribe([down](const TransactionPtr& transaction) { down->OnNext(transaction); });
    });
}

// Stores first and announces second, so a subscriber that looks at List() while being told already
// finds the transaction there.
void PendingTransactionHandler::AddPendingTransaction(TransactionPtr transaction) {
    const std::optional<StoreProduct>& product = transaction->Product();
    IAPManager::Log("Transaction added to pending transaction : " + (product ? Title(*product) : transaction->ProductId()), LoggingLevel::VERBOSE);
    _pendingTransactions->push_back(transaction);
    _added.OnNext(transaction);
}

// Empties the vector in place, because streams handed out earlier share it; swapping in a new one
// would leave them replaying old entries. Subscribers are not told.
void PendingTransactionHandler::ClearPendingTransactions() {
    IAPManager::Log("Clear pending transactions.", LoggingLevel::VERBOSE);
    _pendingTransactions->clear();
}

// ---- The purchase engine.

PurchaseManager& PurchaseManager::Instance() {
    // Created on demand, which also gives a fresh engine on the first call after a reset.
    if (!S().purchases) S().purchases = std::make_unique<PurchaseManager>();
    return *S().purchases;
}

// Falls back to the default handler, so the engine works before Init and after
// SetPurchaseHandler(nullptr), and callers need no null check.
PurchaseHandler& PurchaseManager::Handler() {
    if (!_purchaseHandler) _purchaseHandler = std::make_shared<DefaultPurchaseHandler>();
    return *_purchaseHandler;
}

PurchaseIntentPtr PurchaseManager::FindPurchaseIntent(const std::string& productId) const {
    const auto found = _purchaseIntents.find(productId);
    return found == _purchaseIntents.end() ? nullptr : found->second;
}

// Checks the request and registers the intent right away, but asks the store only when the
// returned stream is subscribed. Refusals are not thrown: they arrive as the stream's error. The
// stream gives one Purchase and completes, or fails once.
rx::Observable<Purchase> PurchaseManager::StartPurchase(const std::string& productId, std::shared_ptr<void> payload) {
    std::optional<StartingPurchaseFailure> failure;
    // A running purchase is tested first, so a second call for the same id reports
    // PurchaseAlreadyInProgress even if the store has since been dropped.
    if (FindPurchaseIntent(productId)) {
        IAPManager::Log("StartPurchase - Error purchase already in progress", LoggingLevel::ERROR);
        failure = StartingPurchaseFailure::PurchaseAlreadyInProgress;
    } else if (!StoreInitializer::Instance().IsInitialized().Value()) {
        IAPManager::Log("StartPurchase - Error the store plugin is not initialized", LoggingLevel::ERROR);
        failure = StartingPurchaseFailure::PluginNotInit;
    } else if (!StoreLibrary::GetProduct(productId)) {
        IAPManager::Log("StartPurchase - Error no product found for id " + productId, LoggingLevel::ERROR);
        failure = StartingPurchaseFailure::UnknownProductId;
    }
    if (failure) {
        const StartingPurchaseFailureException error(productId, *failure);
        IAPManager::Log(error.what(), LoggingLevel::ERROR);
        // The exception is captured by value, because the stream may be subscribed long after this
        // call has returned.
        return rx::Observable<Purchase>::Create([error](const rx::ObserverPtr<Purchase>& down) {
            down->OnError(std::make_exception_ptr(error));
            return rx::Disposable();
        });
    }
    // A copy, since the pointer belongs to the library and the intent has to outlast this call.
    const StoreProduct product = *StoreLibrary::GetProduct(productId);
    PurchaseIntentPtr intent = Handler().ConstructPurchaseIntent(product, std::move(payload));
    // Registered under the store's id for the product, the key OnPurchaseSuccess and
    // OnPurchaseFailed search by. From here on, further StartPurchase calls for it are refused
    // until the intent is cleared.
    _purchaseIntents[product.definition.id] = intent;
    IAPManager::Log("StartPurchase - product " + Title(product), LoggingLevel::VERBOSE);
    rx::Subject<Purchase> successes = _purchaseSuccessSubject;
    rx::Subject<std::pair<PurchaseIntentPtr, std::exception_ptr>> errors = _purchaseErrorSubject;
    // The stream captures this, so it must not be subscribed or disposed after the engine has been
    // destroyed by a reset.
    return rx::Observable<Purchase>::Create([this, intent, successes, errors](const rx::ObserverPtr<Purchase>& down) {
        // Shared by both listeners and the disposal below: whichever comes first sets it, and the
        // others then do nothing.
        auto ended = std::make_shared<bool>(false);
        rx::CompositeDisposable listening;
        // Listening first: an answer that comes back at once is not lost.
        listening.Add(successes.Subscribe([intent, ended, down](const Purchase& purchase) {
            // The subject carries the purchases of all products, so each stream compares intent
            // pointers and lets the rest pass.
            if (*ended || purchase.Intent != intent) return;
            *ended = true;
            down->OnNext(purchase);
            down->OnCompleted();
        }));
        listening.Add(errors.Subscribe([intent, ended, down](const std::pair<PurchaseIntentPtr, std::exception_ptr>& failed) {
            // A failure that matched no intent arrives with a null first, which never equals this
            // stream's intent.
            if (*ended || failed.first != intent) return;
            *ended = true;
            IAPManager::Log(Message(failed.second), LoggingLevel::ERROR);
            down->OnError(failed.second);
        }));
        // The store may answer inside this call. Both listeners are in place by then, and ended is
        // already true when the disposal below is created.
        platform::Billing::InitiatePurchase(intent->ProductId());
        // Disposing before the answer frees the product id for a new StartPurchase; it does not
        // cancel the purchase at the store. A success that arrives later finds no intent and takes
        // the pending route. After an answer, ended keeps this from erasing the intent of a newer
        // purchase of the same product.
        return rx::Disposable::Create([this, intent, ended, listening] {
            listening.Dispose();
            if (!*ended) {
                *ended = true;
                ClearPurchaseIntent(intent);
            }
        });
    });
}

void PurchaseManager::ConfirmPendingTransaction(const Transaction& transaction) {
    const std::optional<StoreProduct>& product = transaction.Product();
    IAPManager::Log("Confirming pending transaction: " + (product ? Title(*product) : transaction.ProductId()), LoggingLevel::VERBOSE);
    if (!StoreListener::Instance()->HasController()) {
        // Without a store there is nothing to close: the purchase stays open and comes back.
        IAPManager::Log("The store is not initialized: the transaction stays pending", LoggingLevel::ERROR);
        return;
    }
    // Passes the store's own id. Transaction::TransactionId would not do, as it may hold an order
    // id or purchase token, or be empty.
    platform::Billing::ConfirmPendingPurchase(transaction.ProductId(), transaction.StoreTransactionId());
}

// The handler is called while the list is still full, so it can read the entries through
// Pending().List() before they go.
void PurchaseManager::ClearPendingTransactions() {
    Handler().OnClearPendingTransactions();
    IAPManager::Log("Clear pending transactions.", LoggingLevel::VERBOSE);
    _pendingTransactionHandler.ClearPendingTransactions();
}

// Erases by product id. Null is accepted for answers that matched no intent, and an id that is not
// registered changes nothing, as with the intents OnPurchaseSuccess builds itself.
void PurchaseManager::ClearPurchaseIntent(const PurchaseIntentPtr& intent) {
    IAPManager::Log("Clear purchase intent", LoggingLevel::VERBOSE);
    if (intent) _purchaseIntents.erase(intent->ProductId());
}

// Sorts a successful purchase into one of three ends. With an intent and an observer it goes to
// the waiting stream, and the default handler answers Complete. Without them it is pending: a
// deferred payment is left to the store, anything else joins the pending list, and the default
// answer is Pending.
platform::PurchaseProcessingResult PurchaseManager::OnPurchaseSuccess(const StoreProduct& product) {
    PurchaseIntentPtr intent = FindPurchaseIntent(product.definition.id);
    // Tells whether anyone listens to the shared subject at all, not whether this particular
    // intent has a listener.
    const bool hasObservers = _purchaseSuccessSubject.HasObservers();
    // No intent means that no StartPurchase is waiting for this product, as when the store brings
    // back a purchase left open earlier.
    bool pending = !intent;
    if (intent && !hasObservers) {
        IAPManager::Log("No observer found for this purchase (productId=" + product.definition.id + ", productName=" + Title(product) +
                            "). This is suspicious because this purchaseis not tagged as 'Pending'.",
                        LoggingLevel::ERROR);
        pending = true;
    }
    // This substitute has no payload and is not registered, so it does not block a StartPurchase
    // for the same product.
    if (!intent) intent = Handler().ConstructPurchaseIntent(product, nullptr);
    TransactionPtr transaction = Handler().ConstructTransaction(*intent, ReadPurchaseRecord(product));
    // Called on all three routes, before any stream hears of the purchase. The deferral is checked
    // only further down, so a deferred payment comes here too, with pending true.
    Handler().OnProcessSuccessfulPurchase(*intent, *transaction, pending);
    IAPManager::Log(std::string("Purchase is pending: ") + Bool(pending) + " | has observers: " + Bool(hasObservers), LoggingLevel::VERBOSE);
    const platform::PurchaseProcessingResult result = Handler().GetPurchaseResult(product, pending);
    if (!pending) {
        // Cleared before publishing, so a subscriber can start the same product again from its
        // callback without being refused.
        ClearPurchaseIntent(intent);
        _purchaseSuccessSubject.OnNext(Purchase{intent, transaction});
        return result;
    }
    // Only the Android store's receipts say whether the payment is deferred.
    const bool deferred = transaction->GetGoogleReceipt() && GooglePurchaseData(product.receipt).IsDeferred();
    IAPManager::Log("Purchase for product " + Title(product) + " is deferred purchase = " + Bool(deferred), LoggingLevel::VERBOSE);
    // An unpaid purchase must not appear among the pending transactions, where the game would
    // deliver it. Pending is returned whatever the handler chose, since completing would close a
    // purchase that has not been paid.
    if (deferred) {
        ClearPurchaseIntent(intent);
        return platform::PurchaseProcessingResult::Pending;
    }
    IAPManager::Log("Pending transaction received but no observer was found, storing it in the PendingTransaction list", LoggingLevel::VERBOSE);
    ClearPurchaseIntent(intent);
    // The intent is already gone here, so a subscriber told of the transaction may start a new
    // purchase of the product.
    _pendingTransactionHandler.AddPendingTransaction(transaction);
    return result;
}

// Publishes the failure with whatever intent is registered. With none, the pair holds null and no
// purchase stream reacts.
void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, platform::StorePurchaseFailureReason reason,
                                       platform::StoreSpecificPurchaseErrorCode code, const std::optional<std::string>& description) {
    PurchaseIntentPtr intent = FindPurchaseIntent(product.definition.id);
    _purchaseErrorSubject.OnNext({intent, std::make_exception_ptr(StorePurchaseFailureException(product, reason, code, description.value_or("")))});
    ClearPurchaseIntent(intent);
}

void PurchaseManager::OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct& product, platform::StoreSpecificPurchaseErrorCode code,
                                                                      const std::optional<std::string>& description) {
    Handler().OnPurchaseSubscriptionUnknownFailureWithReceipt(product, code, description);
}

// ---- The facade.

IAPConfiguration& IAPManager::Configuration() { return S().configuration; }
const rx::IReadOnlyReactiveProperty<bool>& IAPManager::IsInitialized() { return StoreInitializer::Instance().IsInitialized(); }
rx::Observable<TransactionPtr> IAPManager::PendingTransactions() { return PurchaseManager::Instance().Pending().PendingTransactions(); }

// The handler is set and old state cleared at the call itself, while the store attempts wait for a
// subscription. Success for a purchase started before Init finds no intent afterwards and is
// treated as pending.
rx::Observable<rx::Unit> IAPManager::Init(std::vector<ProductDefinition> productDefinitions, std::shared_ptr<PurchaseHandler> purchaseHandler) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    // Comes before the clearing, so OnClearPendingTransactions reaches the new handler and not the
    // old one.
    purchases.SetPurchaseHandler(purchaseHandler ? std::move(purchaseHandler) : std::make_shared<DefaultPurchaseHandler>());
    purchases.ClearPendingTransactions();
    purchases.ClearPurchaseIntents();
    return StoreInitializer::Instance().Initialize(std::move(productDefinitions));
}

rx::Observable<rx::Unit> IAPManager::Refresh() { return StoreInitializer::Instance().Refresh(); }

// Unlike Init, this keeps the handler and the running intents; only the pending list is emptied.
rx::Observable<rx::Unit> IAPManager::FetchAdditionalProducts(std::vector<ProductDefinition> productDefinitions) {
    PurchaseManager::Instance().ClearPendingTransactions();
    return StoreInitializer::Instance().FetchAdditionalProducts(std::move(productDefinitions));
}

void IAPManager::Drop() { StoreListener::Drop(); }
StoreProduct* IAPManager::GetProduct(const std::string& productId) { return StoreLibrary::GetProduct(productId); }

std::vector<StoreProduct> IAPManager::GetAllProducts() {
    // Without a controller the plugin is not asked, and the caller gets an empty list.
    if (!StoreListener::Instance()->HasController()) return {};
    return platform::Billing::Products();
}

// Empty both for an unknown id and for a product of another type, so GetSubscriptionInfo and
// IsSubscribed need no type check of their own.
std::optional<Subscription> IAPManager::GetSubscription(const std::string& productId) {
    const StoreProduct* product = StoreLibrary::GetProduct(productId);
    if (!product || product->definition.type != platform::ProductType::Subscription) return std::nullopt;
    return Subscription(productId);
}

std::string IAPManager::GetProductFormattedPrice(const std::string& productId) { return StoreLibrary::GetProductFormattedPrice(productId); }
std::string IAPManager::FormatPriceWithCurrency(double value, const std::string& isoCurrencyCode) {
    return CurrencyCodeMapper::FormatPrice(value, isoCurrencyCode);
}
rx::Observable<Purchase> IAPManager::StartPurchase(const std::string& productId, std::shared_ptr<void> payload) {
    return PurchaseManager::Instance().StartPurchase(productId, std::move(payload));
}
void IAPManager::ClearPendingTransactions() { PurchaseManager::Instance().ClearPendingTransactions(); }
void IAPManager::ConfirmPendingPurchase(const Transaction& transaction) { PurchaseManager::Instance().ConfirmPendingTransaction(transaction); }

// An empty result can mean that the id is no subscription or that the store has no info about it.
std::optional<SubscriptionInfo> IAPManager::GetSubscriptionInfo(const std::string& subscriptionId) {
    const auto subscription = GetSubscription(subscriptionId);
    return subscription ? SubscriptionHandler::Instance().GetSubscriptionInfo(*subscription) : std::nullopt;
}
bool IAPManager::IsSubscribed(const std::string& subscriptionId) {
    const auto subscription = GetSubscription(subscriptionId);
    return subscription && SubscriptionHandler::Instance().IsSubscribed(*subscription);
}
double IAPManager::GetPurchasedPriceForSubscription(const Subscription& subscription) {
    const auto& product = subscription.Product();
    // -1 marks an unknown product, so callers test for a negative value before showing a price.
    if (!product) return -1;
    return SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(*product);
}

platform::AppleStoreExtension* IAPManager::AppleExtensions() { return StoreListener::Instance()->Extensions().apple.get(); }
platform::GoogleStoreExtension* IAPManager::GoogleExtensions() { return StoreListener::Instance()->Extensions().google.get(); }
// Does nothing where the Apple extension is absent.
void IAPManager::SetSimulateAskToBuy(bool value) {
    if (platform::AppleStoreExtension* apple = AppleExtensions()) apple->simulateAskToBuy = value;
}

// Drops messages above the configured threshold, then picks the console channel by numeric ranges,
// so a level between the named ones still lands somewhere: 12 would go out as a warning.
void IAPManager::Log(const std::string& text, LoggingLevel level) {
    const IAPConfiguration& configuration = Configuration();
    if (!LogUtils::ShouldLog(configuration.LoggingLevel, level)) return;
    std::string message = "IAP: " + text;
    const int value = static_cast<int>(level);
    // Takes in FATAL (5) and ERROR (10); WARN is 15 and INFO 20, which leaves VERBOSE (25) for the
    // last branch.
    if (value < 11) {
        // The colour tag sets the package's own error lines apart in a console that renders rich
        // text. Other levels stay plain.
        if (configuration.DifferentiateHandledErrorLog) message = "<color=#FF7AEDFF>" + message + "</color>";
        engine::Debug::LogError(message);
    } else if (value <= 15) {
        engine::Debug::LogWarning(message);
    } else if (value <= 20) {
        engine::Debug::Log(message);
    } else {
        // The verbose details go to the game's verbose log: the terminal stays quiet by default.
        engine::Debug::LogVerbose(message);
    }
}

}  // namespace airport::QuenbyIAP
