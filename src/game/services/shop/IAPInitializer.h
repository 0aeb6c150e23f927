#pragma once
// The in-app purchase start-up (main scene): builds the store catalogue from the shop's
// real-money bundles once the backend store is ready, starts the purchase package with it, and
// hands each purchase still pending from an earlier run to the post-information queue (priority
// 10000), which completes it among the items shown after loading.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/services/shop/IAPManager.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {

struct SkuInfo {
    std::string Sku;
    std::string ProductType;
};

class IAPExtensions {
public:
    // Subscription and NonConsumable by their exact names; any other text is Consumable.
    static platform::ProductDefinition ToProductDefinition(const SkuInfo& info);
};

class IAPInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "[IAP] IAP Manager successfully initialized";
    static constexpr const char* kFailed = "[IAP] IAP Manager failed to initialize, reason: ";
    static constexpr int kVerboseLogLevel = 25;

    // The catalogue once the backend store is ready (at once, or at its next update), once.
    static rx::Observable<std::vector<platform::ProductDefinition>> RetrieveCatalog();
    static std::vector<platform::ProductDefinition> CreateCatalogFromPlayFab();
    // Completes the purchase through the shop: true when the completion starts, false once over.
    static rx::Observable<bool> PendingTransactionFeedback(const platform::PendingPurchase& transaction);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitSuccess();
    static void OnInitError(std::exception_ptr error);

    IAPPurchaseHandler _purchaseHandler;
    rx::Disposable _catalog;
    int _pendingListener = 0;
};

}  // namespace airport
