// The purchase start-up: the product list holds the real-money bundles only, the package starts
// once the backend store is in (at once or at its next update), a pending purchase goes to the
// post-information queue at priority 10000, a pending purchase of no bundle ends its entry at once
// and stays open with the store, and a failed start is logged and reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/shop/IAPInitializer.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/startup/PlayFabStore.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/billing/Billing.h"

namespace airport {
namespace {

using platform::Billing;

std::shared_ptr<PurchasableBundle> Bundle(const std::string& id, CurrencyType price) {
    return std::make_shared<PurchasableBundle>(id, BundleType::HardCurrency, id, price, 10, "", std::vector<BundleItem>{}, "");
}

TEST(PurchaseCatalogue, OneConsumableProductPerRealMoneyBundle) {
    BundlesList::Bundles().Add(Bundle("coins", CurrencyType::HardCurrency));
    BundlesList::Bundles().Add(Bundle("ad_box", CurrencyType::Ad));
    EXPECT_TRUE(IAPInitializer::CreateCatalogFromPlayFab().empty());
    BundlesList::Bundles().Add(Bundle("gems_1", CurrencyType::Euro));
    const auto catalog = IAPInitializer::CreateCatalogFromPlayFab();
    ASSERT_EQ(catalog.size(), 1u);
    EXPECT_EQ(catalog[0].id, "gems_1");
    EXPECT_EQ(catalog[0].type, platform::ProductType::Consumable);
}

TEST(PurchaseStartUp, StartsOnceTheStoreIsInAndQueuesPendingPurchases) {
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);  // its start-up line is verbose
    engine::LogCapture log;
    PlayFabStore::InstallShopHooks();
    Billing::AddPending({"gems_1", "T-1"});
    Billing::AddPending({"ghost", "T-2"});  // a product the game does not sell now
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(QuenbyIAP::IAPManager::IsInitialized().Value());  // the store is not in yet
    BundlesList::Bundles().Add(Bundle("gems_1", CurrencyType::Euro));
    PlayFabStore::OnUpdateSuccess(PlayFabBundles{}, std::nullopt);  // an empty catalogue: the list is rebuilt
    BundlesList::Bundles().Add(Bundle("gems_1", CurrencyType::Euro));
    EXPECT_TRUE(PlayFabStore::Ready().Value());
    engine::EngineLoop::Step(2);
    // Nothing sold: the bundle added after the update is not a product.
    EXPECT_TRUE(QuenbyIAP::IAPManager::IsInitialized().Value());
    EXPECT_TRUE(GameInitializationStatus::IAPInitialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Verbose, "[IAP] IAP Manager successfully initialized"));
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Store] Pending purchase T-1 is of gems_1, a product the game does not sell now: it stays pending"));
    EXPECT_EQ(Billing::Pending().size(), 2u);
}

TEST(PurchaseStartUp, APendingPurchaseRunsAsAPriorityEntryAndOneOfNoBundleEndsAtOnce) {
    engine::LogCapture log;
    Billing::AddPending({"gems_1", "T-1"});
    BundlesList::Bundles().Add(Bundle("gems_1", CurrencyType::Euro));
    PlayFabStore::InstallShopHooks();
    // The store is in before the initialiser starts: it starts at once.
    ShopHooks::Hooks().storeReady = [] { return true; };
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    engine::EngineLoop::Step(2);
    PostInformationScheduler& queue = PostInformationScheduler::Instance();
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.NextPriority(), PostInformationPriority::PendingTransaction);
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[EventLauncher] Enqueue Notification : EventNotification[Priority=10000| Method=IAPInitializer.PendingTransactionFeedback]"));

    // The catalogue changed meanwhile: no bundle is that product. The entry ends at once and the
    // purchase stays open with the store.
    BundlesList::Bundles().Clear();
    int ended = 0;
    queue.RunNextPostInformation().Subscribe([&ended](const rx::Unit&) { ++ended; });
    engine::EngineLoop::Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(Billing::Pending().size(), 1u);
}

TEST(PurchaseStartUp, AFailedStartIsLoggedAndReported) {
    engine::LogCapture log;
    GameInitializationStatus::FirebaseInitialized().Raise();
    QuenbyIAP::IAPManager::Configuration().RetryAttempt = 1;
    Billing::QueueInitializationAnswer(Billing::InitAnswer::Fail, platform::StoreInitializationFailureReason::PurchasingUnavailable);
    PlayFabStore::InstallShopHooks();
    PlayFabStore::OnUpdateSuccess(PlayFabBundles{}, std::nullopt);
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(QuenbyIAP::IAPManager::IsInitialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[IAP] IAP Manager failed to initialize, reason: PluginInitializationFailedException : Initialization \n- "
                             "InitializationFailureReason: PurchasingUnavailable"));
    bool reported = false;
    for (const auto& event : platform::AnalyticsService::Events()) reported = reported || event.name == "iap_fetch_failed";
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace airport
