#pragma once
// The in-app purchase start-up (main scene): once the backend catalogue is applied (at once, or at
// its next update) it starts the purchase package with one consumable product per real-money
// bundle and the game's purchase handler, then drops the real-money bundles the store does not
// sell and hands each pending transaction, for its own lifetime, to the post-information queue
// (priority 10000), which completes it among the items shown after loading.
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"

namespace airport {

// The game's purchase handler: every purchase stays pending with the store until the game has
// granted it and confirms it (ShopUtils).
class CustomPurchaseHandler : public QuenbyIAP::DefaultPurchaseHandler {
public:
    platform::PurchaseProcessingResult GetPurchaseResult(const platform::StoreProduct&, bool) override {
        return platform::PurchaseProcessingResult::Pending;
    }
};

class IAPInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "[IAP] IAP Manager successfully initialized";
    static constexpr const char* kFailed = "[IAP] IAP Manager failed to initialize, reason: ";

    // The product list once the backend store is ready, once.
    static rx::Observable<std::vector<platform::ProductDefinition>> RetrieveCatalog();
    static std::vector<platform::ProductDefinition> CreateCatalogFromPlayFab();
    // Completes the transaction through the shop: true when its display starts, false once over.
    static rx::Observable<bool> PendingTransactionFeedback(const QuenbyIAP::TransactionPtr& transaction);

protected:
    void Awake() override;
    void OnDestroy() override { _tied.Dispose(); }

private:
    void OnInitSuccess();
    static void OnInitError(std::exception_ptr error);

    std::shared_ptr<CustomPurchaseHandler> _purchaseHandler = std::make_shared<CustomPurchaseHandler>();
    rx::CompositeDisposable _tied;
};

}  // namespace airport
