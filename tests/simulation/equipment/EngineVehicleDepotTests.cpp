// The vehicle depot: maintenance agents' cost, the vehicles' repair cost and its ledger entries.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "foundation/config/VehicleDepotInfo.h"
#include "simulation/equipment/EngineVehicleDepot.h"
#include "simulation/equipment/support/UpgradeTestSupport.h"
#include "simulation/vehicles/support/FakeVehicle.h"

namespace airport {
namespace {

using testing::FakeVehicle;

// Each fake vehicle needs one agent. Needed-agent cost 10, extra-agent cost 15, optimal extra 50 %.
struct Depot {
    // The depot is given the address of each vehicle and of the info object, so the fleet gets its
    // full size here and is not resized afterwards: a reallocation would leave those pointers
    // dangling.
    explicit Depot(int vehicles) : fleet(vehicles) {
        info = engine::ScriptableObject::CreateInstance<VehicleDepotInfo>();
        info->SetId("depot_info");
        info->SetBaseDailyCost(200);
        info->SetOptionalSettings(false, false, true, false);
        info->SetAgents(10, 15, 0.5f);
        info->SetParkingSlots(4, 12, 5000);
        depot.SetInfo(info.get());
        depot.SetUID("vehicle_depot_1");
        for (FakeVehicle& vehicle : fleet) depot.FuelTrucks.Add(&vehicle);
    }
    testing::Money money;
    std::unique_ptr<VehicleDepotInfo> info;
    std::vector<FakeVehicle> fleet;
    // Declared last, so it is built after the members above and destroyed before the info and the
    // fleet it points to.
    EngineVehicleDepot depot;
};

struct AgentCase {
    const char* name;
    int needed;
    int assigned;
    bool closed;
    // The agents' part only; the test adds the base daily cost of 200 to get the depot's whole
    // cost.
    int agentsCost;
};

class VehicleDepotAgents : public ::testing::TestWithParam<AgentCase> {};

TEST_P(VehicleDepotAgents, CostTheNeededAtTheirRateAndTheExtraAtTheAgentCost) {
    const AgentCase& c = GetParam();
    Depot d(c.needed);
    d.depot.LoadMaintenanceAgentsAssignedFromSave(c.assigned);
    d.depot.Closed().SetValue(c.closed);
    // Holds for the closed case too: closing takes away the agents' cost, not the need for them.
    EXPECT_EQ(d.depot.GetNeededAgents(), c.needed);
    EXPECT_EQ(d.depot.GetAgentsDailyCost(), c.agentsCost);
    EXPECT_EQ(d.depot.DailyCost(), 200 + c.agentsCost);
}

// Extra pays the 4 needed at 10 and the 2 beyond them at 15, which is 70. Short pays only the 3
// who are assigned, 30. With no vehicles nobody is needed, so both agents count as extra and cost
// 30.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleDepotAgents,
                         ::testing::Values(AgentCase{"Extra", 4, 6, false, 4 * 10 + 15 * 2}, AgentCase{"Short", 4, 3, false, 3 * 10},
                                           AgentCase{"Closed", 4, 6, true, 0}, AgentCase{"NoVehicles", 0, 2, false, 2 * 15}),
                         [](const auto& info) { return info.param.name; });

TEST(VehicleDepot, RepairCostIsFourTimesAgentCostAndNeedWithoutExtrasAndFallsWithEach) {
    Depot d(4);
    d.depot.LoadMaintenanceAgentsAssignedFromSave(3);
    // 4 × 15 × 4 needed agents = 240. Three assigned are fewer than the four needed, so there is
    // no extra agent to lower it.
    EXPECT_EQ(d.depot.RepairDailyCost(), 240);
    d.depot.Closed().SetValue(true);
    EXPECT_EQ(d.depot.RepairDailyCost(), 240) << "closing changes only the agents' cost";
    d.depot.LoadMaintenanceAgentsAssignedFromSave(5);
    const int32_t oneExtra = d.depot.RepairDailyCost();
    // Six assigned are two extra, which is the optimal 50 % of the four needed; the cost must fall
    // again from its value with one extra.
    d.depot.LoadMaintenanceAgentsAssignedFromSave(6);
    EXPECT_LT(oneExtra, 240);
    EXPECT_LT(d.depot.RepairDailyCost(), oneExtra);
    EXPECT_EQ(Depot(0).depot.RepairDailyCost(), 0);
}

TEST(VehicleDepot, LedgerEntriesShareTheRepairCostByKindTruncated) {
    Depot d(1);
    FakeVehicle carA, carB;
    // Two inspection cars join the fuel truck: the repair cost is 4 × 15 × 3 = 180 with no extra agent.
    d.depot.LoadMaintenanceAgentsAssignedFromSave(3);
    d.depot.InspectionCars.Add(&carA);
    d.depot.InspectionCars.Add(&carB);
    const std::vector<FinancialOperation> operations = d.depot.DailyCostFinancialOperations(1000);
    // One entry for the base cost, one for the agents, and one for each of the two vehicle kinds
    // present.
    ASSERT_EQ(operations.size(), 4u);
    EXPECT_EQ(operations[0].Category(), FinancialOperationCategory::BuildableDailyCost);
    EXPECT_EQ(operations[0].Value(), 200);
    EXPECT_EQ(operations[1].Category(), FinancialOperationCategory::Maintenance);
    // Three vehicles need three agents and three are assigned: 3 × 10.
    EXPECT_EQ(operations[1].Value(), 30);
    EXPECT_EQ(operations[2].Category(), FinancialOperationCategory::FuelService);
    // One of three vehicles is a fuel truck, so it carries 60 and the two inspection cars 120,
    // together the whole 180. These shares divide evenly; the direct calls below cover the
    // truncation.
    EXPECT_EQ(operations[2].Value(), 180 / 3);
    EXPECT_EQ(operations[3].Category(), FinancialOperationCategory::InspectionService);
    EXPECT_EQ(operations[3].Value(), 180 * 2 / 3);
    // 100 × 2 / 3 is 66.67, so 66 tells truncation from rounding. The next case, 33.33, would give
    // 33 either way.
    EXPECT_EQ(d.depot.GetFinancialOperationForVehicles(FinancialOperationCategory::StairTruck, 100, 2, 3, 0).Value(), 66);
    EXPECT_EQ(d.depot.GetFinancialOperationForVehicles(FinancialOperationCategory::FuelService, 100, 1, 3, 0).Value(), 33);
    EXPECT_EQ(Depot(0).depot.DailyCostFinancialOperations(0).size(), 2u) << "no vehicles, no repair entries";
}

}  // namespace
}  // namespace airport
