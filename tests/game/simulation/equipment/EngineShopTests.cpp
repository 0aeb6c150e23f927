// Shops and passenger services of the gate area: the passenger limit, a queue that never counts
// as full, and a shop's money: daily and total cash, rent, the offline purchase maps, the daily
// cost with staff, the in-game customers and IsDirty, the reset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/ShopInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/support/QueuedEquipmentTestSupport.h"

namespace airport {
namespace {

using testing::Passengers;

// Seconds in a day. Day keys are multiples of it, so kDay is the key of the day that begins 86400
// seconds after time zero.
constexpr int64_t kDay = 86400;

// Builds a shop configuration with an attractiveness of 0.25 and the given income for each
// purchase. The caller owns the result, and since the tests hand the shop a raw pointer, they
// declare the configuration before the shop so that it is destroyed after it.
std::unique_ptr<ShopInfo> MakeShopInfo(int32_t tiles, int64_t incomeByPax, int32_t staff = 0, int32_t costByStaff = 0) {
    auto info = engine::ScriptableObject::CreateInstance<ShopInfo>();
    info->SetId("duty_free");
    info->SetShop(0.25f, FinancialOperationConfig(FinancialOperationId::ShopSales, nullptr, incomeByPax), tiles, staff, costByStaff);
    info->SetService(2, {}, 1);
    return info;
}

struct PassengerServiceCase {
    const char* name;
    // Passengers already in the service, set directly; the one waiting in the queue is not part of
    // this number.
    int32_t inside;
    bool notFull;
};

class PassengerServiceLimit : public ::testing::TestWithParam<PassengerServiceCase> {};

TEST_P(PassengerServiceLimit, IsThePassengersInsideAndItsQueueIsNeverFull) {
    auto info = engine::ScriptableObject::CreateInstance<PAXServiceInfo>();
    // The first number is the limit of passengers inside, the last the usages per passenger.
    info->SetService(3, {}, 2);
    auto queue = testing::MakeQueueInfo(0, 10.0f);
    EnginePAXService service;
    service.SetInfo(info.get());
    service.SetQueueInfo(queue.get());
    service.SetPassengerCount(GetParam().inside);
    Passengers p;
    // One passenger waits in every case. With 2 inside and 1 waiting the service still has room,
    // so only those inside count towards the limit of 3.
    service.AddWaitingPassenger(p[0]);
    EXPECT_EQ(service.IsNotFull(), GetParam().notFull);
    EXPECT_FALSE(service.QueueIsAlreadyFull()) << "a capacity of 0 with one waiting would be full for a desk";
    // A second passenger isn't told to stop either, although one is already waiting and the
    // queue's capacity is 0.
    EXPECT_FALSE(service.WaitingPassengerShouldStop(p[1], 0.0f));
    EXPECT_EQ(service.MaxUsagesPerPax(), 2);
}

// The service has room only below 3. The case with 4 inside shows that a number beyond the limit
// also counts as full, not just the exact limit.
INSTANTIATE_TEST_SUITE_P(Cases, PassengerServiceLimit,
                         ::testing::Values(PassengerServiceCase{"NobodyInside", 0, true}, PassengerServiceCase{"OneSeatLeft", 2, true},
                                           PassengerServiceCase{"AtTheLimit", 3, false}, PassengerServiceCase{"AboveTheLimit", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PassengerService, WithoutConfigurationItIsAlwaysFullAndOffersNothing) {
    EnginePAXService service;
    // Nobody is inside, yet without a configuration there is no limit to stay below, so the
    // service reports that it has no room.
    EXPECT_FALSE(service.IsNotFull());
    EXPECT_TRUE(service.PaxServices().empty());
    EXPECT_EQ(service.Kind(), EngineBuildableKind::PAXService);
    SimulationEngine::AddNewEngineBuildable(&service);
    EXPECT_EQ(SimulationEngine::EnginePAXServices(), std::vector<EnginePAXService*>{&service});
}

TEST(ShopMoney, TheRentIsAHundredATileAndIsAnnounced) {
    auto info = MakeShopInfo(4, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    std::vector<int32_t> announced;
    // The listener is added before the rent is given, so it hears both announcements.
    platform::Messenger::AddListener<int32_t>(BroadcastEvents::DutyFreeRentEarned, [&](int32_t rent) { announced.push_back(rent); });
    // Four tiles at 100 each. The income of 25 per purchase plays no part in the rent.
    EXPECT_EQ(shop.RentEarnings(), 400);
    // Each call books and announces the rent again, with no check for a second call on the same
    // day, so calling it once a day is up to the caller.
    shop.GiveDailyRent();
    shop.GiveDailyRent();
    EXPECT_EQ(shop.TotalRentEarned.Value(), 800);
    EXPECT_EQ(announced, (std::vector<int32_t>{400, 400}));
}

struct PurchaseCase {
    const char* name;
    std::vector<int64_t> days;  // the day key of each offline purchase
    // What the purchases under the key kDay brought in, as opposed to cash, which covers all the
    // days.
    int64_t firstDayCash;
    int64_t firstDayCount;
    // The number of different days among the purchases, which is the expected size of both maps.
    size_t dayKeys;
    int64_t cash;  // daily and total, both grow with each purchase
    int64_t customers;
};

class OfflinePurchases : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(OfflinePurchases, BookTheIncomePerDayAndRaiseTheDailyAndTotalCash) {
    const PurchaseCase& c = GetParam();
    auto info = MakeShopInfo(1, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    for (int64_t day : c.days) shop.MakeSimulationPurchase(day);
    EXPECT_EQ(shop.SimulationShopPurchases.size(), c.dayKeys);
    EXPECT_EQ(shop.SimulationShopPurchasesCount.size(), c.dayKeys);
    // Without purchases the maps hold no entry for kDay, so the lookups are skipped for that case.
    if (c.firstDayCount > 0) {
        EXPECT_EQ(shop.SimulationShopPurchases.at(kDay), c.firstDayCash);
        EXPECT_EQ(shop.SimulationShopPurchasesCount.at(kDay), c.firstDayCount);
    }
    // The daily cash isn't split by day key: it grows with each purchase until a new day or a
    // reset of the daily values, so here it equals the total.
    EXPECT_EQ(shop.DailyCashEarned.Value(), c.cash);
    EXPECT_EQ(shop.TotalCashEarned.Value(), c.cash);
    EXPECT_EQ(shop.DailyCustomers.Value(), c.customers);
    EXPECT_FALSE(shop.IsDirty()) << "only in-game purchases mark the shop";
}

// In the last case two purchases fall on kDay and one on the day after. That gives 2 × 25 = 50
// under the first key, two keys, and 3 × 25 = 75 in daily and total cash. The days needn't come in
// order.
INSTANTIATE_TEST_SUITE_P(Cases, OfflinePurchases,
                         ::testing::Values(PurchaseCase{"None", {}, 0, 0, 0, 0, 0},
                                           PurchaseCase{"ThreeOnOneDay", {kDay, kDay, kDay}, 75, 3, 1, 75, 3},
                                           PurchaseCase{"OverTwoDays", {kDay, 2 * kDay, kDay}, 50, 2, 2, 75, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopMoney, ANewDayBooksTheRentAndStartsTheTakingsAgainWhileTotalsStay) {
    auto info = MakeShopInfo(2, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    shop.MakeSimulationPurchase(kDay);
    shop.MakeSimulationPurchase(kDay);
    // Books the rent of 2 × 100 = 200 and sets the daily cash and customers to 0. The total keeps
    // the 50 from the two purchases.
    shop.OnNewDay();
    EXPECT_EQ(shop.DailyCashEarned.Value(), 0);
    EXPECT_EQ(shop.DailyCustomers.Value(), 0);
    EXPECT_EQ(shop.TotalCashEarned.Value(), 50);
    EXPECT_EQ(shop.TotalRentEarned.Value(), 200);
    shop.MakeSimulationPurchase(2 * kDay);
    // Clears the daily cash as well, while the total goes on from 50 to 75 with the purchase just
    // made.
    shop.ResetDailyValues();
    EXPECT_EQ(shop.DailyCashEarned.Value(), 0);
    EXPECT_EQ(shop.TotalCashEarned.Value(), 75);
}

TEST(ShopMoney, AnInGamePurchaseCountsACustomerMarksTheShopAndBooksNoCash) {
    auto info = MakeShopInfo(1, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    // Unlike an offline purchase, this one leaves both cash values at 0 despite the income of 25;
    // it only counts the customer and marks the shop as dirty.
    shop.MakeInGamePurchase();
    shop.MakeInGamePurchase();
    EXPECT_EQ(shop.DailyCustomers.Value(), 2);
    EXPECT_EQ(shop.DailyCashEarned.Value(), 0);
    EXPECT_EQ(shop.TotalCashEarned.Value(), 0);
    EXPECT_TRUE(shop.IsDirty());
    shop.SetClean();
    EXPECT_FALSE(shop.IsDirty());
    // The count is still 2 here, so SetClean clears the mark without touching the customers.
    EXPECT_EQ(shop.GetFormattedDailyCustomers(), "2<sprite=11 tint=1>");
}

TEST(ShopMoney, TheDailyCostIsTheBaseWithUpgradesPlusTheStaff) {
    testing::DeskSpeed speed(6.0f);  // a bought level costing 15 a day
    auto info = MakeShopInfo(1, 25, 2, 30);
    info->SetBaseDailyCost(50);
    EngineShop shop;
    shop.SetInfo(info.get());
    // 50 for the base plus two staff at 30 each. The speed configuration is attached only
    // afterwards, so this is the cost without upgrades.
    EXPECT_EQ(shop.DailyCost(), 110);
    info->SetSpeedInfo(speed.speed.get());
    shop.SetUID("shop_1");
    // Has to follow SetSpeedInfo, because the upgrade is built from the configuration at this
    // point. Its 15 a day then raises the cost from 110 to 125.
    shop.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(shop.UpgradeDailyCosts(), 15);
    EXPECT_EQ(shop.DailyCost(), 125);
    EXPECT_EQ(shop.TotalDailyCost(), 125);
    EXPECT_EQ(shop.GetDailyCostId(), FinancialOperationId::ShopCosts);
}

TEST(ShopReset, EmptiesBothOfflineMapsAndTheServiceButKeepsTheMoney) {
    auto info = MakeShopInfo(1, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    Passengers p;
    shop.AddWaitingPassenger(p[0]);
    shop.SetPassengerCount(2);
    shop.MakeSimulationPurchase(kDay);
    // Clears what a replay builds up: both purchase maps, the passengers inside and the queue. The
    // 25 earned by the one purchase stays in the total.
    shop.Reset();
    EXPECT_TRUE(shop.SimulationShopPurchases.empty());
    EXPECT_TRUE(shop.SimulationShopPurchasesCount.empty());
    EXPECT_EQ(shop.PassengerCount(), 0);
    EXPECT_TRUE(shop.WaitingPassengers().empty());
    EXPECT_EQ(shop.TotalCashEarned.Value(), 25);
}

// After a replay's reset, the daily processing of a day the replay did not reach finds no count
// left over from an earlier replay.
TEST(ShopReset, ADayWithoutPurchasesAfterAResetHasNoCustomers) {
    auto info = MakeShopInfo(1, 25);
    info->SetBaseDailyCost(10);
    EngineShop shop;
    shop.SetInfo(info.get());
    SimulationEngine::AddNewEngineBuildable(&shop);
    shop.MakeSimulationPurchase(kDay);
    shop.Reset();
    // The time is 172740, a minute before the end of the day that began at kDay. That is the day
    // of the purchase made before the reset, so an entry left in the maps would show up here as a
    // customer.
    SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(kDay + kDay - 60, false);
    EXPECT_EQ(shop.DailyCustomers.Value(), 0);
    EXPECT_EQ(shop.DailyCashEarned.Value(), 0);
}

TEST(ShopMoney, WithoutConfigurationTheShopEarnsAndCostsNothing) {
    EngineShop shop;
    shop.MakeSimulationPurchase(kDay);
    // The purchase still gets its entry and counts a customer, but the income is 0 because there
    // is no configuration to take it from.
    EXPECT_EQ(shop.SimulationShopPurchases.at(kDay), 0);
    EXPECT_EQ(shop.DailyCustomers.Value(), 1);
    EXPECT_EQ(shop.RentEarnings(), 0);
    EXPECT_EQ(shop.DailyCost(), 0);
    EXPECT_EQ(shop.Attractiveness(), 0.0f);
}

TEST(ShopMoney, TheAttractivenessIsShownAsAPercentage) {
    auto info = MakeShopInfo(1, 25);
    EngineShop shop;
    shop.SetInfo(info.get());
    EXPECT_EQ(shop.GetFormattedAttractiveness(), "25.00 %");
}

}  // namespace
}  // namespace airport
