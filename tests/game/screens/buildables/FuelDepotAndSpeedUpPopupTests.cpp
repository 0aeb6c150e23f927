// The fuel depot's content (the order form, the delivery panel and its countdown, the instant and
// the ad refills with their window, the delivered notice), the fuel order confirmation and the
// construction speed-up popup, over the starting airport of the default pack on a manual device
// clock, each driven frame by frame as the player's taps would; and their texts and prices.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/BuildableSpeedUpPopup.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/FuelDepotPopupInfo.h"
#include "game/screens/buildables/FuelOrderPopup.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/startup/InGameLoading.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/FuelOrderDelivery.h"
#include "platform/ads/RewardedAds.h"
#include "platform/tweening/Tweening.h"
#include "rx/Clock.h"
#include "platform/localization/Localization.h"
#include "game/screens/kit/AdRefreshViews.h"
#include "support/AdTime.h"

namespace airport {
namespace fuel_popup_tests {

using testing::Rows;
using State = FuelDepotPopupInfo::PanelState;

// The event is invoked directly, so the interactable check here is what makes a disabled button
// fail the test instead of acting. A failed ASSERT leaves this helper alone; the calling test goes
// on to its next line.
void Press(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->interactable);
    button->onClick.Invoke();
}
// Frames that move no clock (the tests move the device clock themselves).
void Frames(int count = 3) {
    // Each step is one frame of 0 seconds, so work done per frame runs while the countdowns stand
    // still.
    for (int i = 0; i < count; ++i) engine::EngineLoop::Step(1, 0.0);
}
// The device clock moves; the frames' real clock moves past the delivery clock's one-second check.
void Advance(int64_t seconds) {
    engine::Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(seconds)));
    // The amount is the same whatever the argument, so even Advance(0) passes the check. Tests
    // that expect the delivery clock to act run Frames afterwards.
    rx::Clock::Advance(TimeSpan::FromSeconds(1.5));
}
int64_t NowSeconds() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }
std::string Free() { return platform::Localization::Translate("BaseTranslation/Free"); }
std::string Hc(int price) { return std::to_string(price) + SpriteAtlas::GetHardCurrencySpriteTag(); }

// The flag is reachable from a subclass, so a funnel can be shown as running without playing the
// steps of one.
class FunnelRunning : public FunnelManager {
public:
    void Begin() { aFunnelIsInProgress_.SetValue(true); }
};

