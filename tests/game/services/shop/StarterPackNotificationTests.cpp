#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "game/services/notifications/NotificationFakes.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopSectionLists.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

// The highlighted offer hands the notification rules only the pack's expiry; the rules own id 4:
// its offset, texts, channel and reschedule flag.
class StarterPackNotification : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManual(DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc));
        // The store's clock runs 14 hours ahead of the device's: the time left is the store's, the
        // fire time the device's.
        StoreEventHistoryData::SetClock([] { return kStoreNow; });
        MobileNotificationsManager::SetPlatformFactory([log = log] { return std::make_unique<testing::FakePlatform>(log); });
        manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
        manager->Initialize({});
    }
    void TearDown() override {
        StoreEventHistoryData::StoreEvents().clear();
        BundlesList::Bundles().Clear();
    }
    std::shared_ptr<PurchasableBundle> Pack(const std::string& customData) {
        auto bundle = std::make_shared<PurchasableBundle>("starter_pack", BundleType::SpecialPack, "starter_pack", CurrencyType::HardCurrency, 10, "",
                                                          std::vector<BundleItem>{}, customData);
        BundlesList::Bundles().Add(bundle);
        return bundle;
    }
    std::vector<const IMobileNotification*> PendingOf(int32_t id) const {
        std::vector<const IMobileNotification*> out;
        for (const auto& entry : manager->PendingNotifications())
            if (entry->Notification()->Id() == id) out.push_back(entry->Notification().get());
        return out;
    }

    static constexpr int64_t kStoreNow = 1'798'761'600;  // 2027-01-01 00:00 UTC
    engine::testing::TempFolder folder;
    std::shared_ptr<testing::FakePlatformLog> log = std::make_shared<testing::FakePlatformLog>();
    MobileNotificationsManager* manager = nullptr;
};

TEST_F(StarterPackNotification, TwelveHoursBeforeTheHighlightedPackExpiresFromTheDevicesNowAndOnceAHighlight) {
    auto pack = Pack(R"({"highlighted": "true", "expirationDuration": "24"})");
    StoreEventHistoryData::StoreEvents().emplace_back("starter_pack", StoreEventType::FirstView, kStoreNow - 6 * 3600);
    ASSERT_EQ(ShopHighlight::Choose(), pack);
    ShopHighlight::ScheduleBundleExpiringNotification(*pack);
    // Seen 6 hours ago with 24 hours to run: 18 hours left, the notification 12 hours before.
    auto pending = PendingOf(4);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(*pending[0]->DeliveryTime(), engine::Clock::Now().AddHours(6));
    EXPECT_EQ(pending[0]->Group(), "marketing_channel");
    EXPECT_TRUE(manager->PendingNotifications().front()->Reschedule);

    // Chosen again (the bundle list changed): still one entry, not a stale one beside it.
    ShopHighlight::ScheduleBundleExpiringNotification(*pack);
    EXPECT_EQ(PendingOf(4).size(), 1u);

    // No expiration running: nothing scheduled nor cancelled.
    auto lasting = Pack(R"({"highlighted": "true"})");
    ShopHighlight::ScheduleBundleExpiringNotification(*lasting);
    EXPECT_EQ(PendingOf(4).size(), 1u);

    // No highlighted offer any more: the rules cancel it.
    ShopHighlight::CancelBundleExpiringNotification();
    EXPECT_TRUE(PendingOf(4).empty());
}

}  // namespace
}  // namespace airport
