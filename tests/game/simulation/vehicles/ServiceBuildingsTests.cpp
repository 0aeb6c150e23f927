// The service buildings: the catering stock, the fuel station's draws on its depots, the action
// points, the assigned vehicles and the daily costs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/data/config/ContractGeneration.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/support/FakeVehicle.h"

namespace airport {
namespace {

using testing::FakeVehicle;

// A catering building of capacity 100 (200 with its second level), producing 0.5 meals a second.
struct Catering {
    // Builds the building in the order its calls need: the upgrade infos first, then the service
    // info that points at them, then the building with its info and UID, and the bought levels
    // last. `maintenance` is the daily upkeep of one assigned truck.
    explicit Catering(int32_t maintenance = 40) {
        // The last number given to Priced is the level's daily cost: 3 here, 5 for production and
        // 11 for flow. The 7 of the second level stays out of the sums while the building is at
        // level 1.
        capacity = testing::MakeInfo<CapacityInfo>("catering_capacity", {testing::Priced(CapacityUpgradeLevel(100, 1), money.dollar.get(), 0, 3),
                                                                         testing::Priced(CapacityUpgradeLevel(200, 1), money.dollar.get(), 10, 7)});
        production = testing::MakeInfo<ItemProductionInfo>(
            "catering_production", {testing::Priced(ItemProductionUpgradeLevel(0.5f, 1), money.dollar.get(), 0, 5)});
        flow = testing::MakeInfo<FlowUpgradeInfo>("catering_flow", {testing::Priced(FlowUpgradeLevel(2.0f), money.dollar.get(), 0, 11)});
        service = engine::ScriptableObject::CreateInstance<CateringService>();
        info = engine::ScriptableObject::CreateInstance<ServiceInfo>();
        info->SetId("catering_info");
        info->SetBaseDailyCost(1000);
        info->SetService(service.get(), flow.get(), 4, maintenance, true);
        // 0.25 is the daily storage cost per meal of capacity, so the first level costs 0.25 × 100
        // = 25 a day whatever the stock is.
        info->SetCatering(50, 0.25f, capacity.get(), production.get());
        building.SetInfo(info.get());
        building.SetUID("catering_1");
        building.InitializeUpgrades([](int32_t) {});
        // Each row pairs an upgrade id with the building's UID, so the ids here must match those
        // given to MakeInfo above, and "catering_1" the SetUID call. The rows put all three
        // upgrades at level 1: 100 meals, 0.5 meals a second, flow 2.
        building.RestoreUpgrades({EquipmentUpgradeRow("catering_capacity", "catering_1", 1, 10),
                                  EquipmentUpgradeRow("catering_production", "catering_1", 1, 10),
                                  EquipmentUpgradeRow("catering_flow", "catering_1", 1, 10)});
    }
    // Members are destroyed from the last to the first, and the infos are linked by raw pointers.
    // The building therefore goes before its info, the info before the upgrades it points at, and
    // the currencies in `money` last. Keep this order when adding a member.
    testing::Money money;
    std::unique_ptr<CapacityInfo> capacity;
    std::unique_ptr<ItemProductionInfo> production;
    std::unique_ptr<FlowUpgradeInfo> flow;
    std::unique_ptr<CateringService> service;
    std::unique_ptr<ServiceInfo> info;
    EngineCateringBuilding building;
};

// Every change of the stock marks it for the save, the step that fills it up included; a stock
// at the capacity does not change.
TEST(CateringBuilding, ProductionStopsAtTheCapacityAndEveryStepThatChangesTheStockIsDirty) {
    Catering c;
    c.building.SetCurrentMeals(90);
    EXPECT_FALSE(c.building.IsDirty()) << "a set stock is not a change";
    // The argument is a number of meals, not of seconds: 90 + 5 = 95, with no production speed
    // applied.
    c.building.IncreaseMeals(5);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 95);
    EXPECT_TRUE(c.building.IsDirty());
    // The flag is cleared before each step, so that what is read next can only come from that
    // step.
    c.building.SetClean();
    // 95 + 20 would be 115; the stock is cut to 100. The same call repeated below finds no room,
    // changes nothing and so leaves the flag down.
    c.building.IncreaseMeals(20);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 100);
    EXPECT_TRUE(c.building.IsDirty()) << "the stock filled up is saved too";
    c.building.SetClean();
    c.building.IncreaseMeals(20);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 100);
    EXPECT_FALSE(c.building.IsDirty());
}

