// The vehicle depot: maintenance agents' cost, the vehicles' repair cost, its ledger entries and its
// maintenance-agent upgrades.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "platform/localization/Localization.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/vehicles/support/FakeVehicle.h"

namespace airport {
namespace {

using testing::FakeVehicle;

// Each fake vehicle needs one agent. Needed-agent cost 10, extra-agent cost 15, optimal extra 50 %.
struct VehicleDepotRig {
    // Fills the depot with fuel trucks only, one for each vehicle asked for. The depot keeps
    // pointers to the elements of fleet, so fleet must not grow or shrink afterwards.
    explicit VehicleDepotRig(int vehicles) : fleet(vehicles) {
        info = engine::ScriptableObject::CreateInstance<VehicleDepotInfo>();
        info->SetId("depot_info");
        info->SetBaseDailyCost(200);
        info->SetOptionalSettings(false, false, true, false);
        info->SetAgents(10, 15, 0.5f);
        info->SetParkingSlots(4, 12, 5000);
        depot.SetInfo(info.get());
        depot.SetUID("vehicle_depot_1");
        // The loop variable is a reference so that the depot gets the address of the vehicle in
        // fleet, not of a short-lived copy.
        for (FakeVehicle& vehicle : fleet) depot.FuelTrucks.Add(&vehicle);
    }
    testing::Money money;
    std::unique_ptr<VehicleDepotInfo> info;
    // Declared before depot, so the vehicles outlive the depot that points to them.
    std::vector<FakeVehicle> fleet;
    EngineVehicleDepot depot;
};

struct AgentCase {
    const char* name;
    // Also the number of vehicles in the rig, since each of them needs one agent.
    int needed;
    int assigned;
    bool closed;
    // Excludes the base cost of 200, which the test adds for the daily cost.
    int agentsCost;
};

class VehicleDepotAgents : public ::testing::TestWithParam<AgentCase> {};

TEST_P(VehicleDepotAgents, CostTheNeededAtTheirRateAndTheExtraAtTheAgentCost) {
    const AgentCase& c = GetParam();
    VehicleDepotRig d(c.needed);
    d.depot.LoadMaintenanceAgentsAssignedFromSave(c.assigned);
    d.depot.Closed().SetValue(c.closed);
    EXPECT_EQ(d.depot.GetNeededAgents(), c.needed);
    EXPECT_EQ(d.depot.GetAgentsDailyCost(), c.agentsCost);
    // The base cost is due even when the depot is closed; closing takes away only the agents'
    // part.
    EXPECT_EQ(d.depot.DailyCost(), 200 + c.agentsCost);
}

// With 4 needed and 6 assigned, four agents cost 10 and two cost 15, which makes 70. When agents
// are short, only the 3 assigned are paid, not the 4 needed. Without vehicles nobody is needed, so
// both agents cost the extra rate: 30.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleDepotAgents,
                         ::testing::Values(AgentCase{"Extra", 4, 6, false, 4 * 10 + 15 * 2}, AgentCase{"Short", 4, 3, false, 3 * 10},
                                           AgentCase{"Closed", 4, 6, true, 0}, AgentCase{"NoVehicles", 0, 2, false, 2 * 15}),
                         [](const auto& info) { return info.param.name; });

TEST(VehicleDepot, RepairCostIsFourTimesAgentCostAndNeedWithoutExtrasAndFallsWithEach) {
    VehicleDepotRig d(4);
    d.depot.LoadMaintenanceAgentsAssignedFromSave(3);
    // 4 × 15 × 4 vehicles = 240. Three agents are fewer than needed, so no extra agent lowers the
    // cost.
    EXPECT_EQ(d.depot.RepairDailyCost(), 240);
    d.depot.Closed().SetValue(true);
    EXPECT_EQ(d.depot.RepairDailyCost(), 240) << "closing changes only the agents' cost";
    // Five agents are one more than needed and six are two more, which is the optimal extra of 50
    // % for four vehicles. The test fixes only that each extra agent lowers the cost, not by how
    // much.
    d.depot.LoadMaintenanceAgentsAssignedFromSave(5);
    const int32_t oneExtra = d.depot.RepairDailyCost();
    d.depot.LoadMaintenanceAgentsAssignedFromSave(6);
    EXPECT_LT(oneExtra, 240);
    EXPECT_LT(d.depot.RepairDailyCost(), oneExtra);
    // Without vehicles there is nothing to repair, and the need of 0 must not upset the
    // calculation of the extra share.
    EXPECT_EQ(VehicleDepotRig(0).depot.RepairDailyCost(), 0);
}

TEST(VehicleDepot, LedgerEntriesShareTheRepairCostByKindTruncated) {
    VehicleDepotRig d(1);
    FakeVehicle carA, carB;
    // Two inspection cars join the fuel truck: the repair cost is 4 × 15 × 3 = 180 with no extra agent.
    d.depot.LoadMaintenanceAgentsAssignedFromSave(3);
    d.depot.InspectionCars.Add(&carA);
    d.depot.InspectionCars.Add(&carB);
    // The entries come in a fixed order: the base cost, the agents, then one entry for each kind
    // of vehicle present. Kinds without vehicles get none, which is why there are four here.
    const std::vector<FinancialOperation> operations = d.depot.DailyCostFinancialOperations(1000);
    ASSERT_EQ(operations.size(), 4u);
    EXPECT_EQ(operations[0].Category(), FinancialOperationCategory::BuildableDailyCost);
    EXPECT_EQ(operations[0].Value(), 200);
    EXPECT_EQ(operations[1].Category(), FinancialOperationCategory::Maintenance);
    // Three agents, all needed, at 10 each.
    EXPECT_EQ(operations[1].Value(), 30);
    EXPECT_EQ(operations[2].Category(), FinancialOperationCategory::FuelService);
    // One of the three vehicles is a fuel truck, so it bears 60 of the 180; the two inspection
    // cars bear the other 120.
    EXPECT_EQ(operations[2].Value(), 180 / 3);
    EXPECT_EQ(operations[3].Category(), FinancialOperationCategory::InspectionService);
    EXPECT_EQ(operations[3].Value(), 180 * 2 / 3);
    // Each share is cut to a whole number by itself: 100 × 2 / 3 gives 66 and 100 × 1 / 3 gives
    // 33. The shares of a cost can therefore add up to slightly less than the cost itself.
    EXPECT_EQ(d.depot.GetFinancialOperationForVehicles(FinancialOperationCategory::StairTruck, 100, 2, 3, 0).Value(), 66);
    EXPECT_EQ(d.depot.GetFinancialOperationForVehicles(FinancialOperationCategory::FuelService, 100, 1, 3, 0).Value(), 33);
    EXPECT_EQ(VehicleDepotRig(0).depot.DailyCostFinancialOperations(0).size(), 2u) << "no vehicles, no repair entries";
}

// The depot of four vehicles with its agent upgrades: the level takes 0, then `factor`, off the
// repair cost; the count allows 8, then 12 agents. Levels cost 3 and 5 (level), 2 and 7 (count) a day.
struct UpgradedDepot : VehicleDepotRig {
    // The base rig has already set the configuration and the UID, so only the upgrades are
    // missing. They must be put into info before InitializeUpgrades, which builds the depot's
    // upgrades from it.
    explicit UpgradedDepot(float factor) : VehicleDepotRig(4) {
        level = testing::MakeInfo<MaintenanceAgentLevelInfo>(
            "agent_level", {testing::Priced(MaintenanceAgentUpgradeLevel(0.0f), money.dollar.get(), 0, 3),
                            testing::Priced(MaintenanceAgentUpgradeLevel(factor), money.dollar.get(), 100, 5)});
        count = testing::MakeInfo<MaintenanceAgentCountInfo>("agent_count", {testing::Priced(MaintenanceAgentCount(8), money.dollar.get(), 0, 2),
                                                                             testing::Priced(MaintenanceAgentCount(12), money.dollar.get(), 100, 7)});
        info->SetMaintenanceAgentUpgrades(level.get(), count.get());
        depot.InitializeUpgrades([this](int32_t purchases) { counts.push_back(purchases); });
    }
    std::unique_ptr<MaintenanceAgentLevelInfo> level;
    std::unique_ptr<MaintenanceAgentCountInfo> count;
    std::vector<int32_t> counts;
};

struct FactorCase {
    const char* name;
    float factor;
    int32_t repairCost;  // with 4 needed and 3 assigned: R = 4 × 15 × 4 = 240 before the factor
};

class VehicleDepotRepairFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(VehicleDepotRepairFactor, TheLevelInEffectTakesItsShareOffTheRepairCostTruncated) {
    const FactorCase& c = GetParam();
    UpgradedDepot d(c.factor);
    // Three agents for four vehicles leave no extra agent, so a change in the repair cost can come
    // only from the level.
    d.depot.LoadMaintenanceAgentsAssignedFromSave(3);
    EXPECT_EQ(d.depot.RepairDailyCost(), 240) << "the base level takes nothing off";
    // The level bought at 20 is in effect now (the game clock stands far beyond).
    d.depot.RestoreUpgrades({EquipmentUpgradeRow("agent_level", "vehicle_depot_1", 2, 20), EquipmentUpgradeRow("agent_level", "vehicle_depot_1", 1, 10)});
    // The rows were passed with level 2 first, and still the level bought later is the one in
    // effect. A factor of 0.25 takes 60 off 240 and leaves 180.
    EXPECT_EQ(d.depot.RepairDailyCost(), c.repairCost);
}

// 1.0f / 3.0f is slightly more than a third, so the exact product would lie just below 160 and be
// cut to 159. Expecting 160 makes this case sensitive to the order and the precision of the
// arithmetic in the depot.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleDepotRepairFactor,
                         ::testing::Values(FactorCase{"Quarter", 0.25f, 180}, FactorCase{"Third", 1.0f / 3.0f, 160},
                                           FactorCase{"All", 1.0f, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(VehicleDepot, AgentUpgradesCostDailyInTheBaseEntryAndBoundTheAgents) {
    UpgradedDepot d(0.25f);
    ASSERT_NE(d.depot.MaintenanceAgentLevelUpgrade(), nullptr);
    ASSERT_NE(d.depot.MaintenanceAgentCountUpgrade(), nullptr);
    EXPECT_EQ(d.depot.MaintenanceAgentCountUpgrade()->BuildableId(), "vehicle_depot_1");
    // Only the first levels are in effect, 3 for the agent level and 2 for the agent count.
    EXPECT_EQ(d.depot.UpgradeDailyCosts(), 3 + 2);
    d.depot.LoadMaintenanceAgentsAssignedFromSave(4);
    // 200 for the base, 5 for the upgrades and 40 for four needed agents, 245 together.
    EXPECT_EQ(d.depot.DailyCost(), 200 + 5 + 4 * 10);
    EXPECT_EQ(d.depot.DailyCostFinancialOperations(0)[0].Value(), 205) << "the base entry holds the upgrades, not the agents";
    EXPECT_EQ(d.depot.GetDailyCostId(), FinancialOperationId::VehicleDepotCosts);

    // Only the agent count has rows here. The restore also covers the upgrade that has none: its
    // list ends up empty and loses its first level.
    d.depot.RestoreUpgrades({EquipmentUpgradeRow("agent_count", "vehicle_depot_1", 1, 10), EquipmentUpgradeRow("agent_count", "vehicle_depot_1", 2, 20)});
    const EngineVehicleDepotMaintenanceAgentCountUpgrade* agents = d.depot.MaintenanceAgentCountUpgrade();
    // At 15 only the first count level has been bought, which allows 8 agents. The second applies
    // from its own purchase time of 20 on.
    EXPECT_EQ(agents->GetMaxAgentCount(15), 8);
    EXPECT_EQ(agents->GetMaxAgentCount(20), 12);
    EXPECT_EQ(d.depot.UpgradeDailyCosts(), 2 + 7) << "the level has no saved row: no purchase, no cost";
}

TEST(VehicleDepot, EachAgentPurchaseReachesTheCallbackWithTheNewCount) {
    UpgradedDepot d(0.25f);
    // Both upgrades report to the one callback. Each list starts with its first level, so each
    // reports 2, not a running total over both.
    d.depot.MaintenanceAgentLevelUpgrade()->UpgradeTimes().Add(50);
    d.depot.MaintenanceAgentCountUpgrade()->UpgradeTimes().Add(60);
    EXPECT_EQ(d.counts, (std::vector<int32_t>{2, 2})) << "the new count after each purchase, not the count at subscription";

    // After a restore the saved lists are the ones bought into.
    UpgradedDepot restored(0.25f);
    restored.depot.RestoreUpgrades({EquipmentUpgradeRow("agent_level", "vehicle_depot_1", 1, 10),
                                    EquipmentUpgradeRow("agent_count", "vehicle_depot_1", 1, 10)});
    restored.depot.MaintenanceAgentLevelUpgrade()->UpgradeTimes().Add(50);
    restored.depot.MaintenanceAgentCountUpgrade()->UpgradeTimes().Add(60);
    EXPECT_EQ(restored.counts, (std::vector<int32_t>{2, 2})) << "a purchase after a restore reaches the callback";

    // This rig has no agent upgrades in its configuration. InitializeUpgrades then leaves them
    // null, so callers have to check the pointer before using it.
    VehicleDepotRig plain(1);
    plain.depot.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(plain.depot.MaintenanceAgentLevelUpgrade(), nullptr) << "no configuration, no upgrade";
    EXPECT_EQ(plain.depot.UpgradeDailyCosts(), 0);
}

TEST(VehicleDepot, AgentUpgradesDescribeEveryLevelAlikeAndRefuseOthers) {
    // Loaded before the descriptions are asked for, because their text comes from this table.
    platform::Localization::LoadFromJson("English", R"({"Description": "Agents"})");
    UpgradedDepot d(0.25f);
    // Levels are indexed from 0 here. With two levels configured, 0 and 1 are valid and give the
    // same text, while 2 and -1 lie just outside on either side and throw.
    EXPECT_EQ(d.depot.MaintenanceAgentLevelUpgrade()->GetDescription(1), "Agents");
    EXPECT_EQ(d.depot.MaintenanceAgentCountUpgrade()->GetDescription(0), "Agents");
    EXPECT_THROW(d.depot.MaintenanceAgentLevelUpgrade()->GetDescription(2), std::out_of_range);
    EXPECT_THROW(d.depot.MaintenanceAgentCountUpgrade()->GetDescription(-1), std::out_of_range);
}

}  // namespace
}  // namespace airport