class FuelAndSpeedUp : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        // The fuel ads remove 600, 900 and 1,800 s, in the order they are watched, within a window
        // of 14,400 s. Two construction ads of 900 s each share a period of 86,400 s. The tests'
        // figures follow from these lists, and the list lengths are the ad limits.
        ads_.Set({600, 900, 1800}, 14400, {900, 900}, 86400);
        MakeUi();
    }
    void TearDown() override { DropUi(); }
    // Runs at set-up and again in RestartWithUi. Texts, currencies and ads are ready before the UI
    // is created, and the popups are looked up only after the UI has had a frame. A failed ASSERT
    // during set-up keeps the test body from running.
    void MakeUi() {
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        // Both balances are set again on each call, so amounts spent before a RestartWithUi do not
        // carry over it.
        CurrencyManager::SetAmount(CurrencyType::Dollar, 1'000'000);
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 500);
        GameInitializationStatus::TagGameAsReady();
        // The switch to a manual clock happens once; a later call finds it manual already and
        // leaves its time as it is.
        if (!rx::Clock::IsManual()) rx::Clock::UseManual(rx::Clock::Now());
        Pelkin::AdsManager::Initialize();
        platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Completed, 0.0});
        VeilmarkAdManager::Init(&ads_);
        ui_ = RunningGameUi::CreateInScene();
        Frames(1);
        // UIManager and the popup's parts give out base types, so the casts both reach the
        // concrete members and prove that the scene holds the expected classes.
        popup_ = dynamic_cast<EquipmentPopupInfoContainer*>(UIManager::BuildableInformationPopup());
        ASSERT_NE(popup_, nullptr);
        content_ = dynamic_cast<FuelDepotPopupInfo*>(popup_->GetParts().contents.fuelDepot);
        ASSERT_NE(content_, nullptr);
        speedUp_ = dynamic_cast<BuildableSpeedUpPopup*>(UIManager::BuildableSpeedUpPopup());
        ASSERT_NE(speedUp_, nullptr);
    }
    void DropUi() {
        // The null check allows a second call, or one after a set-up that stopped before the UI
        // existed. The pointers popup_, content_ and speedUp_ are not cleared: after this they may
        // be used again only once MakeUi has set them.
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        ui_ = nullptr;
    }
    // As a restart of the game: the save and the order row loaded again, a new UI.
    void RestartWithUi() {
        DropUi();
        // The time is read before Restart and put back after it, so the restart itself takes no
        // time: an order with 600 s left before it has 600 s left after it.
        const int64_t ticks = engine::Clock::UtcNowTicks();
        Restart();
        engine::Clock::SetManualTicks(ticks);
        const std::optional<FuelOrderRow> order = UserSaveManager::UserSave()->FetchFuelOrderFromSave();
        // The saved order, or null when there is none, is published before MakeUi, so the new UI
        // is built with it already in place.
        PlayerOrderData::CurrentFuelOrder().SetValue(order ? std::make_shared<FuelOrderRow>(*order) : nullptr);
        MakeUi();
    }
    // Searched anew at each call, so OpenDepot never uses a depot remembered from before a
    // restart. Returns the first depot in the registry, or null.
    FuelDepot* Depot() {
        for (Buildable* buildable : std::as_const(Registry().Buildables()))
            if (auto* depot = dynamic_cast<FuelDepot*>(buildable)) return depot;
        return nullptr;
    }
    void OpenDepot() {
        UIManager::OpenBuildableInformationPopup(Depot(), BuildableInfoPopupTab::General);
        Frames(1);
    }
    // A press of the quantity's plus, as the player's tap: one step of the order's increase.
    void StepQuantityUp() {
        ASSERT_NE(content_->_fuelOrderAssign, nullptr);
        IncrementalButton* plus = content_->_fuelOrderAssign->IncrementalAdd();
        ASSERT_NE(plus, nullptr);
        // Down and up come with no frame between them, so the press cannot last long enough to
        // count as a held button.
        plus->OnPointerDown();
        plus->OnPointerUp();
    }
    // The ad button pressed and its ad answered on a later frame.
    bool WatchFuelAd() {
        // The result tells only whether the ad was started, not whether it was rewarded. The ad
        // time is stepped after a refusal too, so callers check the reward through the time left
        // or the ad count.
        const bool started = content_->_speedUpDeliveryWithAdButton->OnClick();
        engine::testing::StepAdTime();
        return started;
    }
    // A missing text becomes a readable mismatch in the report instead of a null dereference.
    std::string Text(engine::ui::Text* text) { return text ? text->text() : "<none>"; }
    // Needs a current order, as the pointer is not checked. DeliveryTime() already has the ads'
    // reductions taken off, unlike the delivery_time column read by OrderRow.
    int64_t Remaining() { return PlayerOrderData::CurrentFuelOrder().Value()->DeliveryTime() - NowSeconds(); }
    Rows OrderRow() { return Query("SELECT fuel_quantity, delivery_time, time_reduction FROM fuel_order;"); }

    AdConfig ads_;
    CurrencySettings currencies_;
    RunningGameUi* ui_ = nullptr;
    EquipmentPopupInfoContainer* popup_ = nullptr;
    FuelDepotPopupInfo* content_ = nullptr;
    BuildableSpeedUpPopup* speedUp_ = nullptr;
};

