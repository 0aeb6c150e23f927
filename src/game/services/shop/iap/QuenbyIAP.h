/*
 * Turns the store's answers into one stream per purchase. StartPurchase registers a PurchaseIntent
 * under its product id and asks the store once subscribed; PurchaseManager publishes the answer on
 * a shared subject, where each waiting stream finds its own by intent pointer. A success nobody
 * waits for becomes a pending Transaction, which by default stays open at the store until
 * confirmed. PurchaseHandler lets the game build these objects and decide the store's reply. Init
 * comes first: StartPurchase fails until StoreInitializer reports true.
 */
#pragma once
// The in-app purchase package over the store's billing plugin (platform/billing): its settings and
// logging ("IAP: " under its own level threshold), the store's initialisation with a time-out and
// retries, the listener of the plugin's callbacks, product lookup and price texts, starting and
// confirming purchases, the purchases nobody waits for (pending transactions), subscriptions and
// the Android store's purchase data. The game sees the static facade IAPManager. Main thread only:
// the plugin answers there and every stream runs synchronously on it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/billing/Billing.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport::QuenbyIAP {

using platform::ProductDefinition;
using platform::StoreProduct;

// ---- Settings and logging.

enum class LoggingLevel : int32_t { OFF = 0, FATAL = 5, ERROR = 10, WARN = 15, INFO = 20, VERBOSE = 25 };

// Read afresh at each use, so a change made through IAPManager::Configuration() applies from the
// next log line or transaction on. A reset brings these defaults back.
struct IAPConfiguration {
    // The member hides the enum of the same name inside this struct, which is why the type is
    // written with its namespace.
    QuenbyIAP::LoggingLevel LoggingLevel = QuenbyIAP::LoggingLevel::ERROR;
    bool DifferentiateHandledErrorLog = false;
    // Selects what Transaction::TransactionId holds for Android purchases: the order id if true,
    // the purchase token if false. Transactions already built keep theirs.
    bool UseOrderIdInsteadOfPurchaseTokenAsTransactionId = true;
    int32_t InitializationTimeoutTime = 18;  // seconds, one attempt
    int32_t RetryAttempt = 3;                // attempts in all
    // The package never picks a test store itself.
    static constexpr bool UseFakeStore = false;
};

struct LogUtils {
    // A higher number means more detail. With the threshold at ERROR (10), a FATAL message (5) and
    // an ERROR message (10) pass, while WARN (15) is dropped.
    static bool ShouldLog(LoggingLevel threshold, LoggingLevel message) { return static_cast<int>(threshold) >= static_cast<int>(message); }
};
struct Utils {
    // Treats a missing text and an empty one alike.
    static bool IsNotNullEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }
};

// ---- Failures.

enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2, Timeout = 3, NoGooglePlayAccount = 4 };
// Tells in an exception whether the first initialisation or a later product fetch failed.
enum class InitializationPhase : int32_t { Initialization = 0, FetchAdditionalProducts = 1 };
// Refusals decided before the store is asked. What the store itself reports comes as
// StorePurchaseFailureException.
enum class StartingPurchaseFailure : int32_t { PluginNotInit = 0, PurchaseAlreadyInProgress = 1, UnknownProductId = 2 };
const char* ToString(InitializationFailureReason reason);
const char* ToString(InitializationPhase phase);
const char* ToString(StartingPurchaseFailure reason);
struct InitializationFailure {
    // The store's reason keeps its number.
    static InitializationFailureReason Convert(platform::StoreInitializationFailureReason reason) {
        // Works only while both enums number their reasons alike, so a value added or moved in one
        // has to be matched in the other.
        return static_cast<InitializationFailureReason>(static_cast<int32_t>(reason));
    }
};

