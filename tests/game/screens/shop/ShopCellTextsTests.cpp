// What the shop's cells write: the first-purchase strike-through of a hard-currency pack never
// bought, the reward sprites summed per id, the temporary workers' texts and duration, the time
// left of a worker pack waiting out its delay; and the shop's badges from level 3.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "game/data/core/Utils.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/shop/PackDetailsRows.h"
#include "game/screens/shop/ShopCellTexts.h"
#include "game/screens/shop/ShopWindow.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Builds bundles in memory and compares the exact texts, detail rows and badge values the shop
// makes of them. A bundle from this helper has the id "pack", so a purchase in the history must
// carry that id to count for it. Besides the bundle, the code under test depends on shared state:
// the purchase hook, the store history and its clock, the bundle list and the player's level. The
// tests set that state by hand and reset it at their end, so that it does not leak into the next
// test.
PurchasableBundle Bundle(BundleType type, std::vector<BundleItem> items, const std::string& customData = "") {
    return PurchasableBundle("pack", type, "Pack", CurrencyType::HardCurrency, 20, "", std::move(items), customData);
}

BundleItem Item(const std::string& id, PurchasableItemType type, int32_t quantity) { return BundleItem(id, id, type, quantity); }

TEST(ShopCellTexts, TheValueOfAHardCurrencyPackStrikesItsAmountThroughUntilItsFirstPurchase) {
    bool bought = false;
    // The lambda reads the local by reference: changing bought changes the hook's answer without
    // installing it again. For the same reason the hook has to be cleared before this test
    // returns.
    ShopHooks::Hooks().hasBoughtBundle = [&bought](const std::string&) { return bought; };
    const PurchasableBundle gems = Bundle(BundleType::HardCurrency, {Item("hard_currency", PurchasableItemType::HardCurrency, 1200)});
    const std::string sprite = gems.Items.front().CurrencySprite();
    // Built while bought is still false, to show that a soft-currency pack gets no strike-through
    // even when never bought.
    const std::string plain = ShopCellTexts::ValueText(Bundle(BundleType::SoftCurrency, {Item("dollar", PurchasableItemType::Dollar, 1200)}));
    EXPECT_TRUE(ShopCellTexts::IsFirstPurchase(gems));
    // 1,200 doubles to 2,400. The old amount is struck through and faded by alpha 66, and alpha FF
    // brings full opacity back for the new one.
    EXPECT_EQ(ShopCellTexts::ValueText(gems), sprite + " <s><alpha=#66>1,200</s> <alpha=#FF>2,400");
    bought = true;
    EXPECT_EQ(ShopCellTexts::ValueText(gems), sprite + " 1,200");
    // The last six characters are the space and "1,200"; a doubled amount would end in "2,400".
    // Comparing only the tail leaves the dollar's sprite open.
    EXPECT_EQ(plain.substr(plain.size() - 6), " 1,200");
    // With no item there is no amount to write, and the text is empty.
    EXPECT_EQ(ShopCellTexts::ValueText(Bundle(BundleType::SoftCurrency, {})), "");
    ShopHooks::Hooks().hasBoughtBundle = nullptr;
}