// These are static functions of plain values, so the test needs neither the airport nor the UI of
// the fixture.
TEST(FuelAndSpeedUpTexts, CountdownPricesAndAdTimes) {
    struct Countdown {
        int64_t seconds;
        const char* text;
    };
    // Whole hours, not wrapped at a day.
    for (const Countdown& c : {Countdown{3725, "1h 2m"}, {125, "2m 5s"}, {59, "0m 59s"}, {3600, "1h 0m"}, {90000, "25h 0m"}})
        EXPECT_EQ(FuelDepotPopupInfo::RemainingTimeText(c.seconds), c.text) << c.seconds;

    // The instant and speed-up price of the seconds left.
    struct Price {
        double seconds;
        int32_t price;
    };
    // Nothing left costs nothing, while any started minute costs at least 1, as 30 s shows. The
    // price rises more slowly than the time: 3,600 s cost 10, but 24 times as long costs 90. From
    // a week (604,800 s) on it stays at 220.
    for (const Price& p : {Price{0, 0}, {30, 1}, {60, 1}, {3600, 10}, {9000, 21}, {86400, 90}, {604800, 220}, {700000, 220}})
        EXPECT_EQ(Utils::GetSpeedUpCost(p.seconds), p.price) << p.seconds;

    // The seconds are written only when they are not zero: 600 gives "-10min", 630 gives "-10min
    // 30s".
    for (auto [seconds, text] : {std::pair{900, "-15min"}, {600, "-10min"}, {630, "-10min 30s"}, {3725, "-02min 05s"}})
        EXPECT_EQ(SkipFuelRefillTimeWithAdButton::TimeText(seconds), text) << seconds;

    // Prices in 64 bits and gauges of an empty whole.
    EXPECT_EQ(FuelDepotPopupInfo::OrderPrice(2'000'000'000, 3), 6'000'000'000);
    // A whole of 0 gives an empty gauge rather than a division by zero.
    EXPECT_EQ(FuelDepotPopupInfo::Share(5, 0), 0.0f);
    EXPECT_EQ(FuelDepotPopupInfo::Share(5, 10), 0.5f);
}

// Three orders share one clock and one ad window. The first is placed at kStart and ended by an ad
// at +3,200 s; the second is shortened by two ads and paid off at that same moment; the third is
// placed at +17,700 s, after the window closed at +17,600 s. Moving one Advance shifts the figures
// of every later step.
TEST_F(FuelAndSpeedUp, AnOrderShortenedByAdsDeliveredByTheLastAndTheWindowRefusesTheFourth) {
    FuelDepot* depot = Depot();
    ASSERT_NE(depot, nullptr);
    OpenDepot();
    EXPECT_EQ(content_->State(), State::OrderForm);
    // The form and the delivery panel exclude each other; each change of state below swaps which
    // of the two is enabled.
    EXPECT_TRUE(content_->_fuelOrder->Enabled());
    EXPECT_FALSE(content_->_delivery->Enabled());
    EXPECT_FALSE(content_->_createOrder->interactable) << "nothing to order at 0";
    EXPECT_NE(Text(content_->_airportFuelRequired), platform::Localization::Translate(FuelDepotPopupInfo::kNoStationsKey))
        << "the starting airport has a station";

    // One step of the counter: 5,000 units at 2 dollars.
    depot->SetCurrentFuel(0);
    // The tank was emptied just before, so the fuel level after the delivery can be compared with
    // the ordered 5,000 alone.
    StepQuantityUp();
    EXPECT_EQ(content_->_fuelOrderAssign->CurrentValue().Value(), 5000);
    EXPECT_EQ(Text(content_->_fuelOrderPrice), Utils::DisplayDollarValue(10000, AbbreviationMode::None));
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    Press(content_->_createOrder);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars - 10000);
    // Spending is recorded as a negative amount, and Query returns each value as text.
    EXPECT_EQ(Query("SELECT value FROM financial_operation WHERE operation_id = 'FuelOrder';"), (Rows{{"-10000"}}));
    EXPECT_EQ(content_->State(), State::InDelivery);
    EXPECT_TRUE(content_->_delivery->Enabled());
    EXPECT_EQ(OrderRow(), (Rows{{"5000", std::to_string(testing::kStart + 3600), "0"}})) << "the order row is saved at once";
    EXPECT_EQ(Text(content_->_deliveryLabel), platform::Localization::Translate(FuelDepotPopupInfo::kInDeliveryKey));
    EXPECT_EQ(Text(content_->_deliveryQuantity), "+ 5,000 " + SpriteAtlasExtensions::ToSpriteTag(3, true));
    // State and labels have changed with the press itself; the countdown and the instant price are
    // read after a frame.
    Frames(1);
    EXPECT_EQ(Text(content_->_timeBeforeRefilling), "1h 0m");
    // A full hour is left, which the price table above puts at 10.
    EXPECT_EQ(Text(content_->_acceptOrder), Hc(10));
    EXPECT_EQ(Text(content_->_speedUpDeliveryWithAdButton->_timeText), "-10min");
    Advance(1000);
    Frames(1);
    // 3,600 - 1,000 = 2,600 s, which is 43 min 20 s. The gauge shows the share still to wait, so
    // it empties as the delivery comes nearer.
    EXPECT_EQ(Text(content_->_timeBeforeRefilling), "43m 20s");
    EXPECT_FLOAT_EQ(content_->_deliverySlider->value(), 2600.0f / 3600.0f);

    // The first ad (600 s) on 400 s left delivers it at once, and counts.
    Advance(2200);
    ASSERT_TRUE(WatchFuelAd());
    EXPECT_EQ(content_->State(), State::OrderForm) << "delivered by the ad: no notice to acknowledge";
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    EXPECT_NEAR(depot->Twin().CurrentFuel().Value(), 5000.0f, 0.5f);
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 1);
    EXPECT_EQ(VeilmarkAdManager::FuelAdNextRefresh(), testing::kStart + 3200 + 14400) << "the window starts with its first ad";
    // Delivery sets the columns of the order row to 0; the row itself stays in the table.
    EXPECT_EQ(OrderRow(), (Rows{{"0", "0", "0"}}));

    // A new order of the quantity still chosen: two ads shorten it, each saved as the row's time
    // reduction.
    Press(content_->_createOrder);
    // One ad has been counted, so the second entry, 900 s, is on offer, and 3 - 1 = 2 ads are
    // left.
    EXPECT_EQ(Text(content_->_speedUpDeliveryWithAdButton->_timeText), "-15min");
    EXPECT_EQ(Text(content_->_speedUpDeliveryWithAdButton->_adsLeft._adsLeftAmountText), "2");
    ASSERT_TRUE(WatchFuelAd());
    // 3,600 - 900 = 2,700 s; the third entry then takes 1,800 more and leaves 900.
    EXPECT_EQ(Remaining(), 2700);
    ASSERT_TRUE(WatchFuelAd());
    EXPECT_EQ(Remaining(), 900);
    // delivery_time keeps the hour set when the order was placed, and time_reduction adds up the
    // ads: 900 + 1,800 = 2,700. The time left is their difference, so applying a reduction to
    // delivery_time as well would count it twice.
    EXPECT_EQ(OrderRow(), (Rows{{"5000", std::to_string(testing::kStart + 3200 + 3600), "2700"}}));
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 3);
    // The fourth ad of the window is refused; the hard currency delivers it.
    EXPECT_FALSE(content_->_speedUpDeliveryWithAdButton->OnClick());
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    // With the list used up there is no next entry, so the button has no time to show.
    EXPECT_EQ(Text(content_->_speedUpDeliveryWithAdButton->_timeText), "");
    Frames(1);
    EXPECT_EQ(Text(content_->_acceptOrder), Hc(Utils::GetSpeedUpCost(900)));
    const int64_t hc = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    Press(content_->_speedUpDeliveryWithHCButton);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc - Utils::GetSpeedUpCost(900));
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    EXPECT_EQ(content_->State(), State::OrderForm);
    // Only the hard currency payment is recorded as a speed-up; the three ads before it left no
    // entry of this kind.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'SpeedUp';"), (Rows{{"1"}}));

    // After the window's end a new display offers the ads again.
    Advance(14500);
    Press(content_->_createOrder);
    // 14,500 s after the window began it has been over for 100 s. Showing the delivery panel for
    // the new order is enough to reset the count, and the offer starts again from the first entry
    // of 600 s.
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 0);
    EXPECT_TRUE(content_->_speedUpDeliveryWithAdButton->Button()->Button()->interactable);
    EXPECT_TRUE(WatchFuelAd());
    EXPECT_EQ(Remaining(), 3000);

    // An ad answered after the delivery clock delivered counts nothing and shows the form.
    Advance(3000);
    Frames(3);
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty()) << "the delivery clock delivers a due order";
    // The delivery clock leaves the delivered quantity in this preference for the notice. The
    // direct call to PartialRefill then plays the late ad reward: it finds no order, keeps the
    // count at 1 and clears the preference, so no notice is left.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference), 5000);
    content_->PartialRefill();
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference), 0);
    EXPECT_EQ(content_->State(), State::OrderForm);
}

