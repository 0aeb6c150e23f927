// The rewarded-ad slots: watches stored under "adrefresh_time_" and the last refresh under
// "adplayed_count_", the refresh one cooldown after the last refresh, AccelerateAll bringing it to
// 20 s from now, and a period that ended while the game was closed.
#include <gtest/gtest.h>

#include <string>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AdData.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {
namespace {

// Drives the rewarded-ad slots over a clock that moves only by hand, then checks the remaining
// count, the next refresh time and the stored values. Register hands back a reference to the Ad
// the manager holds, and the tests read that same object again after each Watch, AccelerateAll or
// step in time. Prefs values meant to come from an earlier run have to be written before Register.
// Apart from one call on an unregistered origin, Refresh is not called: a slot is full again when
// it is read after its period.
int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }
void Advance(int64_t seconds) {
    if (!engine::Clock::IsManual()) engine::Clock::SetManual(engine::Clock::UtcNow());
    engine::Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(seconds))); }

TEST(AdSlots, WatchesAreStoredUnderTheRefreshKeyAndRestoredOneCooldownAfterTheLastRefresh) {
    AdData data;
    // The period is given in minutes: 12 * 60 = 720 minutes, the 12 * 3600 seconds expected below.
    data.Set(3, 12 * 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::ContractShopRefresh);
    const int64_t created = Now();
    EXPECT_EQ(engine::PlayerPrefs::GetString("adplayed_count_contractshoprefresh", ""), std::to_string(created));
    Advance(3600);
    // One watch more than the three slots: the fourth changes nothing, so the stored count stays 3
    // and not 4.
    for (int i = 0; i < 4; ++i) VeilmarkAdManager::Watch(AdOrigin::ContractShopRefresh);
    EXPECT_EQ(ad.RemainingCount(), 0);
    EXPECT_FALSE(ad.CanPlay());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("adrefresh_time_contractshoprefresh", -1), 3);
    // Measured from the last refresh (creation), not from the first watch.
    EXPECT_EQ(ad.NextRefreshTime(), created + 12 * 3600);
    // One hour has already passed, so this stops at 11:59:59; the next second reaches the full 12
    // hours, and the bound is inclusive.
    Advance(11 * 3600 - 1);
    EXPECT_EQ(ad.RemainingCount(), 0);
    Advance(1);
    EXPECT_EQ(ad.RemainingCount(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("adrefresh_time_contractshoprefresh", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("adplayed_count_contractshoprefresh", ""), std::to_string(Now()));
    EXPECT_EQ(ad.NextRefreshTime(), Now() + 12 * 3600);
}

TEST(AdSlots, AccelerateAllBringsAnElevenHourRefreshToTwentySecondsFromNow) {
    AdData data;
    data.Set(2, 12 * 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::SkipTime);
    Advance(3600);
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    ASSERT_EQ(ad.NextRefreshTime() - Now(), 11 * 3600);
    VeilmarkAdManager::AccelerateAll();
    EXPECT_EQ(ad.NextRefreshTime(), Now() + 20);
    Advance(19);
    EXPECT_EQ(ad.RemainingCount(), 1);
    Advance(1);
    EXPECT_EQ(ad.RemainingCount(), 2);
    EXPECT_EQ(ad.NextRefreshTime(), Now() + 12 * 3600) << "then the usual period";
}

TEST(AdSlots, APeriodEndedWhileClosedRefreshesAtTheFirstLookAndUnknownOriginsAreIgnored) {
    // A stored refresh 13 hours old is past the 12-hour period, so the two stored watches no
    // longer count and both slots are open.
    engine::PlayerPrefs::SetString("adplayed_count_shoppurchase", std::to_string(Now() - 13 * 3600));
    engine::PlayerPrefs::SetInt("adrefresh_time_shoppurchase", 2);
    AdData data;
    data.Set(2, 12 * 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::ShopPurchase);
    EXPECT_EQ(ad.RemainingCount(), 2);
    Ad* found = nullptr;
    EXPECT_FALSE(VeilmarkAdManager::TryGetAd(AdOrigin::FuelSpeedUp, found));
    // Neither call may create an entry for an origin that was not registered.
    VeilmarkAdManager::Watch(AdOrigin::FuelSpeedUp);
    VeilmarkAdManager::Refresh(AdOrigin::FuelSpeedUp);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("adrefresh_time_fuelspeedup"));
    EXPECT_TRUE(VeilmarkAdManager::TryGetAd(AdOrigin::ShopPurchase, found));
    EXPECT_EQ(found, &ad);
}

}  // namespace
}  // namespace airport
