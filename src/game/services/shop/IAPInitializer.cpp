/*
 * Feeds the store package from the bundle list and passes unfinished purchases on to the shop.
 * Awake subscribes to RetrieveCatalog, whose single catalogue starts IAPManager::Init; success
 * leads to OnInitSuccess, failure of either step to OnInitError. The subscriptions made on the way
 * are held in _tied, so destroying the component ends them together.
 */
#include "game/services/shop/IAPInitializer.h"

#include "base/ExceptionText.h"
#include "engine/Debug.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/tutorial/PostInformationScheduler.h"

namespace airport {

std::vector<platform::ProductDefinition> IAPInitializer::CreateCatalogFromPlayFab() {
    std::vector<platform::ProductDefinition> products;
    for (const auto& bundle : BundlesList::Bundles())
        if (auto product = bundle->ToProductDefinition()) products.push_back(*product);
    return products;
}

rx::Observable<std::vector<platform::ProductDefinition>> IAPInitializer::RetrieveCatalog() {
    const ShopHooks& hooks = ShopHooks::Hooks();
    // A storeReady hook that is not set counts as not ready, so control falls through to waiting
    // for an update.
    if (hooks.storeReady && hooks.storeReady()) return rx::Return(CreateCatalogFromPlayFab());
    // With no update to wait for, the stream stays silent: Init is not reached, and neither the
    // success nor the error handler runs.
    if (!hooks.storeUpdated) return rx::Never<std::vector<platform::ProductDefinition>>();
    // Take(1) keeps later catalogue updates from starting the package again. The products are
    // built when the update arrives, not on subscription, so they reflect the bundles of that
    // moment.
    return hooks.storeUpdated().Take(1).Select([](const rx::Unit&) { return CreateCatalogFromPlayFab(); });
}

void IAPInitializer::Awake() {
    QuenbyIAP::IAPManager::Configuration().LoggingLevel = QuenbyIAP::LoggingLevel::VERBOSE;
    engine::Ref<IAPInitializer> self(this);
    _tied.Add(RetrieveCatalog().Subscribe(
        [self](const std::vector<platform::ProductDefinition>& catalog) {
            if (!self) return;
            self->_tied.Add(QuenbyIAP::IAPManager::Init(catalog, self->_purchaseHandler)
                                .Take(1)
                                .Subscribe(
                                    [self](const rx::Unit&) {
                                        if (self) self->OnInitSuccess();
                                    },
                                    &IAPInitializer::OnInitError));
        },
        &IAPInitializer::OnInitError));
}

void IAPInitializer::OnInitSuccess() {
    engine::Debug::LogVerbose(kInitialized);  // a start-up detail: the log stays quiet as services come
    // Comes after a successful Init because bundles are checked against the store's products.
    BundlesList::RemoveIncorrectIAPBundles();
    _tied.Add(QuenbyIAP::IAPManager::PendingTransactions().Subscribe([](const QuenbyIAP::TransactionPtr& transaction) {
        // Only a factory is queued here; the transaction is completed when the scheduler calls it
        // and subscribes to the result.
        PostInformationScheduler::Instance().Register([transaction] { return PendingTransactionFeedback(transaction); },
                                                      PostInformationPriority::PendingTransaction, "IAPInitializer.PendingTransactionFeedback");
    }));
}

rx::Observable<bool> IAPInitializer::PendingTransactionFeedback(const QuenbyIAP::TransactionPtr& transaction) {
    // The work starts on subscription, so each further subscription would finish the same
    // transaction again.
    return rx::Observable<bool>::Create([transaction](const rx::ObserverPtr<bool>& down) {
        ShopUtils::OnIAPPurchaseFinished(
            transaction, [down] { down->OnNext(true); },
            [down] {
                down->OnNext(false);
                down->OnCompleted();
            });
        // Nothing to dispose: unsubscribing does not stop a purchase that is being finished.
        return rx::Disposable();
    });
}

void IAPInitializer::OnInitError(std::exception_ptr error) {
    const std::string reason = ExceptionText(error);
    engine::Debug::LogError(std::string(kFailed) + reason);
    Analytics::LogEvent(IAPFetchFailedEvent(reason));
}

}  // namespace airport