TEST(CateringBuilding, TheCatchUpRefillProducesAtTheSpeedUpToTheCapacityAndMarksTheStock) {
    Catering c;
    c.building.SetCurrentMeals(10);
    // Refill takes seconds, unlike IncreaseMeals: 60 s × 0.5 meals = 30, which brings the 10 to
    // 40.
    c.building.Refill(60);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 10 + 0.5f * 60);
    EXPECT_TRUE(c.building.IsDirty());
    c.building.SetClean();
    // An hour would make 1800 meals, far more than the 60 that still fit, so the stock ends at
    // 100.
    c.building.Refill(3600);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 100);
    EXPECT_TRUE(c.building.IsDirty());
    c.building.SetClean();
    c.building.Refill(3600);
    EXPECT_FALSE(c.building.IsDirty()) << "a full stock is not refilled";
    // The registry's refill reaches it.
    c.building.SetCurrentMeals(0);
    SimulationEngine::AddNewEngineBuildable(&c.building);
    // The two arguments are the start and end of the time to catch up on: 1040 - 1000 = 40 s, at
    // 0.5 a second 20 meals from an empty stock.
    SimulationEngine::RefillCateringBuildings(1000, 1040);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), 20);
    // The registry is shared by the whole process and was handed the address of a local building,
    // so the building has to leave it before the test returns.
    SimulationEngine::RemoveEquipment(&c.building);
}

// One removal and what it must give. In each case `left` is stock - asked held between 0 and the
// capacity of 100, and `taken` is stock - left, so what is taken can differ from what was asked.
struct RemovalCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    float stock;
    // Negative when meals come back to the building.
    float asked;
    float taken;
    float left;
    // True exactly when the stock changes, whichever way it goes.
    bool dirty;
};

class CateringRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(CateringRemoval, NeverLeavesTheStockAboveTheCapacityOrBelowZero) {
    const RemovalCase& r = GetParam();
    Catering c;
    // The stock is taken as given, even above the capacity: 150 stands until RemoveFromCapacity
    // corrects it.
    c.building.SetCurrentMeals(r.stock);
    EXPECT_FLOAT_EQ(c.building.RemoveFromCapacity(r.asked), r.taken);
    EXPECT_FLOAT_EQ(c.building.CurrentMeals().Value(), r.left);
    EXPECT_EQ(c.building.IsDirty(), r.dirty);
    // The supply methods of a catering building answer from its own stock, so they must agree with
    // CurrentMeals after each removal.
    EXPECT_EQ(c.building.SupplyBuildingsAreEmpty(), r.left <= 0);
    EXPECT_FLOAT_EQ(c.building.SupplyBuildingsValue(), r.left);
}

// Two cases traced. With 150 in stock and 10 asked, 140 is still over the capacity, so the stock
// drops to 100 and 50 counts as taken. With 90 in stock and 30 returned, only 10 fit, so the
// result is -10 and not -30.
INSTANTIATE_TEST_SUITE_P(Cases, CateringRemoval,
                         ::testing::Values(RemovalCase{"Loading", 60, 25, 25, 35, true},
                                           RemovalCase{"MoreThanTheStock", 30, 50, 30, 0, true},
                                           RemovalCase{"AboveTheCapacityComesDown", 150, 10, 50, 100, true},
                                           RemovalCase{"AReturnFillsUpToTheCapacity", 90, -30, -10, 100, true},
                                           RemovalCase{"NothingLeavesTheFlag", 40, 0, 0, 40, false}),
                         [](const auto& info) { return info.param.name; });

TEST(CateringBuilding, DailyCostAddsUpgradesVehiclesStorageAndADayOfMeals) {
    Catering c(40);
    ContractGenerationConfig prices;
    prices._mealBuyPrice = 2;
    // The config is shared by the whole process and given by address, so it must be set before a
    // cost that includes meals is asked for.
    ContractGeneration::SetConfig(&prices);
    EngineCateringTruck a, b, d;
    c.building.AddVehicle(&a);
    c.building.AddVehicle(&b);
    c.building.AddVehicle(&d);
    // Three trucks at the fixture's 40 each.
    EXPECT_EQ(c.building.TruckMaintenanceCost(), 120);
    EXPECT_EQ(c.building.UpgradeDailyCosts(), 5 + 3 + 11);
    // 0.25 × 100 storage + 86400 × 0.5 meals × 2 dollars.
    EXPECT_EQ(c.building.ComputeDailyOperatingServiceCosts(), 25 + 86400);
    // The base cost, the upgrades, the trucks and the operating costs add up to 87564; the day of
    // meals makes up nearly all of it.
    EXPECT_EQ(c.building.DailyCost(), 1000 + 19 + 120 + 25 + 86400);
    EXPECT_EQ(c.building.GetDailyCostId(), FinancialOperationId::CateringServiceExpenses);
    // `prices` is a local, so its address must not stay in the shared config after the test.
    // Clearing it also sets up the last check: without a config the meals drop out of the cost and
    // the storage stays.
    ContractGeneration::SetConfig(nullptr);
    EXPECT_EQ(c.building.ComputeDailyOperatingServiceCosts(), 25) << "no meal price published yet";
}