// Common base of the package's errors. Catching it covers initialisation and purchases, while
// IAPPurchaseException narrows that to purchases.
class IAPException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class IAPPurchaseException : public IAPException {
public:
    using IAPException::IAPException;
};
class PluginInitializationFailedException : public IAPException {
public:
    // Takes the plugin's reason and delegates to the constructor below, so the message is written
    // in one place.
    PluginInitializationFailedException(platform::StoreInitializationFailureReason reason, InitializationPhase phase)
        : PluginInitializationFailedException(InitializationFailure::Convert(reason), phase) {}
    PluginInitializationFailedException(InitializationFailureReason reason, InitializationPhase phase);
    InitializationFailureReason Reason;
    InitializationPhase Phase;
};
// Reaches the caller as the error of the StartPurchase stream. The store has not been contacted at
// that point, so there is nothing to undo.
class StartingPurchaseFailureException : public IAPPurchaseException {
public:
    StartingPurchaseFailureException(std::string productId, StartingPurchaseFailure reason);
    StartingPurchaseFailure PurchaseFailureReason;
    std::string ProductId;
};
// Published when the store turns down or breaks off a purchase. The reason and code are kept as
// fields, so the game can react to them without parsing the message.
class StorePurchaseFailureException : public IAPPurchaseException {
public:
    StorePurchaseFailureException(StoreProduct product, platform::StorePurchaseFailureReason reason, platform::StoreSpecificPurchaseErrorCode code,
                                  std::string description);
    platform::StorePurchaseFailureReason PurchaseFailureReason;
    platform::StoreSpecificPurchaseErrorCode SpecificPurchaseErrorCode;
    // A copy, so the exception remains readable after the store's product list has changed.
    StoreProduct Product;
    std::string PurchaseFailureDescription;
};

// ---- Products, intents, transactions.

class ProductDependant {
public:
    virtual ~ProductDependant() = default;
    // Stores the id alone; Product() searches the library when first asked.
    explicit ProductDependant(std::string productId) : _productId(std::move(productId)) {}
    // Takes a snapshot of the product, so no lookup happens later.
    explicit ProductDependant(const StoreProduct& product) : _productId(product.definition.id), _product(product) {}
    const std::string& ProductId() const { return _productId; }
    // Looked up by id when not known yet (and kept once found).
    const std::optional<StoreProduct>& Product() const;
    // Changes product and id together, so that the two cannot name different products. An intent
    // already registered must not be moved to another id this way, because the engine erases it by
    // its current ProductId().
    void SetProduct(const StoreProduct& product) {
        _product = product;
        _productId = product.definition.id;
    }

protected:
    std::string _productId;
    // Mutable because the const Product() fills it on the first successful lookup.
    mutable std::optional<StoreProduct> _product;
};

class PurchaseIntent : public ProductDependant {
public:
    // Needs a full product, so an intent made here has its title and price at hand without a
    // lookup.
    PurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload);
    std::string IntentGUID;
    // The game's own data, carried from StartPurchase to Purchase::Intent and not read by the
    // engine. The void pointer still destroys the real type if it was made from a typed
    // shared_ptr, but the game must cast back to that same type. Null when nothing was passed, or
    // when the engine built the intent itself.
    std::shared_ptr<void> Payload;
};
using PurchaseIntentPtr = std::shared_ptr<PurchaseIntent>;

// The store's record of one purchase, read from the product's receipt.
struct PurchaseRecord {
    // Taken from the receipt and compared by exact text in GetGoogleReceipt and GetAppleReceipt.
    // Empty if the receipt could not be read, and then both return null.
    std::string store;  // "LocalStore", "GooglePlay", "AppleAppStore", ...
    std::string productId;
    // The id under which the purchase is confirmed at the store.
    std::string transactionId;
    // Copied unchanged from the Android purchase data; 0 for other stores.
    int64_t purchaseDate = 0;
    std::string orderId;        // Android store only
    std::string purchaseToken;  // Android store only
    std::string receipt;        // the receipt text itself (never logged)
};

