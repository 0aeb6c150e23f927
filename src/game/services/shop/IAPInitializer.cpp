#include "game/services/shop/IAPInitializer.h"

#include "engine/Debug.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/Subject.h"

namespace airport {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "an unknown error";
}

}  // namespace

platform::ProductDefinition IAPExtensions::ToProductDefinition(const SkuInfo& info) {
    platform::ProductType type = platform::ProductType::Consumable;
    if (info.ProductType == "Subscription") type = platform::ProductType::Subscription;
    if (info.ProductType == "NonConsumable") type = platform::ProductType::NonConsumable;
    return {info.Sku, type};
}

std::vector<platform::ProductDefinition> IAPInitializer::CreateCatalogFromPlayFab() {
    std::vector<platform::ProductDefinition> products;
    for (const ShopBundle& bundle : BundlesList::Bundles())
        if (bundle.priceType == BundlePriceType::RealMoney) products.push_back(IAPExtensions::ToProductDefinition({bundle.sku, bundle.productType}));
    return products;
}

rx::Observable<std::vector<platform::ProductDefinition>> IAPInitializer::RetrieveCatalog() {
    if (BundlesList::StoreReady()) return rx::Return(CreateCatalogFromPlayFab());
    return BundlesList::StoreUpdated().Take(1).Select([](const rx::Unit&) { return CreateCatalogFromPlayFab(); });
}

void IAPInitializer::Awake() {
    IAPManager::SetLogLevel(kVerboseLogLevel);
    engine::Ref<IAPInitializer> self(this);
    _catalog = RetrieveCatalog().Subscribe([self](const std::vector<platform::ProductDefinition>& catalog) {
        if (!self) return;
        IAPManager::Init(
            catalog, self->_purchaseHandler,
            [self] {
                if (self) self->OnInitSuccess();
            },
            &IAPInitializer::OnInitError);
    });
}

void IAPInitializer::OnDestroy() {
    _catalog.Dispose();
    if (_pendingListener) _purchaseHandler.Unsubscribe(_pendingListener);
    _pendingListener = 0;
}

void IAPInitializer::OnInitSuccess() {
    engine::Debug::LogVerbose(kInitialized);  // a start-up detail: the log stays quiet as services come
    std::vector<std::string> known;
    for (const platform::ProductDefinition& product : platform::Billing::Products()) known.push_back(product.id);
    BundlesList::RemoveIncorrectIAPBundles(known);
    _pendingListener = _purchaseHandler.SubscribePending([](const platform::PendingPurchase& transaction) {
        PostInformationScheduler::Instance().Register([transaction] { return PendingTransactionFeedback(transaction); },
                                                      PostInformationPriority::PendingTransaction, "IAPInitializer.PendingTransactionFeedback");
    });
}

rx::Observable<bool> IAPInitializer::PendingTransactionFeedback(const platform::PendingPurchase& transaction) {
    return rx::Observable<bool>::Create([transaction](const rx::ObserverPtr<bool>& down) {
        down->OnNext(true);
        ShopUtils::OnIAPPurchaseFinished(transaction, [down] {
            down->OnNext(false);
            down->OnCompleted();
        });
        return rx::Disposable();
    });
}

void IAPInitializer::OnInitError(std::exception_ptr error) {
    const std::string reason = Describe(error);
    engine::Debug::LogError(std::string(kFailed) + reason);
    Analytics::LogEvent(IAPFetchFailedEvent(reason));
}

}  // namespace airport