TEST(ServiceBuilding, AssignsAndUnassignsVehiclesWithTheirMessages) {
    Catering c;
    std::vector<IEngineVehicle*> assigned, unassigned;
    platform::Messenger::AddListener<IEngineVehicle*>(BroadcastEvents::TruckAssigned, [&](IEngineVehicle* v) { assigned.push_back(v); });
    platform::Messenger::AddListener<IEngineVehicle*>(BroadcastEvents::TruckUnassigned, [&](IEngineVehicle* v) { unassigned.push_back(v); });
    EngineCateringTruck busy, idle;
    // The status is set before the truck is added, so the building's only vehicle is already on
    // its way and none counts as unused.
    busy.SetStatus(VehicleStatus::GoingToRamp);
    c.building.AddVehicle(&busy);
    EXPECT_FALSE(c.building.HasUnusedVehicles());
    c.building.AddVehicle(&idle);
    EXPECT_TRUE(c.building.HasUnusedVehicles());
    EXPECT_EQ(c.building.GetEngineVehicles(), (std::vector<IEngineVehicle*>{&busy, &idle}));
    c.building.RemoveVehicle(&idle);
    // The second removal is deliberate: the truck is no longer listed, so it must not send a
    // second message.
    c.building.RemoveVehicle(&idle);
    EXPECT_EQ(assigned, (std::vector<IEngineVehicle*>{&busy, &idle}));
    EXPECT_EQ(unassigned, std::vector<IEngineVehicle*>{&idle}) << "a vehicle not listed is not unassigned";
    EXPECT_EQ(c.building.AssignedVehicles().Count(), 1);
    EXPECT_TRUE(c.building.VehiclesNeedToGoThroughWaitingPoint());
    ASSERT_NE(c.building.Flow(), nullptr);
    // 2.0 is the value of the fixture's only flow level.
    EXPECT_FLOAT_EQ(c.building.Flow()->GetBaseFlow(100), 2.0f);
}

TEST(VehicleActionPoint, IsFullOnceEveryPlaceIsTakenAndResetFreesThemAll) {
    Catering c;
    // The first argument is the point itself, the second the waiting points behind it. The
    // returned reference is the point the building keeps, so changes made through it are changes
    // to the building.
    EngineVehicleActionPoint& point = c.building.AddActionPoint({1, 0, 2}, {{1, 0, 6}, {1, 0, 10}});
    ASSERT_EQ(c.building.ActionPoints().size(), 1u);
    EXPECT_EQ(point.Position(), engine::Vector3(1, 0, 2));
    ASSERT_EQ(point.WaitingPoints().size(), 2u);
    EXPECT_EQ(point.WaitingPoints()[1].Position(), engine::Vector3(1, 0, 10));
    FakeVehicle a, b, d;
    // A point with two waiting points has three places, its own and one for each of them: two
    // vehicles leave one free and the third fills it.
    point.Vehicles().Add(&a);
    point.Vehicles().Add(&b);
    EXPECT_FALSE(point.IsFull());
    point.Vehicles().Add(&d);
    EXPECT_TRUE(point.IsFull());
    point.SetOccupiedUntil(500);
    point.WaitingPoints()[0].SetOccupiedUntil(400);
    // Reset clears the times of the point and of its waiting points and empties the vehicle list,
    // but the waiting points themselves are layout and must survive it.
    point.Reset();
    EXPECT_EQ(point.OccupiedUntil(), 0);
    EXPECT_EQ(point.WaitingPoints()[0].OccupiedUntil(), 0);
    EXPECT_EQ(point.Vehicles().Count(), 0);
    EXPECT_EQ(point.WaitingPoints().size(), 2u) << "the places stay";
}

