// The offline service computers: which vehicle serves an aircraft and from when, the catering
// production counted once, the saved refuel progress when no truck is free, and an aircraft given
// to a vehicle still serving another when the catch-up ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/FuelRequestComputer.h"
#include "game/simulation/aircraft/MealsRequestComputer.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"

namespace airport {
namespace service_computers_tests {

using testing::TruckAirport;
// Every request, reservation and chunk time below is an offset from this moment, so with
// production at 0.5 meals a second an expected stock can be worked out by hand.
constexpr int64_t kT = TruckAirport::kNow;

class ServedAircraft : public testing::ProbeAircraft {
public:
    using ProbeAircraft::ProbeAircraft;
    int32_t CateringNeeded() const override { return 10; }
    int32_t FuelNeeded() const override { return 6000; }
    // Flattens each recorded failure into "type: reason", in recorded order. Comparing the whole
    // vector then checks text and count at once, so an unexpected extra failure also breaks the
    // test.
    std::vector<std::string> Failures() const {
        std::vector<std::string> out;
        for (const EngineVehicleFailure& failure : EngineTruckFailures()) out.push_back(failure.TruckType + ": " + failure.FailureReason);
        return out;
    }
};

// A catering building of capacity 100 producing 0.5 meals a second, registered, with its truck
// when asked for one.
struct Kitchen {
    // The price levels point at the fixture's money, so the kitchen must not outlive it.
    Kitchen(const char* uid, testing::Money& money) {
        capacity = testing::MakeInfo<CapacityInfo>("catering_capacity", {testing::Priced(CapacityUpgradeLevel(100, 1), money.dollar.get(), 0, 3)});
        production = testing::MakeInfo<ItemProductionInfo>(
            "catering_production", {testing::Priced(ItemProductionUpgradeLevel(0.5f, 1), money.dollar.get(), 0, 5)});
        flow = testing::MakeInfo<FlowUpgradeInfo>("catering_flow", {testing::Priced(FlowUpgradeLevel(2.0f), money.dollar.get(), 0, 11)});
        service = engine::ScriptableObject::CreateInstance<CateringService>();
        info = engine::ScriptableObject::CreateInstance<ServiceInfo>();
        info->SetId("catering_info");
        info->SetService(service.get(), flow.get(), 4, 0, true);
        info->SetCatering(50, 0.25f, capacity.get(), production.get());
        building.SetInfo(info.get());
        building.SetUID(uid);
        building.InitializeUpgrades([](int32_t) {});
        // The rows repeat the names given to the three infos above and the uid just set on the
        // building; rename one and its row must follow.
        building.RestoreUpgrades({EquipmentUpgradeRow("catering_capacity", uid, 1, 0), EquipmentUpgradeRow("catering_production", uid, 1, 0),
                                  EquipmentUpgradeRow("catering_flow", uid, 1, 0)});
        building.AddActionPoint({50, 0, 0}, {});
        // The engine receives the address of a member, so a Kitchen has to stay where it was built
        // until its destructor removes the building again.
        SimulationEngine::AddNewEngineBuildable(&building);
    }
    // The truck is reset first, while the building its functions draw on is still alive and
    // registered. The building is then taken out of the engine's shared list before its memory
    // goes.
    ~Kitchen() {
        if (truck) truck->Reset();
        SimulationEngine::RemoveEquipment(&building);
    }
    // Wires a staffed truck to this building by hand. Call it once per kitchen: a second call
    // would destroy the first truck, whose raw pointer the building has already been given.
    EngineCateringTruck& AddTruck(TruckAirport& airport) {
        truck = std::make_unique<EngineCateringTruck>();
        truck->Init(airport.parking->transform(), 0);
        truck->UpdateVehicleInfo(dynamic_cast<VehicleInfo*>(airport.airside.pack.pack->Find("catering_truck_1")));
        truck->AssignAgents(truck->RequiredAgentsCount());
        truck->AssociatedServiceEquipment().SetValue(&building);
        truck->SetBuildingFlow(ServiceFlow::FromUpgrade(building.Flow()));
        // The three functions capture this kitchen, so refills come out of the building's own
        // stock and the truck must not be used after the kitchen is gone.
        truck->SetVehicleRefillFromSupplyBuildingsFunction([this](float q) { return building.RemoveFromCapacity(q); });
        truck->SetSupplyBuildingsAreEmptyFunction([this] { return building.SupplyBuildingsAreEmpty(); });
        truck->SetSupplyBuildingsValueFunction([this] { return building.SupplyBuildingsValue(); });
        building.AddVehicle(truck.get());
        return *truck;
    }
    // Declaration order matters here. Members are destroyed in reverse, so the truck goes before
    // the building, and the building before the configuration objects it was given as raw
    // pointers.
    std::unique_ptr<CapacityInfo> capacity;
    std::unique_ptr<ItemProductionInfo> production;
    std::unique_ptr<FlowUpgradeInfo> flow;
    std::unique_ptr<CateringService> service;
    std::unique_ptr<ServiceInfo> info;
    EngineCateringBuilding building;
    std::unique_ptr<EngineCateringTruck> truck;
};

// Puts the shared simulation state into catch-up mode for one test and restores it afterwards.
// Kitchens are locals of the test body, so they are gone before this teardown runs.
struct ServiceComputers : ::testing::Test {
    ServiceComputers() {
        ContractGeneration::SetConfig(&prices);
        LightSimulation::SimulationIsRunning().SetValue(true);
    }
    ~ServiceComputers() override {
        LightSimulation::SimulationIsRunning().SetValue(false);
        LightSimulation::CurrentFlightRows().clear();
        // The time of the latest meal request is shared between tests. Left at kT + 140, for
        // example, it would make a later test's request at kT + 100 produce nothing.
        MealsRequestComputer::Reset();
        // The configuration is a member of this fixture, so the shared pointer to it is cleared
        // before it dies.
        ContractGeneration::SetConfig(nullptr);
    }
    // Flights are numbered F0, F1 and so on, giving each aircraft its own id for matching saved
    // rows. Both vectors hold pointers, so a returned reference stays valid when more aircraft are
    // added.
    ServedAircraft& NewAircraft() {
        flights.push_back(std::make_unique<PAXFlight>("F" + std::to_string(flights.size()), "R1", airport.airside.contract.get(), kT, 0, 0));
        aircraft.push_back(std::make_unique<ServedAircraft>(*flights.back(), airport.airside.Speeds(), engine::Vector3{100, 0, 100}));
        aircraft.back()->SetEngineRamp(&airport.ramp);
        return *aircraft.back();
    }