TEST_F(FuelAndSpeedUp, ARestartWithTenMinutesLeftAndFifteenAwayShowsTheDeliveredNotice) {
    OpenDepot();
    StepQuantityUp();
    Press(content_->_createOrder);
    // 3,600 - 3,000 leaves the 600 s of the test's name, which must survive the restart unchanged.
    Advance(3000);
    RestartWithUi();
    EXPECT_FALSE(FuelOrderDelivery::FuelIsNullEmpty()) << "the order is found again in the save";
    EXPECT_EQ(Remaining(), 600);
    // The order is now 300 s overdue. It is delivered with the depot's popup not yet opened on the
    // new UI, so the notice must come from stored state rather than from a panel that watched the
    // delivery.
    Advance(900);
    Frames(3);
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    OpenDepot();
    EXPECT_EQ(content_->State(), State::Delivered);
    EXPECT_EQ(Text(content_->_deliveryLabel), platform::Localization::Translate(FuelDepotPopupInfo::kDeliveredKey));
    // The notice writes the quantity without the plus sign and the thousands separator that the
    // running delivery shows.
    EXPECT_EQ(Text(content_->_deliveryQuantity), "5000 " + SpriteAtlasExtensions::ToSpriteTag(3, true));
    EXPECT_EQ(Text(content_->_acceptOrder), platform::Localization::Translate(FuelDepotPopupInfo::kNewOrderKey));
    EXPECT_FALSE(content_->_speedUpDeliveryWithAdButton->gameObject()->ActiveSelf());
    // The acknowledgement is free and returns to the form.
    const int64_t hc = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    // The button that sells the instant delivery also acknowledges the notice; what a press does
    // depends on the panel's state.
    Press(content_->_speedUpDeliveryWithHCButton);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc);
    EXPECT_EQ(content_->State(), State::OrderForm);
    // The preference is what brings the notice up, so it has to be 0 for the next opening to show
    // the form.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference), 0);
}

