#pragma once
// The store's billing package as the game sees it: initialised with the product catalogue, it
// reports the purchases still pending from earlier runs. This machine has no store: the local
// package knows exactly the products it is given, answers on the main thread on a later frame,
// and keeps pending purchases in memory (tests and tools add them). A pending purchase stays
// pending until it is confirmed; confirming is the shop's part, once the bundle is granted.
#include <functional>
#include <string>
#include <vector>

namespace airport::platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct PendingPurchase {
    std::string productId;
    std::string transactionId;
};

class Billing {
public:
    // Answers onSuccess, or onError with a reason when a failure was set.
    static void Initialize(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                           std::function<void(const std::string& reason)> onError);
    static bool IsInitialized();
    static const std::vector<ProductDefinition>& Products();
    // The purchases still pending; listeners hear of each one once the package is initialised
    // (those already known at once, later ones as they are added).
    static int SubscribePending(std::function<void(const PendingPurchase&)> listener);
    static void Unsubscribe(int id);
    static void AddPending(PendingPurchase purchase);
    static void ConfirmPending(const std::string& transactionId);
    static const std::vector<PendingPurchase>& Pending();
    // What the next initialisation answers: "" succeeds.
    static void SetInitializationFailure(std::string reason);
};

}  // namespace airport::platform