class Transaction : public ProductDependant {
public:
    // The product supplies id and price, the record supplies the rest. The record is moved in and
    // not altered afterwards by this class.
    Transaction(const StoreProduct& product, PurchaseRecord receipt);
    double Price = 0.0;
    // Filled for Android purchases only, following
    // UseOrderIdInsteadOfPurchaseTokenAsTransactionId.
    std::string TransactionId;
    PurchaseRecord Receipt;
    // Doubles as the test for the store: null means another one. The pointer leads into this
    // object, so it must not outlive the Transaction.
    const PurchaseRecord* GetGoogleReceipt() const { return Receipt.store == "GooglePlay" ? &Receipt : nullptr; }
    const PurchaseRecord* GetAppleReceipt() const { return Receipt.store == "AppleAppStore" ? &Receipt : nullptr; }
    // Empty for other stores. For an Android purchase whose data names no order it holds an empty
    // string, so test both.
    std::optional<std::string> GetGoogleOrderId() const;
    // The store's own id of the purchase (whatever the store), for the backend's check.
    const std::string& StoreTransactionId() const { return Receipt.transactionId; }
};
using TransactionPtr = std::shared_ptr<Transaction>;

// What a waiting stream receives. Intent is the very object registered by StartPurchase, not a
// copy, which is how a stream knows its own purchase.
struct Purchase {
    PurchaseIntentPtr Intent;
    TransactionPtr Transaction;
};

// The store's record of a product's current receipt.
PurchaseRecord ReadPurchaseRecord(const StoreProduct& product);

// ---- Purchase handlers.

class PurchaseHandler {
public:
    virtual ~PurchaseHandler() = default;
    // The reply to the store for a successful purchase. An override that returns Complete for a
    // pending one closes it before the game has handled it. The answer is ignored for a deferred
    // payment, which stays Pending.
    virtual platform::PurchaseProcessingResult GetPurchaseResult(const StoreProduct& product, bool isPendingTransaction);
    // Must not return null, since the engine dereferences the result, and the intent has to keep
    // the product's id, by which it is later erased. Also called for purchases nobody started,
    // with a null payload.
    virtual PurchaseIntentPtr ConstructPurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload) = 0;
    // Must not return null either. A subclass of Transaction can be returned to carry more data;
    // streams and the pending list pass on the same pointer.
    virtual TransactionPtr ConstructTransaction(const PurchaseIntent& purchaseIntent, const PurchaseRecord& receipt) = 0;
    // Runs before the list is emptied, also when Init or FetchAdditionalProducts causes the
    // clearing.
    virtual void OnClearPendingTransactions() = 0;
    // Sees each successful purchase, pending or not, ahead of the streams. With isPendingPurchase
    // true the payment may still be deferred, so that flag alone is no reason to deliver goods.
    virtual void OnProcessSuccessfulPurchase(const PurchaseIntent& purchaseIntent, const Transaction& transaction, bool isPendingPurchase) = 0;
    virtual void OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct& product, platform::StoreSpecificPurchaseErrorCode errorCode,
                                                                 const std::optional<std::string>& failureDescription);
};

// Used when Init gets no handler, or when a purchase is handled before Init. It builds the plain
// types and leaves the two notifications empty.
class DefaultPurchaseHandler : public PurchaseHandler {
public:
    PurchaseIntentPtr ConstructPurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload) override;
    TransactionPtr ConstructTransaction(const PurchaseIntent& purchaseIntent, const PurchaseRecord& receipt) override;
    void OnClearPendingTransactions() override {}
    void OnProcessSuccessfulPurchase(const PurchaseIntent&, const Transaction&, bool) override {}
};

// ---- Pending transactions and the purchase engine.

class PendingTransactionHandler {
public:
    // The transactions already listed first, then each one added later.
    rx::Observable<TransactionPtr> PendingTransactions() const;
    // Needs a non-null transaction, which is read for the log line before it is stored.
    void AddPendingTransaction(TransactionPtr transaction);
    // Affects only this list. At the store the purchases stay unconfirmed.
    void ClearPendingTransactions();
    // A live view, not a snapshot: adding may reallocate the vector, so copy it before a loop that
    // can lead to new purchases.
    const std::vector<TransactionPtr>& List() const { return *_pendingTransactions; }

private:
    // Shared with the streams from PendingTransactions(), which can therefore outlive this
    // handler. It must stay the same vector for its whole life. Entries leave it only all at once,
    // through ClearPendingTransactions; confirming a transaction does not remove it.
    std::shared_ptr<std::vector<TransactionPtr>> _pendingTransactions = std::make_shared<std::vector<TransactionPtr>>();
    rx::Subject<TransactionPtr> _added;
};