TEST_F(FuelAndSpeedUp, RefusalsLeaveTheOrderAsItIs) {
    OpenDepot();
    StepQuantityUp();
    // Not enough dollars: no order, nothing paid.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 5);
    // Press requires an interactable button, so the button stays active without the 10,000 dollars
    // needed, and it is the order itself that is refused.
    Press(content_->_createOrder);
    EXPECT_EQ(content_->State(), State::OrderForm);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 5);
    // Not enough hard currency: the order goes on.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 1'000'000);
    // The refused attempt kept the chosen quantity, so this press orders without another step of
    // the counter.
    Press(content_->_createOrder);
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    {
        engine::LogCapture log;
        Press(content_->_speedUpDeliveryWithHCButton);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, FuelDepotPopupInfo::kNotEnoughHc));
    }
    EXPECT_EQ(content_->State(), State::InDelivery);
    // During a tutorial funnel the instant delivery is free.
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<FunnelRunning>();
    funnels->Begin();
    Frames(1);
    EXPECT_EQ(Text(content_->_acceptOrder), Free());
    // The hard currency is still 0 from the refusal above, so a delivery here can only have been
    // free.
    Press(content_->_speedUpDeliveryWithHCButton);
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());

    // An ad counted past the list (a list shortened by downloaded content) removes nothing.
    StepQuantityUp();
    Press(content_->_createOrder);
    // The list holds three entries, so a count of 7 points past its end. PartialRefill is called
    // directly because the button would refuse to start such an ad. It must log an error and
    // change neither the time left nor the count.
    VeilmarkAdManager::SetFuelAdCurrentCount(7);
    const int64_t left = Remaining();
    {
        engine::LogCapture log;
        content_->PartialRefill();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(FuelDepotPopupInfo::kAdPastList) + "7"));
    }
    EXPECT_EQ(Remaining(), left);
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 7);
    // An empty list offers no ad.
    ads_.Set({}, 14400, {}, 86400);
    // The count goes back to 0 so that the refusal comes from the empty list and not from a
    // used-up window.
    VeilmarkAdManager::SetFuelAdCurrentCount(0);
    EXPECT_FALSE(content_->_speedUpDeliveryWithAdButton->OnClick());
}

TEST_F(FuelAndSpeedUp, TheConfirmationPopupPlacesTheOrderAndForgetsItsFiguresWhenClosed) {
    FuelOrderPopup* order = FuelOrderPopup::Instance();
    ASSERT_NE(order, nullptr);
    OpenDepot();
    // The arguments are the quantity, the delivery time in seconds and the price. The popup
    // charges the price it was handed: 1,500 here, not the 1,000 that 500 units would cost at the
    // form's 2 dollars.
    order->SetNewOrder(500, 3600, 1500);
    order->Open();
    Frames(1);
    EXPECT_EQ(order->_quantityOrdered->text(), "+ 500 <sprite=2>");
    EXPECT_EQ(order->_deliveryTime->text(), Tinkerholt::Extensions::Times::DisplayTimeFromSecondsWithoutSeconds(3600, false));
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    EXPECT_TRUE(order->CreateOrder());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars - 1500);
    // The depot's panel follows the shared current order, so it switches although the order was
    // placed from another popup.
    EXPECT_EQ(content_->State(), State::InDelivery);
    EXPECT_TRUE(content_->_delivery->Enabled());
    Frames(1);
    EXPECT_FALSE(order->IsInStack());
    EXPECT_EQ(order->Quantity(), 0);

    // Opened again without figures: a quantity of 0, which orders and pays nothing.
    FuelOrderDelivery::DeliverOrder(0, false);
    order->Open();
    Frames(1);
    EXPECT_EQ(order->_quantityOrdered->text(), "+ 0 <sprite=2>");
    EXPECT_FALSE(order->CreateOrder());
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars - 1500);
    // A refused order leaves the popup open, whereas the placed one closed it by the next frame.
    EXPECT_TRUE(order->IsInStack());
    EXPECT_NE(FuelOrderPopup::HistoryText(1500, 500, 3600).find("500"), std::string::npos);
}

