// The placed shop of the starting terminal: the collection's bonus (0.35 a customer), a purchase
// starting the cooldown, the pin at its end, a selection collecting once (the amount paid and
// emitted, the uncollected earnings gone, also while the game may not write), the refused sale
// of an open shop and the pin hidden by a sale, and a restore counting uncollected earnings into
// the totals.
#include "game/scene/buildables/terminal/Shop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "platform/localization/Localization.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/TapToCollect.h"
#include "platform/audio/AudioSystem.h"
#include "game/simulation/core/GameDate.h"

namespace airport {
namespace placed_shop_tests {

using PlacedShop = airport::testing::StartingAirfield;

TEST(ShopCollection, PaysTheEarningsAndAThirdAndABitOfEveryCustomer) {
    for (const auto& [uncollected, income, paid] :
         std::vector<std::tuple<int64_t, int64_t, int64_t>>{{400, 20, 407}, {500, 20, 508}, {0, 20, 0}, {19, 20, 19}})
        EXPECT_EQ(Shop::CollectedAmount(uncollected, income), paid) << uncollected << " / " << income;
}

TEST_F(PlacedShop, APurchaseStartsTheCooldownAndASelectionWhenReadyCollectsOnce) {
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    static CurrencySettings currencies;
    currencies.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
    CurrencyManager::Initialize(&currencies);
    Shop& shop = *std::as_const(Registry().Shops())[0];
    const int64_t income = shop.Twin().IncomeByPaxAmount();
    ASSERT_GT(income, 0);
    shop.Twin().MakeInGamePurchase();
    EXPECT_TRUE(shop.CollectTimerIsRunning());
    EXPECT_EQ(shop.Twin().UncollectedEarnings.Value(), income);
    // The money feedback over the shop shows in the terminal's view only, with the amount 0.
    EXPECT_TRUE(UIElementsDisplayer::ShownMoneyElements().empty()) << "the exterior view is shown";
    UIManager::IsExteriorView().SetValue(false);
    for (int i = 1; i < 20; ++i) shop.Twin().MakeInGamePurchase();
    EXPECT_EQ(shop.Twin().UncollectedEarnings.Value(), 20 * income);
    const std::vector<EarningMarker> feedback = UIElementsDisplayer::ShownMoneyElements();
    ASSERT_EQ(feedback.size(), 19u);
    EXPECT_EQ(feedback[0].kind, EarningMarker::Kind::NewEarning);
    EXPECT_EQ(feedback[0].amount, 0);
    // Over the shop, give or take the pop-up's few pixels of scatter.
    const engine::Vector2 over = UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(shop.BuildableTransform().Position());
    EXPECT_LE(std::abs(feedback[0].screenPosition.x - over.x), 5.0f);
    EXPECT_LE(std::abs(feedback[0].screenPosition.y - over.y), 5.0f);
    EXPECT_FALSE(shop.ReadyToCollectGains());

    // The next game date at or after the cooldown's end shows the pin.
    GameDate& date = *GameEngine::GetGameDate();
    date.Date.SetValue(date.Date.Value().AddMinutes(1));
    ASSERT_TRUE(shop.ReadyToCollectGains());
    EXPECT_TRUE(UIElementsDisplayer::ShopTapToCollectShown(&shop));

    std::vector<int64_t> taps;
    auto subscription = shop.OnTapSubject().Subscribe([&taps](const int64_t& amount) { taps.push_back(amount); });
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const int64_t totalBefore = shop.Twin().TotalCashEarned.Value();
    // The pack's interface bank holds the pin's collect sound.
    std::string bankError;
    ASSERT_EQ(audio::AudioSystem::Get().LoadBank(std::string(AIRPORT_SOURCE_CONTENT_DIR) + "/audio", "Master", bankError), audio::AudioResult::Ok)
        << bankError;
    shop.Select();
    const int64_t paid = Shop::CollectedAmount(20 * income, income);
    EXPECT_EQ(taps, (std::vector<int64_t>{paid}));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + paid);
    EXPECT_EQ(shop.Twin().UncollectedEarnings.Value(), 0);
    EXPECT_EQ(shop.Twin().TotalCashEarned.Value(), totalBefore + paid);
    EXPECT_FALSE(UIElementsDisplayer::ShopTapToCollectShown(&shop));
    // The pin plays its sound and the amount paid shows over the shop.
    ASSERT_NE(shop.PinSound(), nullptr);
    ASSERT_NE(shop.PinSound()->Emitter(), nullptr);
    EXPECT_EQ(shop.PinSound()->Emitter()->Played(), std::vector<EventReference>{EventReference::Find(TapToCollect::kDefaultCollectEvent)});
    EXPECT_TRUE(shop.PinSound()->Emitter()->IsPlaying());
    std::vector<EarningMarker> amount = UIElementsDisplayer::ShownMoneyElements();
    std::erase_if(amount, [](const EarningMarker& m) { return m.kind != EarningMarker::Kind::Amount; });
    ASSERT_EQ(amount.size(), 1u);
    EXPECT_EQ(amount[0].kind, EarningMarker::Kind::Amount);
    EXPECT_EQ(amount[0].amount, paid);
    shop.Select();
    EXPECT_EQ(taps.size(), 1u) << "paid once";
    EXPECT_EQ(shop.PinSound()->Emitter()->Played().size(), 1u);
    subscription.Dispose();
}

TEST_F(PlacedShop, WhileTheGameMayNotWriteACollectionStillPaysOnceAndAnOpenShopIsNotSold) {
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    static CurrencySettings currencies;
    currencies.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
    CurrencyManager::Initialize(&currencies);
    Shop& shop = *std::as_const(Registry().Shops())[0];
    const int64_t income = shop.Twin().IncomeByPaxAmount();
    GameDate& date = *GameEngine::GetGameDate();
    auto makeReady = [&] {
        for (int i = 0; i < 20; ++i) shop.Twin().MakeInGamePurchase();
        date.Date.SetValue(date.Date.Value().AddMinutes(1));
        ASSERT_TRUE(shop.ReadyToCollectGains());
    };
    makeReady();
    const std::string cashRow = "SELECT cash_earned FROM shop WHERE buildable_uid = '" + shop.UID() + "';";
    const airport::testing::Rows savedCash = Query(cashRow);

    // During the offline replay: paid and gone from the uncollected earnings, only the row not written.
    LightSimulation::SimulationIsRunning().SetValue(true);
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const int64_t totalBefore = shop.Twin().TotalCashEarned.Value();
    const int64_t paid = Shop::CollectedAmount(20 * income, income);
    shop.Select();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + paid);
    EXPECT_EQ(shop.Twin().UncollectedEarnings.Value(), 0);
    EXPECT_EQ(shop.Twin().TotalCashEarned.Value(), totalBefore + paid);
    EXPECT_EQ(Query(cashRow), savedCash);
    shop.CollectAccumulatedGains();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + paid) << "paid once";
    LightSimulation::SimulationIsRunning().SetValue(false);

    // Open, it is not sold; closed, its sale hides its pin.
    makeReady();
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(shop.TrySell());
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(EquipmentShared::NotClosedErrorKey));
    EXPECT_TRUE(UIElementsDisplayer::ShopTapToCollectShown(&shop));
    shop.Twin().Closed().SetValue(true);
    EXPECT_TRUE(shop.TrySell());
    EXPECT_FALSE(UIElementsDisplayer::ShopTapToCollectShown(&shop));
}