    // Declared first, and so destroyed last: the aircraft use its contract, speeds and ramp.
    TruckAirport airport;
    testing::Money money{0};
    ContractGenerationConfig prices;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::vector<std::unique_ptr<ServedAircraft>> aircraft;
};

TEST_F(ServiceComputers, TheCateringTruckOfTheBuildingHoldingMoreMealsIsTakenThoughAnotherIsFreeEarlier) {
    // Each kitchen could cover the 10 meals needed, with 10 and 50 in stock, so it is the larger
    // stock and not a shortage that decides.
    Kitchen poor("kitchen_poor", money), rich("kitchen_rich", money);
    poor.building.SetCurrentMeals(10);
    rich.building.SetCurrentMeals(50);
    poor.AddTruck(airport);
    EngineCateringTruck& richTruck = rich.AddTruck(airport);
    // Keeps the richer kitchen's truck busy until kT + 30 while the other is free at kT; choosing
    // by earliest start would pick the wrong one.
    richTruck.AddReservation(kT, 30, "earlier flight", ReservationReason::CateringTruck);
    ServedAircraft& a = NewAircraft();
    MealsRequestComputer::LightSimulateCateringService(kT, kT, &a, kT);
    EXPECT_EQ(richTruck.CurrentAircraftValue(), &a);
    EXPECT_EQ(poor.truck->CurrentAircraftValue(), nullptr);
    EXPECT_GE(a.CateringProcessStartTime(), kT + 30) << "it starts once its reservation is over";
    EXPECT_TRUE(a.Failures().empty());
}

// Production is counted from the latest request of the replay: an earlier request (the aircraft
// are replayed in landing order, not in request order) adds none and moves nothing back.
TEST_F(ServiceComputers, CateringProductionIsCountedOnceWhateverTheOrderOfTheRequests) {
    Kitchen kitchen("kitchen", money);
    kitchen.building.SetCurrentMeals(0);
    struct Step {
        int64_t request;
        float meals;
        int64_t last;
    };
    // At 0.5 meals a second the first request adds 100 s x 0.5 = 50. The second lies before it and
    // adds nothing. The third adds only the 40 s since kT + 100, so 20, making 70; had the second
    // moved the time back to kT + 60, the result would be 90.
    const Step steps[] = {{kT + 100, 50, kT + 100}, {kT + 60, 50, kT + 100}, {kT + 140, 70, kT + 140}};
    for (const Step& step : steps) {
        ServedAircraft& a = NewAircraft();
        // The chunk runs on to kT + 1000, but production is counted only up to the request. With
        // no truck in this kitchen, no meals leave the stock either.
        MealsRequestComputer::LightSimulateCateringService(kT, kT + 1000, &a, step.request);
        EXPECT_FLOAT_EQ(kitchen.building.CurrentMeals().Value(), step.meals);
        EXPECT_EQ(MealsRequestComputer::LastMealsRequestTime(), step.last);
        EXPECT_EQ(a.Failures(), std::vector<std::string>{"catering: Menus/PopupInfos/Aircraft/Status/NoTruck"});
    }
    EXPECT_TRUE(kitchen.building.IsDirty()) << "the produced stock is written by the batch save";
}

TEST_F(ServiceComputers, WithoutAFreeFuelTruckTheSavedRefuelProgressIsKept) {
    struct Case {
        const char* what;
        bool station;
        float withdrawn;  // of the flight's saved row; 0: no row
        float percentage;
        std::vector<std::string> failures;
    };
    // The first case has a saved row too, yet without a station the progress stays at 0 and a
    // failure is recorded. With a station, the saved 3000 gives 0.5 and suppresses the
    // missing-truck failure.
    const Case cases[] = {
        {"no fuel station", false, 3000, 0, {"fuel: Menus/PopupInfos/Aircraft/Status/NoEquipment"}},
        {"a station without trucks", true, 0, 0, {"fuel: Menus/PopupInfos/Aircraft/Status/NoTruck"}},
        {"a station without trucks, half refuelled at the save", true, 3000, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineFuelStation station;
        station.SetUID("station");
        if (c.station) SimulationEngine::AddNewEngineBuildable(&station);
        ServedAircraft& a = NewAircraft();
        if (c.withdrawn > 0) {
            CurrentFlightStateRow row;
            // The row is found by flight id, and each case makes a new aircraft with a new id.
            row._flightId = a.GetFlight()->FlightId();
            row._fuelWithdrawn = c.withdrawn;
            LightSimulation::CurrentFlightRows().push_back(row);
        }
        FuelRequestComputer::LightSimulateFuelService(kT, kT + 1000, &a, kT);
        EXPECT_FLOAT_EQ(a.RefuelPercentage().Value(), c.percentage);
        EXPECT_EQ(a.Failures(), c.failures);
        // The station is local to this pass of the loop, so it must leave the engine before the
        // pass ends. The checks above are EXPECT and not ASSERT, so a failed one cannot skip this.
        if (c.station) SimulationEngine::RemoveEquipment(&station);
        LightSimulation::CurrentFlightRows().clear();
    }
}

TEST_F(ServiceComputers, AircraftWaitingForOneVehicleAreServedOneAtATime) {
    Kitchen kitchen("kitchen", money);
    kitchen.building.SetCurrentMeals(50);
    EngineCateringTruck& truck = kitchen.AddTruck(airport);
    // Marks the truck busy without giving it an aircraft, so both requests below have to wait.
    truck.SetServingAircraft(true);
    ServedAircraft& a = NewAircraft();
    ServedAircraft& b = NewAircraft();
    MealsRequestComputer::LightSimulateCateringService(kT, kT, &a, kT);
    MealsRequestComputer::LightSimulateCateringService(kT, kT, &b, kT);
    // Freeing the truck lets the first wait through, which marks it as serving again at once; that
    // is what holds the second aircraft back.
    truck.SetServingAircraft(false);
    ASSERT_EQ(truck.EngineAircraftQueue().size(), 1u) << "the first waiting aircraft only";
    EXPECT_EQ(truck.CurrentAircraftValue(), &a);
    EXPECT_TRUE(truck.ServingAircraft().Value());
    LightSimulation::SimulationIsRunning().SetValue(false);
    ASSERT_EQ(truck.EngineAircraftQueue().size(), 2u) << "the other joins its play queue at the catch-up's end";
    EXPECT_EQ(truck.EngineAircraftQueue().back().Get(), &b);
}

TEST_F(ServiceComputers, AVehicleStillServingWhenTheCatchUpEndsTakesTheAircraftInItsPlayQueue) {
    Kitchen kitchen("kitchen", money);
    kitchen.building.SetCurrentMeals(50);
    EngineCateringTruck& truck = kitchen.AddTruck(airport);
    truck.SetServingAircraft(true);
    ServedAircraft& a = NewAircraft();
    MealsRequestComputer::LightSimulateCateringService(kT, kT, &a, kT);
    EXPECT_TRUE(truck.EngineAircraftQueue().empty()) << "it waits for the truck";
    EXPECT_EQ(truck.PendingEnqueueWaits(), 1u);
    // The truck was never freed here, so the end of the catch-up alone moves the aircraft into the
    // queue.
    LightSimulation::SimulationIsRunning().SetValue(false);
    ASSERT_EQ(truck.EngineAircraftQueue().size(), 1u);
    EXPECT_EQ(truck.CurrentAircraftValue(), &a);
    truck.Reset();
    EXPECT_EQ(truck.PendingEnqueueWaits(), 0u) << "a reset drops the waits";
}

TEST_F(ServiceComputers, AResetDropsEveryPendingWaitSoThatNoAircraftIsServedAfterIt) {
    Kitchen kitchen("kitchen", money);
    kitchen.building.SetCurrentMeals(50);
    EngineCateringTruck& truck = kitchen.AddTruck(airport);
    truck.SetServingAircraft(true);
    ServedAircraft& a = NewAircraft();
    ServedAircraft& b = NewAircraft();
    // A chunk long enough for both services, had either wait started one.
    MealsRequestComputer::LightSimulateCateringService(kT, kT + 3600, &a, kT);
    MealsRequestComputer::LightSimulateCateringService(kT, kT + 3600, &b, kT);
    EXPECT_EQ(truck.PendingEnqueueWaits(), 2u) << "one wait per aircraft, none replacing another";
    truck.Reset();
    EXPECT_EQ(truck.PendingEnqueueWaits(), 0u);
    EXPECT_TRUE(truck.EngineAircraftQueue().empty());
    // Freeing the truck is part of its reset: no wait may take it as the end of a service.
    EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), 0.0f);
    EXPECT_FLOAT_EQ(b.CateringPercentage().Value(), 0.0f);
    // One service would have taken 10 meals and left 40. Requests at kT, the chunk's start, add no
    // production that could hide this.
    EXPECT_FLOAT_EQ(kitchen.building.CurrentMeals().Value(), 50.0f) << "no meals loaded for either";
    // Replays both events that release a wait, the end of a service and then the end of the
    // catch-up. The truck is marked as serving first so that clearing it is a real change.
    truck.SetServingAircraft(true);
    truck.SetServingAircraft(false);
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_TRUE(truck.EngineAircraftQueue().empty()) << "neither wait outlived the reset";
}

}  // namespace service_computers_tests
}  // namespace airport