// The two cases share one ad count and use up the day's two ads. The unfinished case has to come
// last: it leaves the popup open on its tower, and the paid completion below goes on from there.
TEST_F(FuelAndSpeedUp, ConstructionAdsFinishForFreeOrLeaveTheRestAndThePaidCompletionCloses) {
    struct Case {
        int64_t secondsLeft;
        bool finished;
        int64_t left;
    };
    // Ads of 900 s: on 600 s left it finishes for free; on 1,200 s, 300 s remain.
    int index = 0;
    for (const Case& c : {Case{600, true, 0}, Case{1200, false, 300}}) {
        // A control tower's construction takes 1,200 s.
        auto& plant = Place<Buildable>("atc", index++ == 0 ? engine::Vector3{40, 0, 600} : engine::Vector3{20, 0, 650});
        // Taken before the construction starts, as the saved end time is checked against it: 1,200
        // s of work less an ad of 900 s ends at nowSeconds + 300. The two towers stand at
        // different places so that the second does not meet the first.
        const int64_t nowSeconds = NowSeconds();
        plant.StartConstruction();
        Advance(1200 - c.secondsLeft);
        // No frame has run since the clock moved, so the timer is brought up to date by hand
        // before its time left is read.
        plant.UpdateBuildableConstructionTimer();
        ASSERT_NEAR(plant.ConstructionTimeSpanLeft().TotalSeconds(), static_cast<double>(c.secondsLeft), 0.5);
        // Selecting a buildable under construction opens the speed-up popup.
        UIManager::OpenBuildableInformationPopup(&plant, BuildableInfoPopupTab::General);
        Frames(2);
        ASSERT_TRUE(speedUp_->IsOpen());
        EXPECT_FALSE(popup_->IsOpen());
        EXPECT_EQ(speedUp_->CurrentBuildable(), &plant);
        EXPECT_EQ(speedUp_->_buildableName->text(), plant.BuildableName());
        // Under the ad button: when today's construction ads come back.
        engine::testing::StepAdTime(1.0);
        engine::GameObject* refreshTimer = engine::GameObject::Find("_adRefreshTimer");
        ASSERT_NE(refreshTimer, nullptr);
        EXPECT_EQ(refreshTimer->GetComponent<engine::ui::Text>()->text(),
                  std::string(BuildableSpeedUpAdRefreshTimer::kPrefix) +
                      Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(static_cast<double>(VeilmarkAdManager::BuildableAdNextRefreshTime() - NowSeconds())), true));
        EXPECT_EQ(speedUp_->_speedUpCost->text(), Hc(Utils::GetSpeedUpCost(static_cast<double>(c.secondsLeft))));
        EXPECT_EQ(speedUp_->_speedUpBuildableWithAdButton->_timeText->text(),
                  "-" + Utils::FormatTime(TimeSpan::FromSeconds(900), true, true, true, false));
        const int64_t hc = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
        ASSERT_TRUE(speedUp_->_speedUpBuildableWithAdButton->OnClick());
        engine::testing::StepAdTime();
        // The balance is compared in both cases, so neither a finishing ad nor a shortening one
        // may charge anything.
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc);
        // The ad's 900 s cover the 600 left, so the tower becomes active and the popup closes
        // itself. With 1,200 s left, 300 remain and the popup stays open with the lower price.
        if (c.finished) {
            EXPECT_EQ(plant.CurrentBuilderStatus(), BuilderStatus::Active);
            EXPECT_FALSE(speedUp_->IsOpen());
        } else {
            EXPECT_EQ(plant.CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
            EXPECT_NEAR(plant.ConstructionTimeSpanLeft().TotalSeconds(), static_cast<double>(c.left), 0.5);
            EXPECT_EQ(speedUp_->_speedUpCost->text(), Hc(Utils::GetSpeedUpCost(static_cast<double>(c.left))));
            EXPECT_TRUE(speedUp_->IsOpen());
            // The construction times are saved at once.
            EXPECT_EQ(Query("SELECT construction_irl_end_time FROM " + plant.GetTableName() + " WHERE buildable_uid = '" + plant.UID() + "';"),
                      (Rows{{std::to_string(nowSeconds + 300)}}));
        }
    }
    // The count covers all buildables together, one ad for each tower, and is stored in the
    // preferences as well.
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("buildable_ad_current_count"), 2);
    // Today's ads used up: the button hides and refuses.
    Frames(1);
    EXPECT_FALSE(speedUp_->_speedUpBuildableWithAdButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(speedUp_->_speedUpBuildableWithAdButton->OnClick());

    // The paid completion pays its price and closes the popup.
    Buildable* plant = speedUp_->CurrentBuildable();
    ASSERT_NE(plant, nullptr);
    const int64_t hc = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    // The price depends on the time left, so it is read before the press that completes the
    // construction.
    const int32_t price = plant->GetSpeedUpCost();
    Press(speedUp_->_speedUpButton->Button());
    Frames(1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc - price);
    EXPECT_EQ(plant->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_FALSE(speedUp_->IsOpen());

    // The day's period ends: the count goes back to 0 and the button shows again.
    Advance(86400);
    Frames(2);
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 0);
    // The new period runs for a full day from the moment the reset is noticed, not from the end of
    // the old one.
    EXPECT_EQ(VeilmarkAdManager::BuildableAdNextRefreshTime(), NowSeconds() + 86400);
}