// With the currencies the running game sets up from the pack, a closed shop sold refunds half its
// price (its sell share), in dollars.
TEST_F(PlacedShop, SoldWithThePacksCurrencySettingsItRefundsHalfItsPrice) {
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    CurrencyManager::Initialize(Player::SettingsFrom(*ContentPack::Current()).currencySettings);
    Shop& shop = *std::as_const(Registry().Shops())[0];
    ASSERT_NE(shop.Configuration(), nullptr);
    const int64_t price = shop.Configuration()->Price().Value();
    ASSERT_GT(price, 0);
    EXPECT_FLOAT_EQ(shop.Configuration()->SellPercentage(), 0.5f);
    EXPECT_EQ(shop.GetRefundOperation().Value(), price / 2);
    shop.Twin().Closed().SetValue(true);
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    ASSERT_TRUE(shop.TrySell());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + price / 2);
}

TEST_F(PlacedShop, UncollectedEarningsInTheSaveCountIntoTheTotalsAndAreNotPaid) {
    Shop& shop = *std::as_const(Registry().Shops())[0];
    const int64_t income = shop.Twin().IncomeByPaxAmount();
    shop.Twin().TotalCashEarned.SetValue(1000);
    shop.Twin().DailyCustomers.SetValue(10);
    shop.Twin().UncollectedEarnings.SetValue(500);
    UserSaveManager::UserSave()->UpdateShop(shop.Twin().SaveRow(shop));
    Restart();
    Shop& restored = *std::as_const(Registry().Shops())[0];
    EXPECT_EQ(restored.Twin().TotalCashEarned.Value(), 1500);
    EXPECT_EQ(restored.Twin().DailyCashEarned.Value(), 10 * income + 500);
    EXPECT_EQ(restored.Twin().UncollectedEarnings.Value(), 0);
    EXPECT_EQ(restored.Twin().DailyCustomers.Value(), 10);
    EXPECT_FALSE(restored.CollectTimerIsRunning());
}

}  // namespace placed_shop_tests
}  // namespace airport