// Keeps track of running purchases and routes the store's answers. An intent is in the map from
// StartPurchase until success, failure, disposal of its stream or a general clearing.
class PurchaseManager {
public:
    static PurchaseManager& Instance();

    rx::Observable<Purchase> StartPurchase(const std::string& productId, std::shared_ptr<void> payload);
    // To be called once the goods of a pending transaction are delivered. Without a connected
    // store it only logs, and the purchase stays open.
    void ConfirmPendingTransaction(const Transaction& transaction);
    void ClearPendingTransactions();
    // Sends nothing to the streams still waiting for these intents.
    void ClearPurchaseIntents() { _purchaseIntents.clear(); }
    // Replaces the handler for later answers. Null is allowed and brings the default back on next
    // use.
    void SetPurchaseHandler(std::shared_ptr<PurchaseHandler> handler) { _purchaseHandler = std::move(handler); }
    PurchaseHandler& Handler();
    // Null if no purchase of this product is running.
    PurchaseIntentPtr FindPurchaseIntent(const std::string& productId) const;
    // The result tells the store whether to close the purchase now or keep it open for a later
    // confirmation.
    platform::PurchaseProcessingResult OnPurchaseSuccess(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, platform::StorePurchaseFailureReason reason, platform::StoreSpecificPurchaseErrorCode code,
                          const std::optional<std::string>& description);
    // Passes the event to the handler only; the intent and the streams are left as they are.
    void OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct& product, platform::StoreSpecificPurchaseErrorCode code,
                                                         const std::optional<std::string>& description);
    void ClearPurchaseIntent(const PurchaseIntentPtr& intent);
    PendingTransactionHandler& Pending() { return _pendingTransactionHandler; }

private:
    // Keyed by product id, so at most one purchase per product runs at a time, while different
    // products can run side by side.
    std::map<std::string, PurchaseIntentPtr> _purchaseIntents;
    // One subject serves all products, and each stream filters by intent pointer.
    rx::Subject<Purchase> _purchaseSuccessSubject;
    // Failures travel as ordinary values, not through OnError, because an error would end the
    // subject for every later purchase. The first member is null when no intent matched.
    rx::Subject<std::pair<PurchaseIntentPtr, std::exception_ptr>> _purchaseErrorSubject;
    // May be null; read it through Handler(), which fills in the default.
    std::shared_ptr<PurchaseHandler> _purchaseHandler;
    PendingTransactionHandler _pendingTransactionHandler;
};

// ---- Initialisation and the plugin's callbacks.

class StoreListener : public platform::IStoreListener, public std::enable_shared_from_this<StoreListener> {
public:
    // The current listener (a fresh one after Drop).
    static std::shared_ptr<StoreListener> Instance();
    static void Drop();

    // Asked before confirming a purchase or listing products, since both need a connected store.
    bool HasController() const { return _controller; }
    // Holds one slot per store. Check the pointer before use, as SetSimulateAskToBuy does.
    const platform::StoreExtensions& Extensions() const { return _extensions; }

    void OnInitialized(const platform::StoreExtensions& extensions) override;
    void OnInitializeFailed(platform::StoreInitializationFailureReason reason) override;
    void OnAndroidServiceDisconnected() override;
    // The return value decides whether the store closes the purchase, so it must come from
    // PurchaseManager's routing and not be fixed here.
    platform::PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, platform::StorePurchaseFailureReason reason) override;

private:
    // False in a fresh listener, so confirmations and product lists are held back until the store
    // connects.
    bool _controller = false;
    platform::StoreExtensions _extensions;
};

class StoreInitializer {
public:
    static StoreInitializer& Instance();

