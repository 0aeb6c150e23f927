#pragma once
// The app store's billing plugin as the purchase package sees it: products with their definition,
// localized price, title, ISO currency code and receipt; a purchase started by product id and
// answered through the listener (processed, or failed with a reason); a pending purchase confirmed
// by the package; more products fetched; the Apple and Android store extensions and the
// transaction-history extension.
//
// This machine has no app store. The local stand-in serves every product it is given, priced by
// the data folder's "Store.json":
//   {"prices": {"ID": "4.99 EUR"}, "answer": "Pending|Cancelled|Declined",
//    "pending": [{"productId": "...", "transactionId": "..."}]}
// "answer" is what the store says to a purchase the player starts (Pending: paid, processed and
// left open until confirmed; Cancelled: the player cancelled; Declined: the payment was
// declined); unconfirmed purchases are kept in "pending" across runs and reported again at each
// initialisation. A product without a price costs 4.99 EUR. A file that cannot be read is
// reported and the defaults stay (the file is then not written over). Without a data folder
// (tests) everything stays in memory. It logs what a store would do, never a receipt. It verifies
// nothing: its receipts are the backend's local-store receipts, which only a backend that accepts
// the local store takes. Callbacks come on the main thread on a later frame. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace airport::platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    ProductDefinition() = default;
    ProductDefinition(std::string id_, std::string storeSpecificId_ = {}, ProductType type_ = ProductType::Consumable, bool enabled_ = true)
        : id(std::move(id_)), storeSpecificId(std::move(storeSpecificId_)), type(type_), enabled(enabled_) {}
    ProductDefinition(const char* id_) : ProductDefinition(std::string(id_)) {}

    std::string id;
    std::string storeSpecificId;  // the id itself when empty
    ProductType type = ProductType::Consumable;
    bool enabled = true;
    const std::string& StoreSpecificId() const { return storeSpecificId.empty() ? id : storeSpecificId; }
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool hasReceipt = false;
    // The store's purchase record of the last purchase reported for this product (JSON text).
    std::string receipt;
    std::string transactionId;
};

enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };
enum class StorePurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
enum class StoreInitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
const char* ToString(StorePurchaseFailureReason reason);
const char* ToString(StoreInitializationFailureReason reason);
const char* ToString(ProductType type);

// The store-specific error code of the last failed purchase, as the transaction-history extension
// gives it.
enum class StoreSpecificPurchaseErrorCode { Unknown = 0, PaymentCancelled = 1, PaymentDeclined = 2 };
const char* ToString(StoreSpecificPurchaseErrorCode code);

struct TransactionHistoryExtension {
    StoreSpecificPurchaseErrorCode lastStoreSpecificPurchaseErrorCode = StoreSpecificPurchaseErrorCode::Unknown;
    std::optional<std::string> lastPurchaseFailureDescription;
};
struct AppleStoreExtension {
    bool simulateAskToBuy = false;
    std::map<std::string, std::string> productDetails;         // store-specific id -> details JSON
    std::map<std::string, std::string> introductoryPriceDictionary;
};
struct GoogleStoreExtension {
    std::map<std::string, std::string> productJson;  // product id -> the store's raw product JSON
};
// What the store attaches at initialisation; a store without an extension leaves it null.
struct StoreExtensions {
    std::shared_ptr<AppleStoreExtension> apple;
    std::shared_ptr<GoogleStoreExtension> google;
    std::shared_ptr<TransactionHistoryExtension> transactionHistory;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(const StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailureReason reason) = 0;
    // The Android store's service was disconnected while initialising (no store account).
    virtual void OnAndroidServiceDisconnected() = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) = 0;
};

class Billing {
public:
    static constexpr const char* kFileName = "Store.json";
    static constexpr double kDefaultPrice = 4.99;
    static constexpr const char* kDefaultCurrency = "EUR";

    // Starts the plugin with the definitions; the listener is told on a later frame (not at all
    // when it is gone by then). A new initialisation replaces the products.
    static void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener);
    static bool HasController();
    static std::vector<StoreProduct>& Products();
    static StoreProduct* FindProduct(const std::string& productId);
    static void InitiatePurchase(const std::string& productId);
    // Closes the pending purchase of that product and transaction.
    static void ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId);
    static void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                        std::function<void(StoreInitializationFailureReason)> onFailure);
    static const StoreExtensions& Extensions();

    // ---- The local stand-in's own controls (tests and tools).
    struct PendingPurchase {
        std::string productId;
        std::string transactionId;
    };
    // What the next initialisations answer, in turn (empty: success): a failure reason, never
    // answering, or the Android service disconnection.
    enum class InitAnswer { Succeed, Fail, Never, AndroidDisconnected };
    static void QueueInitializationAnswer(InitAnswer answer, StoreInitializationFailureReason reason = StoreInitializationFailureReason::PurchasingUnavailable);
    // The next product fetches fail with the reason (none: they succeed).
    static void SetFetchFailure(std::optional<StoreInitializationFailureReason> reason);
    // The answer to purchases: "Pending", "Cancelled" or "Declined".
    static void SetPurchaseAnswer(const std::string& answer);
    static void SetPrice(const std::string& productId, const std::string& priceText);
    static void AddPending(PendingPurchase purchase);
    static const std::vector<PendingPurchase>& Pending();
    // The receipt the stand-in writes for a purchase.
    static std::string LocalReceipt(const std::string& productId, const std::string& transactionId);
    // Reads Store.json again from the data folder (done by Initialize when nothing was read yet).
    static void Reload();
};

}  // namespace airport::platform