TEST_F(FuelAndSpeedUp, TheConstructionAdCountKeepsItsPeriodAcrossAStart) {
    // The first run stores the period's end one period ahead.
    EXPECT_EQ(VeilmarkAdManager::BuildableAdNextRefreshTime(), testing::kStart + 86400);
    EXPECT_EQ(engine::PlayerPrefs::GetString("buildable_ad_next_refresh"), std::to_string(testing::kStart + 86400));
    VeilmarkAdManager::TagBuildableAdAsSeen();
    VeilmarkAdManager::TagBuildableAdAsSeen();
    // A start before the end keeps the count; a start after it begins a new period at once.
    VeilmarkAdManager::Init(&ads_);
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 2);
    Advance(90000);
    VeilmarkAdManager::Init(&ads_);
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("buildable_ad_current_count", -1), 0);
    // The start came 3,600 s after the old period's end, and the new period is counted from that
    // start.
    EXPECT_EQ(VeilmarkAdManager::BuildableAdNextRefreshTime(), testing::kStart + 90000 + 86400);
    // The wipe of the ad preferences takes the four counter keys.
    VeilmarkAdManager::SetFuelAdCurrentCount(2);
    VeilmarkAdManager::ClearPlayerPrefs();
    for (const char* key : {"fuel_ad_current_count", "fuel_ad_next_refresh", "buildable_ad_current_count", "buildable_ad_next_refresh"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

// One order serves the three passes. The completed ad takes 600 s off its hour, which leaves it
// running for the skipped and the failed ad; a final count of 1 shows that those two added
// nothing.
TEST_F(FuelAndSpeedUp, TheAdLayerCountsACompletedAdOnlyAndIsPlayingWhileItRuns) {
    for (platform::AdAnswer answer : {platform::AdAnswer::Completed, platform::AdAnswer::Skipped, platform::AdAnswer::Failed}) {
        platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{answer, 0.0});
        int rewards = 0;
        rx::Disposable subscription = content_->_speedUpDeliveryWithAdButton->RewardedAdSeen().Subscribe([&](const rx::Unit&) { ++rewards; });
        OpenDepot();
        StepQuantityUp();
        // Only the first pass finds no order; later ones reuse the one still under way.
        if (FuelOrderDelivery::FuelIsNullEmpty()) Press(content_->_createOrder);
        ASSERT_TRUE(content_->_speedUpDeliveryWithAdButton->OnClick());
        EXPECT_TRUE(VeilmarkAdManager::AdPlaying().Value());
        engine::testing::StepAdTime();
        EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
        EXPECT_TRUE(popup_->IsOpen()) << "the popup that asked for the ad stays open";
        EXPECT_EQ(rewards, answer == platform::AdAnswer::Completed ? 1 : 0) << platform::RewardedAds::AnswerName(answer);
        // The handler holds a reference to this pass's counter, so it must be gone before the
        // counter goes out of scope, and before the next pass subscribes its own.
        subscription.Dispose();
    }
    EXPECT_EQ(VeilmarkAdManager::FuelAdCurrentCount(), 1);
}

// The ad's loading overlay is drawn over the popup without a flow of its own: the popup stays
// open through the request and takes its reward; every ending releases the overlay.
TEST_F(FuelAndSpeedUp, TheAdsLoadingOverlayIsDrawnOverThePopupAndReleasedOnEveryAnswer) {
    engine::ui::Canvas* overlay = engine::GameObject::Find("SimulationOverlay")->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(overlay, nullptr);
    OpenDepot();
    StepQuantityUp();
    Press(content_->_createOrder);
    // The field removed is the time the ad alone takes off the order, without the seconds that
    // pass while waiting for it.
    struct Ending {
        const char* name;
        platform::AdAnswer answer;
        double delaySeconds;
        int64_t removed;
    };
    // The stand-in answers at once; the last one never within the time-out.
    for (const Ending& e : {Ending{"completed", platform::AdAnswer::Completed, 0.0, 600}, {"skipped", platform::AdAnswer::Skipped, 0.0, 0},
                            {"failed", platform::AdAnswer::Failed, 0.0, 0}, {"time-out", platform::AdAnswer::Completed, 1000.0, 0}}) {
        platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{e.answer, e.delaySeconds});
        // Just the last ending gets a time-out, 5 s against an answer due after 1,000 s.
        ads_.SetRewardedTimeout(e.delaySeconds > 0 ? 5 : 0);
        const int64_t before = Remaining(), started = NowSeconds();
        ASSERT_TRUE(content_->_speedUpDeliveryWithAdButton->OnClick()) << e.name;
        // The loading state is set by the click itself; the overlay's canvas follows it on the
        // next frame.
        EXPECT_TRUE(InGameLoading::InProgress().Value());
        EXPECT_TRUE(InGameLoading::ShownOverScreens().Value());
        EXPECT_EQ(InGameLoading::Text().Value(), platform::Localization::Translate("GenericFeedback/Ad/Loading"));
        engine::EngineLoop::Step(1, 0.0);
        EXPECT_TRUE(overlay->Enabled()) << e.name;
        EXPECT_TRUE(popup_->IsOpen()) << e.name << ": no flow of its own hides the popup";
        if (e.delaySeconds > 0) {
            engine::LogCapture log;
            // Two frames of 2 s make 4 s, still under the 5 s allowed; the next two make 8 s and
            // the request is given up.
            engine::EngineLoop::Step(2, 2.0);
            EXPECT_TRUE(InGameLoading::InProgress().Value()) << "not yet timed out";
            engine::EngineLoop::Step(2, 2.0);
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Pelkin] Ad load process timeout for rewarded_fuelspeedup"));
        }
        engine::testing::StepAdTime();
        EXPECT_FALSE(InGameLoading::InProgress().Value()) << e.name;
        EXPECT_FALSE(overlay->Enabled()) << e.name;
        EXPECT_TRUE(popup_->IsOpen()) << e.name;
        // The frames waited for the time-out moved the device clock too.
        EXPECT_EQ(before - Remaining() - (NowSeconds() - started), e.removed) << e.name << ": the reward lands in the open popup";
    }
    ads_.SetRewardedTimeout(0);
    platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Completed, 0.0});
}