TEST(InspectionBuilding, HasNoStockToGiveAndCostsItsFlowUpgrade) {
    Catering c;
    EngineInspectionBuilding inspection;
    // The inspection building borrows the catering fixture's info, so `c` is declared first and
    // outlives it.
    inspection.SetInfo(c.info.get());
    inspection.SetUID("inspection_1");
    inspection.InitializeUpgrades([](int32_t) {});
    // The stock methods come with the shared building interface but have no meaning here. They
    // throw instead of answering 0, which a caller could take for an empty stock.
    EXPECT_THROW(inspection.RemoveFromCapacity(1), std::logic_error);
    EXPECT_THROW((void)inspection.SupplyBuildingsAreEmpty(), std::logic_error);
    EXPECT_THROW((void)inspection.SupplyBuildingsValue(), std::logic_error);
    EXPECT_EQ(inspection.ComputeDailyOperatingServiceCosts(), 0);
    // No row was restored, so InitializeUpgrades alone already puts the flow upgrade at its first
    // level. The 3 and 5 of the capacity and production upgrades in the same info are not charged
    // to this building.
    EXPECT_EQ(inspection.UpgradeDailyCosts(), 11);
    EXPECT_EQ(inspection.GetDailyCostId(), FinancialOperationId::InspectionServiceExpenses);
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

// A fuel station with two depots of its own and a third that belongs to another station, all
// entered in the shared registry.
struct Station {
    Station() {
        capacity = testing::MakeInfo<CapacityInfo>("depot_capacity", {testing::Priced(CapacityUpgradeLevel(1000, 1), money.dollar.get(), 0, 0)});
        info = engine::ScriptableObject::CreateInstance<EngineFuelDepotInfo>();
        info->SetId("depot_info");
        info->SetUpgrades(nullptr, capacity.get());
        // `high` is registered before `low` on purpose: the registry order is then the reverse of
        // the emptiest-first order used for drawing, so a test can tell the two apart.
        for (EngineFuelDepot* depot : {&high, &low, &elsewhere}) {
            depot->SetInfo(info.get());
            depot->InitializeUpgrades([](int32_t) {});
            SimulationEngine::AddNewEngineBuildable(depot);
        }
        low.SetUID("depot_low");
        high.SetUID("depot_high");
        elsewhere.SetUID("depot_far");
        // The link is made by UID, so the text must equal the one given to `station` below. The
        // station need not be registered yet.
        high.AddFuelStationIfPossible("station_1");
        low.AddFuelStationIfPossible("station_1");
        // Linked to another station, so InitFuelDepots has to leave it out of the list.
        elsewhere.AddFuelStationIfPossible("station_2");
        station.SetUID("station_1");
        SimulationEngine::AddNewEngineBuildable(&station);
    }
    // The registry holds the addresses of these members, and a destructor's body runs before its
    // members are destroyed, so this is the last moment to take them out.
    ~Station() {
        for (IEngineBuildable* b : std::vector<IEngineBuildable*>{&low, &high, &elsewhere, &station}) SimulationEngine::RemoveEquipment(b);
    }
    testing::Money money;
    std::unique_ptr<CapacityInfo> capacity;
    std::unique_ptr<EngineFuelDepotInfo> info;
    EngineFuelDepot low, high, elsewhere;
    EngineFuelStation station;
};

TEST(FuelStation, DrawsAnEvenShareEmptiestDepotFirstAndTheFullerOnesMakeUpTheRest) {
    Station s;
    s.low.SetCurrentFuel(10);
    s.high.SetCurrentFuel(100);
    // Gathers the depots linked to this station from the registry, so it must come after the
    // depots are registered and linked.
    s.station.InitFuelDepots();
    EXPECT_EQ(s.station.FuelDepots(), (std::vector<EngineFuelDepot*>{&s.high, &s.low})) << "registry order";
    EXPECT_FLOAT_EQ(s.station.SupplyBuildingsValue(), 110);
    // Half of 60 is 30 each. `low` goes first and gives its 10, then `high` is asked for the
    // remaining 50. The other way round, `high` would give 30 and `low` 10, leaving the draw 20
    // short.
    EXPECT_FLOAT_EQ(s.station.RemoveFromCapacity(60), 60);
    EXPECT_FLOAT_EQ(s.low.CurrentFuel().Value(), 0) << "asked for 30, gave its 10";
    EXPECT_FLOAT_EQ(s.high.CurrentFuel().Value(), 50) << "asked for the 50 left";
    EXPECT_FALSE(s.station.SupplyBuildingsAreEmpty());
    EXPECT_FLOAT_EQ(s.station.RemoveFromCapacity(80), 50) << "only what the depots hold";
    EXPECT_TRUE(s.station.SupplyBuildingsAreEmpty());
}

// The fixture links depots to the station, but InitFuelDepots, which gathers them, is not called
// here.
TEST(FuelStation, WithoutDepotsIsEmptyAndGivesNothing) {
    Station s;
    EXPECT_TRUE(s.station.SupplyBuildingsAreEmpty());
    EXPECT_FLOAT_EQ(s.station.RemoveFromCapacity(20), 0);
    EXPECT_EQ(s.station.ComputeDailyOperatingServiceCosts(), 0);
    EXPECT_EQ(s.station.GetDailyCostId(), FinancialOperationId::FuelServiceExpenses);
}

}  // namespace
}  // namespace airport
