// The fuel depot: supplies and deliveries within its capacity, the stations it supplies and its upgrades.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/AoEInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

// A depot of capacity 80 with an area-of-effect upgrade.
struct Depot {
    // The order of the calls matters: the configurations exist before info takes them, and SetInfo
    // and SetUID come before InitializeUpgrades. RestoreUpgrades comes last and brings in the
    // saved rows. Each row names an upgrade by its configuration id, the depot by its UID, then
    // the level and the time it was bought, so both first levels count as bought at 10.
    Depot() {
        capacity = testing::MakeInfo<CapacityInfo>("depot_capacity", {testing::Priced(CapacityUpgradeLevel(80, 1), money.dollar.get(), 0, 6),
                                                                       testing::Priced(CapacityUpgradeLevel(120, 1), money.dollar.get(), 10, 9)});
        aoe = testing::MakeInfo<AoEInfo>("depot_aoe", {testing::Priced(AoEUpgradeLevel(50), money.dollar.get(), 0, 4)});
        info = engine::ScriptableObject::CreateInstance<EngineFuelDepotInfo>();
        info->SetId("depot_info");
        info->SetUpgrades(aoe.get(), capacity.get());
        depot.SetInfo(info.get());
        depot.SetUID("depot_1");
        // The callback captures this, so a Depot has to stay at its address for as long as depot
        // can call back.
        depot.InitializeUpgrades([this](int32_t count) { counts.push_back(count); });
        depot.RestoreUpgrades({EquipmentUpgradeRow("depot_capacity", "depot_1", 1, 10), EquipmentUpgradeRow("depot_aoe", "depot_1", 1, 10)});
    }
    // Members are destroyed in reverse order, so depot goes first, and the configurations and the
    // money whose raw pointers were handed out outlive it. Keep money at the top and depot at the
    // bottom.
    testing::Money money;
    std::unique_ptr<CapacityInfo> capacity;
    std::unique_ptr<AoEInfo> aoe;
    std::unique_ptr<EngineFuelDepotInfo> info;
    std::vector<int32_t> counts;
    EngineFuelDepot depot;
};

struct SupplyCase {
    const char* name;
    float stock;
    // A positive amount draws fuel from the depot, a negative one delivers fuel to it.
    float asked;
    // Carries the same sign as asked, so a delivery that is accepted comes back negative. In every
    // case stock minus given equals left.
    float given;
    float left;
    bool dirty;
};

class FuelDepotSupply : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(FuelDepotSupply, GivesWhatItHasAndKeepsAtMostItsCapacity) {
    const SupplyCase& s = GetParam();
    Depot d;
    d.depot.SetCurrentFuel(s.stock);
    // Setting the stock directly leaves the depot clean, so the flag checked at the end can only
    // come from SupplyFuel.
    EXPECT_FALSE(d.depot.IsDirty());
    EXPECT_FLOAT_EQ(d.depot.SupplyFuel(s.asked), s.given);
    EXPECT_FLOAT_EQ(d.depot.CurrentFuel().Value(), s.left);
    EXPECT_EQ(d.depot.IsDirty(), s.dirty);
}

// The limit is the first level's 80. With 50 in stock there is room for 30, so a delivery of 40
// returns -30 and leaves 80. With 100 in stock, asking for 5 still returns 20, because the stock
// is brought down to 80 and the surplus is handed out. The depot becomes dirty exactly in the
// cases where the stock changes.
INSTANTIATE_TEST_SUITE_P(Cases, FuelDepotSupply,
                         ::testing::Values(SupplyCase{"Draw", 50, 20, 20, 30, true}, SupplyCase{"DeliveryFillsTheRoom", 50, -40, -30, 80, true},
                                           SupplyCase{"DrawEmptiesIt", 50, 70, 50, 0, true},
                                           SupplyCase{"AboveTheCapacityComesDown", 100, 5, 20, 80, true},
                                           SupplyCase{"NothingAsked", 50, 0, 0, 50, false}, SupplyCase{"EmptyGivesNothing", 0, 10, 0, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST(FuelDepot, RefillsToTheCapacityAtTheTimeAndListsEachStationOnce) {
    Depot d;
    // The argument is a time, not an amount: at 100 the level bought at 10 is in effect, so the
    // stock becomes 80.
    d.depot.Refill(100);
    EXPECT_FLOAT_EQ(d.depot.CurrentFuel().Value(), 80);
    EXPECT_TRUE(d.depot.IsDirty());
    d.depot.SetClean();
    EXPECT_FALSE(d.depot.IsDirty());
    EXPECT_TRUE(d.depot.AddFuelStationIfPossible("station_1"));
    // A station already listed is refused, and so is an empty id on the next line; neither changes
    // the count of 1.
    EXPECT_FALSE(d.depot.AddFuelStationIfPossible("station_1"));
    EXPECT_FALSE(d.depot.AddFuelStationIfPossible(""));
    EXPECT_EQ(d.depot.SuppliedFuelStations().Count(), 1);
}

TEST(FuelDepot, UpgradesCostDailyAndEachPurchaseReachesTheCallback) {
    Depot d;
    // Only the bought levels cost: 6 for the first capacity level and 4 for the area of effect.
    // The 9 of the second capacity level stays out.
    EXPECT_EQ(d.depot.UpgradeDailyCosts(), 6 + 4);
    EXPECT_EQ(d.depot.GetDailyCostId(), FinancialOperationId::FuelServiceExpenses);
    ASSERT_NE(d.depot.EngineEquipmentAoE(), nullptr);
    EXPECT_EQ(d.depot.EngineEquipmentAoE()->GetAoERadius(100), 50);
    // This depot shares the configuration but restores no rows. Its capacity list already holds
    // the first level after InitializeUpgrades, so one purchase brings the count to 2.
    EngineFuelDepot fresh;
    std::vector<int32_t> counts;
    fresh.SetInfo(d.info.get());
    fresh.SetUID("depot_2");
    fresh.InitializeUpgrades([&counts](int32_t count) { counts.push_back(count); });
    ASSERT_NE(fresh.EngineFuelDepotCapacity(), nullptr);
    fresh.EngineFuelDepotCapacity()->UpgradeTimes().Add(50);
    EXPECT_EQ(counts, std::vector<int32_t>{2}) << "the new count after the purchase, not the count at subscription";
}

TEST(FuelDepot, APurchaseAfterARestoreReachesTheCallback) {
    Depot d;  // initialized, then restored from its saved rows
    // Neither the initialization nor the restore calls back; only a later purchase does.
    ASSERT_TRUE(d.counts.empty());
    // Each list holds one restored purchase, so each of these two additions reports 2, through the
    // same callback.
    d.depot.EngineFuelDepotCapacity()->UpgradeTimes().Add(50);
    d.depot.EngineEquipmentAoE()->UpgradeTimes().Add(60);
    EXPECT_EQ(d.counts, (std::vector<int32_t>{2, 2})) << "the restored purchase lists are the ones watched";
}

}  // namespace
}  // namespace airport