TEST_F(FuelAndSpeedUp, AWatchedAdSlidesTheAdsGaugeToTheNewShareOnTheTweenClock) {
    OpenDepot();
    StepQuantityUp();
    Press(content_->_createOrder);
    Advance(600);
    Frames(1);
    const float from = content_->_deliverySlider->value();
    EXPECT_FLOAT_EQ(from, 3000.0f / 3600.0f);
    ASSERT_TRUE(WatchFuelAd());
    // 600 s of the 3,000 left removed: the gauge goes from 3,000 to 2,400 of 3,600, eased out.
    EXPECT_FLOAT_EQ(content_->_deliveryAdsSlider->value(), from) << "the slide starts where the delivery gauge was";
    // Tweens have a clock of their own, which neither the frames nor the ad time moved; that is
    // why the gauge was still at its start.
    platform::Tweening::Update(0.2f);
    const float early = content_->_deliveryAdsSlider->value();
    EXPECT_LT(early, from);
    // The slide lasts 1 s. After 0.2 s OutQuint has covered 1 - 0.8^5, about 0.67 of the way, so
    // about a third of the distance is left, under the half allowed here.
    EXPECT_LT(early - 2400.0f / 3600.0f, (from - 2400.0f / 3600.0f) / 2) << "OutQuint: most of the way after a fifth";
    platform::Tweening::Update(0.7f);
    // At 0.9 s the gauge is all but at its target without having ended; the small margin is for
    // float rounding.
    EXPECT_GT(content_->_deliveryAdsSlider->value(), 2400.0f / 3600.0f - 1e-4f);
    // The total is now 1.1 s, past the end of the slide, which is when the gauge is set to 0.
    platform::Tweening::Update(0.2f);
    EXPECT_EQ(content_->_deliveryAdsSlider->value(), 0.0f) << "emptied once the slide ends";
}

}  // namespace fuel_popup_tests
}  // namespace airport