    // StartPurchase reads the current value and refuses with PluginNotInit while it is false.
    const rx::IReadOnlyReactiveProperty<bool>& IsInitialized() const { return _isInitialized; }
    // One value and completion on success, else the error; the attempts start at subscription.
    rx::Observable<rx::Unit> Initialize(std::vector<ProductDefinition> productDefinitions);
    rx::Observable<rx::Unit> Refresh();
    rx::Observable<rx::Unit> FetchAdditionalProducts(std::vector<ProductDefinition> productMap);
    // A dropped listener leaves no store to buy from, so the flag goes back to false and
    // StartPurchase refuses until the next initialisation.
    void OnDropStoreListener() { SetInitialized(false); }
    void LoadAppleProductJsonDictionary();
    const std::optional<std::map<std::string, std::string>>& GetAppleProductJsonDictionary() const { return _appleProductJsonDictionary; }

    // The listener's outcomes.
    void OnInitSuccess();
    void OnInitFailed(InitializationFailureReason reason);
    void SetInitialized(bool value);

private:
    rx::Observable<rx::Unit> StartInitialize();
    rx::Observable<rx::Unit> FetchAttempt(const std::vector<ProductDefinition>& products);

    // Starts false; outsiders get it only through the read-only view.
    rx::ReactiveProperty<bool> _isInitialized{false};
    std::vector<ProductDefinition> _productDefinitions;
    std::optional<std::map<std::string, std::string>> _appleProductJsonDictionary;
    rx::Subject<rx::Unit> _initSuccessSubject;
    rx::Subject<std::exception_ptr> _initErrorSubject;
};

// ---- Products and prices.

struct StoreLibrary {
    // Null for an unknown id. The pointer is borrowed, so copy the product to keep it, as
    // StartPurchase does.
    static StoreProduct* GetProduct(const std::string& productId);
    static std::string GetProductFormattedPrice(const std::string& productId);
};

// A culture's currency format, as the "c" format uses it.
struct NumberFormat {
    std::string culture;        // "fr-FR"
    std::string isoCurrency;    // "EUR"
    std::string symbol;         // "€"
    std::string decimalSeparator;
    std::string groupSeparator;
    int32_t decimals = 2;
    // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"
    int32_t positivePattern = 0;
    // True for the invariant figures of a code no culture uses: "4.99 XYZ".
    bool invariant = false;
};

class CurrencyCodeMapper {
public:
    // ISO code -> the cultures using it, in the table's order.
    static const std::map<std::string, std::vector<NumberFormat>>& CultureByIsoCurrency();
    static std::string FormatProductPrice(const StoreProduct& product, double price);
    static std::string FormatPrice(double price, const std::string& isoCurrencyCode);
    static NumberFormat GetFormat(const std::string& isoCurrencyCode);
    static bool IsoCurrencyMatchCurrentCulture(const std::string& isoCurrencyCode, const std::string& culture);
    static std::optional<NumberFormat> FirstCultureMatchingIsoCurrency(const std::string& isoCurrencyCode);
    // The device's culture ("en-US" unless set).
    static void SetCurrentCulture(std::string culture);
    static const std::string& CurrentCulture();
    static std::string Format(double value, const NumberFormat& format);
};

// ---- Subscriptions and the stores' product details.

class Subscription : public ProductDependant {
public:
    // Takes an id and does not check the type; IAPManager::GetSubscription does that before it
    // builds one.
    explicit Subscription(const std::string& productId);
    std::optional<double> GetIntroductoryPrice() const;
    std::optional<std::string> GetLocalizedIntroductoryPrice() const;
};

// The store's subscription info of a purchased subscription. The local store sells none.
struct SubscriptionInfo {
    bool subscribed = false;
    bool introductoryPricePeriod = false;
};

class SubscriptionHandler {
public:
    static SubscriptionHandler& Instance();
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Subscription& subscription) const;
    bool IsSubscribed(const Subscription& subscription) const;
    // Takes the product itself, because the Transaction constructor calls it while the transaction
    // is still being built.
    double GetPurchasedPriceForSubscription(const StoreProduct& product) const;
    // Has no data source here, so the answer is empty for every subscription.
    std::optional<std::string> GetAppleIntroJson(const Subscription&) const { return std::nullopt; }
    void RefreshAppleIntroductoryInfo(const platform::AppleStoreExtension* extension);