TEST(ShopCellTexts, RewardsAreSummedPerIdAndOnlyIdsWithASpriteShow) {
    struct Case {
        std::vector<BundleItem> items;
        const char* text;
    };
    // In the first case the two WO items merge into 2 + 3 = 5 and the hard currency is left out.
    // The second keeps the order of the bundle's items. In the third nothing has a sprite, which
    // gives an empty text and no stray space.
    const Case cases[] = {
        {{Item("WO", PurchasableItemType::Workers, 2), Item("WO", PurchasableItemType::Workers, 3),
          Item("hard_currency", PurchasableItemType::HardCurrency, 100)},
         "5<sprite=21>"},
        {{Item("DE", PurchasableItemType::Workers, 1), Item("airline_token", PurchasableItemType::Tokens, 10),
          Item("construct_token", PurchasableItemType::Tokens, 4), Item("event_token", PurchasableItemType::Tokens, 7)},
         "1<sprite=20> 10<sprite=13> 4<sprite=24> 7<sprite=33>"},
        {{Item("dollar", PurchasableItemType::Dollar, 5)}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopCellTexts::RewardText(Bundle(BundleType::SpecialPack, c.items)), c.text);
}

TEST(ShopCellTexts, WorkerPacksNameTheirWorkersAndTheirDuration) {
    // The validity is in hours with a decimal comma: "0,5" is half an hour, shown as 30 minutes 00
    // seconds.
    const PurchasableBundle both = Bundle(BundleType::Workers, {Item("WO", PurchasableItemType::Workers, 2), Item("DE", PurchasableItemType::Workers, 3)},
                                          R"({"validity": "0,5"})");
    const auto texts = ShopCellTexts::WorkerTexts(both);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->nameKey, "IAP/Tabs/WorkersDeliverers");
    // Deliverers come first in the text although the bundle lists WO first.
    EXPECT_EQ(texts->rewardText, "3<sprite=20> + 2<sprite=21>");
    EXPECT_EQ(ShopCellTexts::DurationText(both), "<sprite=22> 30" + platform::Localization::Translate("Time/Minutes") + " 00" +
                                                     platform::Localization::Translate("Time/Seconds"));
    // An hour and a half keeps its minutes.
    const PurchasableBundle longer = Bundle(BundleType::Workers, {Item("WO", PurchasableItemType::Workers, 2)}, R"({"validity": "1,5"})");
    // 1.5 hours is 01 hours 30 minutes; only two units are shown, so the seconds drop out.
    EXPECT_EQ(ShopCellTexts::DurationText(longer), "<sprite=22> 01" + platform::Localization::Translate("Time/Hours") + " 30" +
                                                       platform::Localization::Translate("Time/Minutes"));
    // With one kind of worker there is neither a plus sign nor a zero for the other kind.
    EXPECT_EQ(ShopCellTexts::WorkerTexts(Bundle(BundleType::Workers, {Item("WO", PurchasableItemType::Workers, 4)}))->rewardText, "4<sprite=21>");
    EXPECT_EQ(ShopCellTexts::WorkerTexts(Bundle(BundleType::Workers, {Item("DE", PurchasableItemType::Workers, 1)}))->nameKey, "IAP/Info/Deliverers");
    // An empty bundle yields no value at all, which a caller must check before reading a text.
    EXPECT_FALSE(ShopCellTexts::WorkerTexts(Bundle(BundleType::Workers, {})));
    EXPECT_FALSE(ShopCellTexts::DurationText(Bundle(BundleType::Workers, {})));
}

