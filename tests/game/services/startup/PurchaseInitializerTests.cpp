// The purchase start-up: the catalogue holds the real-money bundles only, each product type by its
// exact name, the package starts once the store is in (at once or at its next refresh), a pending
// purchase goes to the post-information queue at priority 10000 (left pending with the store
// until the shop can grant it), and a failed start is logged and reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/IAPInitializer.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/billing/Billing.h"

namespace airport {
namespace {

using platform::ProductType;

TEST(PurchaseCatalogue, ProductTypesByTheirExactNamesAndOnlyRealMoneyBundles) {
    struct Case {
        const char* text;
        ProductType type;
    };
    for (const Case& c : {Case{"Subscription", ProductType::Subscription}, Case{"NonConsumable", ProductType::NonConsumable},
                          Case{"Consumable", ProductType::Consumable}, Case{"consumable", ProductType::Consumable},
                          Case{"nonconsumable", ProductType::Consumable}, Case{"", ProductType::Consumable}}) {
        const platform::ProductDefinition product = IAPExtensions::ToProductDefinition({"sku", c.text});
        EXPECT_EQ(product.id, "sku");
        EXPECT_EQ(product.type, c.type) << c.text;
    }
    BundlesList::Bundles() = {{"coins", BundlePriceType::GameCurrency, "Consumable"}, {"ad_box", BundlePriceType::Ads, "Consumable"}};
    EXPECT_TRUE(IAPInitializer::CreateCatalogFromPlayFab().empty());
    BundlesList::Bundles().push_back({"gems_1", BundlePriceType::RealMoney, "Consumable"});
    BundlesList::Bundles().push_back({"vip", BundlePriceType::RealMoney, "Subscription"});
    const auto catalog = IAPInitializer::CreateCatalogFromPlayFab();
    ASSERT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog[0].id, "gems_1");
    EXPECT_EQ(catalog[1].type, ProductType::Subscription);
}

TEST(PurchaseStartUp, StartsOnceTheStoreIsInAndQueuesPendingPurchases) {
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);  // its start-up line is verbose
    engine::LogCapture log;
    platform::Billing::AddPending({"gems_1", "T-1"});
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(GameInitializationStatus::IAPInitialized().Value());  // the store is not in yet
    BundlesList::MarkStoreUpdated();
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(GameInitializationStatus::IAPInitialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Verbose, "[IAP] IAP Manager successfully initialized"));
    EXPECT_TRUE(platform::Billing::Products().empty());  // no real-money bundle yet
    PostInformationScheduler& queue = PostInformationScheduler::Instance();
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.NextPriority(), PostInformationPriority::PendingTransaction);
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[EventLauncher] Enqueue Notification : EventNotification[Priority=10000| Method=IAPInitializer.PendingTransactionFeedback]"));
    EXPECT_EQ(platform::Billing::Pending().size(), 1u);  // not completed directly

    std::vector<bool> running;
    IAPInitializer::PendingTransactionFeedback({"gems_1", "T-1"}).Subscribe([&running](const bool& value) { running.push_back(value); });
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    int ended = 0;
    queue.RunNextPostInformation().Subscribe([&ended](const rx::Unit&) { ++ended; });
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EventLauncher] Get Next Notification : EventNotification[Priority=10000| Method=IAPInitializer.PendingTransactionFeedback]"));
    EXPECT_EQ(platform::Billing::Pending().size(), 1u);  // kept with the store until the shop can grant it
}

TEST(PurchaseStartUp, AFailedStartIsLoggedAndReported) {
    engine::LogCapture log;
    GameInitializationStatus::FirebaseInitialized().Raise();
    platform::Billing::SetInitializationFailure("PurchasingUnavailable");
    BundlesList::MarkStoreUpdated();
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(GameInitializationStatus::IAPInitialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[IAP] IAP Manager failed to initialize, reason: PurchasingUnavailable"));
    bool reported = false;
    for (const auto& event : platform::AnalyticsService::Events()) reported = reported || event.name == "iap_fetch_failed";
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace airport