private:
    std::map<std::string, std::string> _appleIntroductoryInfo;
};

enum class PurchaseState : int32_t { UnspecifiedState = 0, Purchased = 1, Pending = 2, Pending2 = 4 };

struct GooglePurchaseJson {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    // The store's raw number, kept as it came; IsDeferred() tests it directly, and State() maps it
    // to the enum.
    int32_t purchaseState = 0;
    bool acknowledged = false;
    std::string purchaseToken;
    // Numbers from 2 up are folded into Pending: 1 gives Purchased, while 2 and 4 both give
    // Pending. Pending2 is therefore never returned, and comparing with Pending is enough.
    PurchaseState State() const { return purchaseState < 2 ? static_cast<PurchaseState>(purchaseState) : PurchaseState::Pending; }
    void LogInfos() const;
};

// The Android store's purchase data from a receipt: {"Payload": "{\"json\": \"...\", \"signature\": \"...\"}"}.
struct GooglePurchaseData {
    // Takes the whole receipt, not the Payload. The purchase data sits in JSON strings nested
    // inside JSON, so each layer has to be unescaped before the next can be read.
    explicit GooglePurchaseData(const std::string& receipt);
    std::string inAppPurchaseData;
    std::string inAppDataSignature;
    GooglePurchaseJson json;
    // A deferred payment: the raw purchase state is 2 or more.
    bool IsDeferred() const { return json.purchaseState >= 2; }
};

struct GoogleExtensionHelper {
    // Empty when there is no such metadata, so callers must test it before parsing.
    static std::optional<std::string> GetGoogleJsonMetadata(const StoreProduct& product);
    static std::optional<double> GetIntroductoryPrice(const Subscription& subscription);
};

// ---- The facade.

class IAPManager {
public:
    // A writable reference into the shared state. Set the options before Init, so that its log
    // lines and time-out already follow them.
    static IAPConfiguration& Configuration();
    static const rx::IReadOnlyReactiveProperty<bool>& IsInitialized();
    // Replays the transactions already listed to every new subscriber, so subscribing after Init
    // misses none that are still in the list.
    static rx::Observable<TransactionPtr> PendingTransactions();
    // Subscribe to the result, or no attempt is made. A null handler selects the default one.
    static rx::Observable<rx::Unit> Init(std::vector<ProductDefinition> productDefinitions, std::shared_ptr<PurchaseHandler> purchaseHandler);
    static rx::Observable<rx::Unit> Refresh();
    static rx::Observable<rx::Unit> FetchAdditionalProducts(std::vector<ProductDefinition> productDefinitions);
    static void Drop();
    static StoreProduct* GetProduct(const std::string& productId);
    static std::vector<StoreProduct> GetAllProducts();
    static std::optional<Subscription> GetSubscription(const std::string& productId);
    static std::string GetProductFormattedPrice(const std::string& productId);
    static std::string FormatPriceWithCurrency(double value, const std::string& isoCurrencyCode);
    // Nothing is bought until the stream is subscribed, yet the product counts as in progress from
    // this call on. Subscribe once per call, since each subscription asks the store again.
    static rx::Observable<Purchase> StartPurchase(const std::string& productId, std::shared_ptr<void> payload = nullptr);
    // Empties the local list only; it does not confirm anything at the store.
    static void ClearPendingTransactions();
    static void ConfirmPendingPurchase(const Transaction& transaction);
    static std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& subscriptionId);
    static bool IsSubscribed(const std::string& subscriptionId);
    // Returns -1 when the product cannot be found.
    static double GetPurchasedPriceForSubscription(const Subscription& subscription);
    // Null where this store's extension is not present, and borrowed from the current listener, so
    // do not keep it across Drop.
    static platform::AppleStoreExtension* AppleExtensions();
    static platform::GoogleStoreExtension* GoogleExtensions();
    static void SetSimulateAskToBuy(bool value);
    static void Log(const std::string& text, LoggingLevel level);
};

}  // namespace airport::QuenbyIAP