TEST(ShopCellTexts, AWaitingWorkerPackCountsDownToTheFirstTemporaryWorker) {
    // A fixed clock makes the time left exact, whatever the machine's time.
    StoreEventHistoryData::SetClock([] { return int64_t{1'800'000'000}; });
    StoreEventHistoryData::StoreEvents().clear();
    const PurchasableBundle pack = Bundle(BundleType::Workers, {Item("WO", PurchasableItemType::Workers, 2)}, R"({"minimumDelay": "2"})");
    EXPECT_FALSE(ShopCellTexts::WaitingTimeLeft(pack, 1'800'000'000 + 3600)) << "never bought: not waiting";
    StoreEventHistoryData::StoreEvents().emplace_back("pack", StoreEventType::Purchase, 1'800'000'000 - 3600);
    const auto left = ShopCellTexts::WaitingTimeLeft(pack, 1'800'000'000 + 3600);
    ASSERT_TRUE(left);
    // The purchase lies 3600 seconds back and the given end 3600 seconds ahead, so half of the
    // 7200 seconds has passed and the slider stands at 0.5. The text shows the 3600 seconds that
    // remain.
    EXPECT_DOUBLE_EQ(left->sliderValue, 0.5);
    EXPECT_EQ(left->text, Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(3600), true));
    EXPECT_FALSE(ShopCellTexts::WaitingTimeLeft(pack, std::nullopt)) << "no temporary worker: the display hides";
    StoreEventHistoryData::StoreEvents().clear();
    StoreEventHistoryData::SetClock(nullptr);
}

TEST(PackDetailsRows, OneRowPerItemInOrderByIdThenByType) {
    // Seven items give five rows: mystery_token and Skin:nowhere each end in a logged error.
    // soft_currency is typed as Tokens on purpose, to tell a choice by id from a choice by type.
    const PurchasableBundle pack = Bundle(BundleType::SpecialPack, {Item("soft_currency", PurchasableItemType::Tokens, 500),
                                                                   Item("hard_currency", PurchasableItemType::HardCurrency, 150),
                                                                   Item("WO", PurchasableItemType::Workers, 2), Item("DE", PurchasableItemType::Workers, 1),
                                                                   Item("mystery_token", PurchasableItemType::Tokens, 3),
                                                                   Item("construction_token", PurchasableItemType::Tokens, 4),
                                                                   Item("Skin:nowhere", PurchasableItemType::Skin, 1)});
    // The capture starts before the rows are made, so that it receives their errors.
    engine::LogCapture log;
    const std::vector<PackDetailsRow> rows = PackDetailsRows::Of(pack);
    // Fatal on a wrong count, because the lines below index the rows.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].currency, CurrencyType::Dollar) << "the id decides before the type";
    EXPECT_EQ(rows[1].currency, CurrencyType::HardCurrency);
    EXPECT_EQ(rows[1].count, 150);
    EXPECT_EQ(rows[2].kind, PackDetailsRow::Kind::Worker);
    EXPECT_EQ(rows[2].bigIcon, "BigIcons/SP_BigIcons_Worker");
    EXPECT_TRUE(rows[3].isDeliverer);
    EXPECT_EQ(rows[3].smallIcon, "Icons/SP_Icon_Delivery");
    // construction_token follows the unknown mystery_token in the bundle, yet takes the next row:
    // a skipped item leaves no gap.
    EXPECT_EQ(rows[4].currency, CurrencyType::ConstructToken);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Item type not supported! Type is Tokens"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Skin ID not found: nowhere"));
}

TEST(ShopBadges, FromLevelThreeEveryBundleThatMayCarryABadgeHasALeafOfOne) {
    auto& all = BundlesList::Bundles();
    // The list is shared, so bundles left in it would add leaves of their own.
    all.Clear();
    PlayerLevelManager::CurrentLevel().SetValue(2);
    all.Add(std::make_shared<PurchasableBundle>(Bundle(BundleType::SpecialPack, {})));
    all.Add(std::make_shared<PurchasableBundle>("crew", BundleType::Workers, "Crew", CurrencyType::HardCurrency, 5, "", std::vector<BundleItem>{}, ""));
    // Start picks up the two bundles already in the list; the gems added further down show that
    // later additions are followed too.
    ShopNotificationManager::Start();
    Pipwhistle::ReactiveTreeInt& tree = ShopNotificationManager::ShopTree().Tree();
    // A leaf's path is the bundle's type, a slash and its id. value_or(0) treats a missing leaf
    // like one of zero.
    EXPECT_EQ(tree.Get("SpecialPack/pack").value_or(0), 0) << "below the required level";
    // The change of level alone raises the badge, without a new Start.
    PlayerLevelManager::CurrentLevel().SetValue(3);
    EXPECT_EQ(tree.Get("SpecialPack/pack").value_or(0), 1);
    // The level is high enough here too; a worker bundle simply carries no badge.
    EXPECT_EQ(tree.Get("Workers/crew").value_or(0), 0);
    all.Add(std::make_shared<PurchasableBundle>("gems", BundleType::HardCurrency, "Gems", CurrencyType::Euro, 5, "", std::vector<BundleItem>{}, ""));
    EXPECT_EQ(tree.Get("HardCurrency/gems").value_or(0), 1);
    // The manager is still running, so emptying the list has to take the leaf's count away. Stop
    // comes only after this check.
    all.Clear();
    EXPECT_EQ(tree.Get("HardCurrency/gems").value_or(0), 0);
    ShopNotificationManager::Stop();
    PlayerLevelManager::CurrentLevel().SetValue(1);
}

}  // namespace
}  // namespace airport
