// The refilling vehicles in play: the catering and fuel trucks load at their building and deliver
// to the aircraft, the inspection car collects at the aircraft and unloads at its building; their
// state tables, aborts, money and estimates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/ContractGeneration.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/FuelService.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"
#include "game/simulation/vehicles/ServiceFlow.h"

namespace airport {
namespace {

using testing::TruckAirport;
// The two reasons the tests expect in an aircraft's failure list: the first when the abort time
// came or the aircraft was given up, the second when the vehicle ran out of load or of room before
// the need was met.
constexpr const char* kLeft = "Menus/PopupInfos/Aircraft/Status/AircraftLeft";
constexpr const char* kNotEnough = "Menus/PopupInfos/Aircraft/Status/NotEnoughToRefill";

// A passenger aircraft whose catering and fuel needs a test sets.
class Aircraft : public testing::ProbeAircraft {
public:
    using ProbeAircraft::ProbeAircraft;
    // Both needs are read from the fields on every call, so a test can still change them after
    // NewAircraft has returned, as the fuel tests do.
    int32_t CateringNeeded() const override { return catering; }
    int32_t FuelNeeded() const override { return fuel; }
    // Flattens each recorded failure to "type: reason", for example "catering: " followed by
    // kLeft, so that one comparison checks the number, the order and the content of the failures.
    std::vector<std::string> Failures() const {
        std::vector<std::string> out;
        for (const EngineVehicleFailure& failure : EngineTruckFailures()) out.push_back(failure.TruckType + ": " + failure.FailureReason);
        return out;
    }
    int32_t catering = 10;
    int32_t fuel = 10;
};

// One action point without waiting places, at the building's position, and a stock that takes
// back at most up to its capacity.
struct RefillBuilding : IEngineServiceEquipment {
    // The single point makes vehicles compete for one place: a vehicle that does not give it up
    // stays visible in points[0] and would stand in the way of the next one.
    RefillBuilding() { points.push_back(std::make_unique<EngineVehicleActionPoint>(kPosition)); }
    std::vector<IEngineVehicle*> GetEngineVehicles() const override { return {}; }
    const std::vector<std::unique_ptr<EngineVehicleActionPoint>>& ActionPoints() const override { return points; }
    bool VehiclesNeedToGoThroughWaitingPoint() const override { return false; }
    engine::Vector3 Position() const override { return kPosition; }
    engine::Quaternion Rotation() const override { return rotation; }
    // One function serves both directions. A positive quantity takes at most what is in stock, and
    // a negative one gives load back; the result carries the same sign, so the caller learns how
    // much really moved.
    float Remove(float quantity) {
        float taken = std::min(quantity, stock);
        // Limits a return to the free room. With stock 980, capacity 981 and quantity -2, the
        // stock would become 982, so taken is cut to -1, the stock ends at 981 and one unit stays
        // with the vehicle.
        if (stock - taken > capacity) taken = stock - capacity;
        stock -= taken;
        return taken;
    }

    static constexpr engine::Vector3 kPosition{50, 0, 0};
    std::vector<std::unique_ptr<EngineVehicleActionPoint>> points;
    // Differs from the half turn vehicles take at the ramp, so a rotation check can tell the two
    // places apart.
    engine::Quaternion rotation = engine::Quaternion::Euler(0, 30, 0);
    float stock = 1000;
    // Large enough that returns are not limited until a test lowers it.
    float capacity = 1e9f;
};

struct RefillTest : ::testing::Test {
    // Fixes the prices the money checks are worked out from, such as 10 meals at 3 giving 30
    // dollars. The configuration is handed over by address and shared through a static setter, so
    // it has to be in place before any flight is created.
    RefillTest() {
        prices._mealSellPrice = 3;
        prices._refuelPriceFactor = 1.5;
        // Minimum and maximum are equal for every haul length, which leaves no range for the
        // refuel factor to vary in.
        prices._shortHaulMinimumRefuelFactor = prices._shortHaulMaximumRefuelFactor = 0.01;
        prices._mediumHaulMinimumRefuelFactor = prices._mediumHaulMaximumRefuelFactor = 0.01;
        prices._longHaulMinimumRefuelFactor = prices._longHaulMaximumRefuelFactor = 0.01;
        ContractGeneration::SetConfig(&prices);
        // Makes the level value 4.0 count as units a second, which the loading and estimate
        // figures below depend on.
        flowInfo->SetFlowType(FlowType::UnitPerSeconds);
    }
    // The prices belong to this fixture and die with it, so the shared pointer is cleared before
    // the next test can read it.
    ~RefillTest() override { ContractGeneration::SetConfig(nullptr); }

    // A flight landing now (its taxi-out, and so the abort time, lies ahead) and its aircraft on the ramp.
    Aircraft& NewAircraft(int32_t catering = 10, AircraftStatus status = AircraftStatus::Parking) {
        // The number of flights so far gives distinct ids: F0, F1 and so on. The flight is stored
        // before its aircraft is built because the aircraft is constructed from a reference to it,
        // and the unique_ptr keeps that address stable while the vector grows.
        flights.push_back(std::make_unique<PAXFlight>("F" + std::to_string(flights.size()), "R1", airport.airside.contract.get(),
                                                      TruckAirport::kNow, 0, 0));
        aircraft.push_back(std::make_unique<Aircraft>(*flights.back(), airport.airside.Speeds(), engine::Vector3{100, 0, 100}));
        Aircraft& a = *aircraft.back();
        a.SetEngineRamp(&airport.ramp);
        a.catering = catering;
        a.Status().SetValue(status);
        return a;
    }
    // Builds a vehicle ready to be asked: parked, with its info from the pack, its full crew of
    // agents and the shared building with its flow. The caller owns it, and the lambdas capture
    // the fixture, so it must not outlive the test.
    template <class V>
    std::unique_ptr<V> Vehicle(const char* infoId) {
        auto vehicle = std::make_unique<V>();
        vehicle->Init(airport.parking->transform(), 0);
        vehicle->UpdateVehicleInfo(dynamic_cast<VehicleInfo*>(airport.airside.pack.pack->Find(infoId)));
        vehicle->AssignAgents(vehicle->RequiredAgentsCount());
        vehicle->AssociatedServiceEquipment().SetValue(&building);
        vehicle->SetBuildingFlow(ServiceFlow::FromUpgrade(&flow));
        // Decided at compile time: kinds that do not derive from this interface, which have
        // nothing to draw from a supply building, skip these setters and need not have them.
        if constexpr (std::is_base_of_v<IRefillingAtServiceEngineVehicle, V>) {
            // Loading calls this with a positive amount and a return with a negative one; both end
            // up in RefillBuilding::Remove.
            vehicle->SetVehicleRefillFromSupplyBuildingsFunction([this](float q) { return building.Remove(q); });
            vehicle->SetSupplyBuildingsAreEmptyFunction([this] { return building.stock <= 0; });
            vehicle->SetSupplyBuildingsValueFunction([this] { return building.stock; });
        }
        // The record follows one vehicle at a time. Making a second vehicle empties it and drops
        // the first subscription, so statuses and Seen() speak of the vehicle made last.
        statuses.clear();
        statusSubscription.Dispose();
        // The expected lists start with Available because the status held at the moment of
        // subscribing is recorded too, before any change.
        statusSubscription = vehicle->Status().Subscribe([this](const VehicleStatus& s) { statuses.push_back(s); });
        return vehicle;
    }
    // The aircraft asks: enqueued, and started when the vehicle was free.
    template <class V>
    static void Ask(V& vehicle, Aircraft& a) {
        // Read before enqueuing, so that it tells the state before this request. A busy vehicle
        // takes the new aircraft from its queue when it is done, and starting it again would
        // disturb the service under way.
        const bool wasFree = !vehicle.ServingAircraft().Value();
        vehicle.EnqueueAircraft(GameEngine::GetTime(), &a);
        if (wasFree) vehicle.StartProcess();
    }
    // Frames until `until` holds (at most maxFrames); -1 when it never does.
    template <class V>
    static int Run(V& vehicle, const std::function<bool()>& until, int maxFrames = 5000) {
        // The condition is tested before the step, so a condition that already holds returns 0
        // without simulating anything.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (until()) return frame;
            vehicle.InGameSimulation();
        }
        // Looks once more after the last step. A condition that never holds therefore gives -1
        // after exactly maxFrames steps, which the first test uses to let 50 frames pass.
        return until() ? maxFrames : -1;
    }
    template <class V>
    static int RunTo(V& vehicle, VehicleStatus status) {
        // Sees the status between frames only. One that is entered and left within a single step
        // is missed here and has to be looked for in Seen().
        return Run(vehicle, [&] { return vehicle.Status().Value() == status; });
    }
    // Statuses seen since the vehicle was made, repeats folded.
    std::vector<VehicleStatus> Seen() const {
        std::vector<VehicleStatus> out;
        // Folds neighbours only, so a status the vehicle comes back to, like Available at the
        // start and at the end, is still listed twice.
        for (VehicleStatus s : statuses)
            if (out.empty() || out.back() != s) out.push_back(s);
        return out;
    }

    TruckAirport airport;
    // Starts at zero, so Dollars() is directly what the services have paid.
    testing::Money money{0};
    ContractGenerationConfig prices;
    RefillBuilding building;
    // 4 units a game second at the building: one unit a frame.
    std::unique_ptr<FlowUpgradeInfo> flowInfo = testing::MakeInfo<FlowUpgradeInfo>("flow", {FlowUpgradeLevel(4.0f)});
    // Built from flowInfo, so it has to stay declared after it.
    EngineServiceFlow flow{flowInfo.get(), testing::Times({0}), "building"};
    // Declared before the aircraft and so destroyed after them, since each aircraft was built on a
    // reference to its flight.
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::vector<std::unique_ptr<Aircraft>> aircraft;
    std::vector<VehicleStatus> statuses;
    rx::Disposable statusSubscription;
};

using VS = VehicleStatus;

// The aircraft starts in Parking, which lets the truck load but not leave. The test then changes
// the aircraft's status by hand and follows the truck until it is parked again.
TEST_F(RefillTest, ACateringTruckLoadsWaitsForTheDisembarkationDeliversAndGoesHome) {
    Aircraft& a = NewAircraft(10);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    std::vector<IEngineAircraft*> ended;
    auto endSubscription = truck->OnEndServiceAction().Subscribe([&](IEngineAircraft* const& x) { ended.push_back(x); });
    Ask(*truck, a);
    EXPECT_TRUE(truck->ServingAircraft().Value());
    EXPECT_EQ(truck->BuildingFlow().Volume(), 10.0f) << "the flow's volume is the aircraft's need";

    // The need of 10 is loaded in full before the wait, which takes the stock from 1000 to 990.
    ASSERT_GE(RunTo(*truck, VS::Waiting), 0);
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 10);
    EXPECT_FLOAT_EQ(building.stock, 990);
    EXPECT_EQ(truck->Rotation(), building.rotation) << "it waits turned as its building";
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 1) << "a loaded truck holds its place while it waits";
    EXPECT_EQ(Run(*truck, [] { return false; }, 50), -1);
    EXPECT_EQ(truck->Status().Value(), VS::Waiting) << "no move before the aircraft disembarks";

    // No frame is run between this change and the checks after it: the truck reacts inside the
    // status notification, leaving for the ramp and giving up its place at once.
    a.Status().SetValue(AircraftStatus::Disembarking);
    EXPECT_EQ(truck->Status().Value(), VS::GoingToRamp);
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 0);
    ASSERT_GE(RunTo(*truck, VS::BackToParkingPosition), 0);
    EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), 1.0f);
    EXPECT_TRUE(a.Catered());
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 0);
    // Start and end are both compared with the present time, because Run only steps the vehicle
    // and nothing in this test sets the game clock forward.
    EXPECT_EQ(a.CateringStartTime(), GameEngine::GetTime());
    EXPECT_EQ(a.CateringEndTime(), GameEngine::GetTime());
    EXPECT_EQ(money.Dollars(), 10 * 3) << "the need times the meal price";
    // Comparing with a list of one also proves that the event fired once and not again on later
    // frames.
    EXPECT_EQ(ended, std::vector<IEngineAircraft*>{&a});
    EXPECT_TRUE(a.Failures().empty());
    EXPECT_FALSE(truck->ServingAircraft().Value()) << "heading home with nothing queued, it is free again";
    ASSERT_GE(RunTo(*truck, VS::Available), 0);
    EXPECT_EQ(Seen(), (std::vector<VS>{VS::Available, VS::GoingToServiceBuilding, VS::ActionAtServiceBuilding, VS::Waiting,
                                       VS::GoingToRamp, VS::ActionAtRamp, VS::BackToParkingPosition, VS::Available}));
    // The handler writes to a local list that is destroyed before the truck, so the subscription
    // ends first.
    endSubscription.Dispose();
}

// An aircraft being inspected no longer holds the truck back, so Waiting is entered and left
// within the step that loads the last unit. The status list is the only place where it shows.
TEST_F(RefillTest, LoadingEndedWhileTheAircraftDisembarksLeavesForTheRampInTheSameStep) {
    Aircraft& a = NewAircraft(10, AircraftStatus::BeingInspected);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    // Stops on the load rather than on a status, so the checks see the truck right after the frame
    // that brought the tenth unit.
    ASSERT_GE(Run(*truck, [&] { return truck->CurrentLoad() >= 10.0f; }), 0);
    EXPECT_EQ(truck->Status().Value(), VS::GoingToRamp);
    EXPECT_EQ(Seen(), (std::vector<VS>{VS::Available, VS::GoingToServiceBuilding, VS::ActionAtServiceBuilding, VS::Waiting, VS::GoingToRamp}));
}

// The load runs 20, 10, 2, 1: 20 loaded for a, 10 delivered to it, 8 delivered to b, and one of
// the last two taken back by the building.
TEST_F(RefillTest, ALoadThatCoversTheNextNeedGoesStraightToTheNextRampAndALeftoverGoesBackBeforeHome) {
    Aircraft& a = NewAircraft(20, AircraftStatus::Disembarking);
    a.CateringPercentage().SetValue(0.5f);  // half already delivered: half the load is left after it
    Aircraft& b = NewAircraft(8, AircraftStatus::Parking);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    Ask(*truck, b);
    // The switch to b comes once a is done. The 10 left on board cover b's need of 8, so the truck
    // has no reason to load again.
    ASSERT_GE(Run(*truck, [&] { return truck->CurrentAircraftValue() == &b; }), 0);
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 10);
    EXPECT_EQ(truck->Status().Value(), VS::Waiting) << "waits for b's disembarkation where it is";
    // The full need of 20 was loaded although half of it was already delivered.
    EXPECT_FLOAT_EQ(building.stock, 980);
    b.Status().SetValue(AircraftStatus::Disembarking);
    ASSERT_GE(RunTo(*truck, VS::GoingToServiceBuilding), 0);
    EXPECT_TRUE(b.Catered());
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 2);
    // Copies everything recorded since the truck was made, including the one loading for a, so a
    // count of one leaves none for b.
    const std::vector<VS> afterA(statuses.begin(), statuses.end());
    EXPECT_EQ(std::count(afterA.begin(), afterA.end(), VS::ActionAtServiceBuilding), 1) << "b was served without loading again";

    // With 980 in stock this leaves room for one of the two units on board.
    building.capacity = 981;
    ASSERT_GE(RunTo(*truck, VS::BackToParkingPosition), 0);
    EXPECT_FLOAT_EQ(building.stock, 981);
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 1) << "what the building cannot take stays on board";
    EXPECT_FALSE(truck->ServingAircraft().Value());
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 0);
    // Payment follows the final percentage, so the half a had before the truck came is paid as
    // well: 60 + 24 = 84.
    EXPECT_EQ(money.Dollars(), 20 * 3 + 8 * 3) << "each pays its whole need at 100 percent";
}

// One way for a service to end early. With both flags false the clock is left alone and the
// shortage in the building alone ends the service.
struct AbortCase {
    const char* name;
    float stock;            // in the building
    bool abortWhileLoading;  // the clock reaches the abort time at the building
    bool abortAtRamp;       // ... or at the aircraft, half way
    float percentage;       // the aircraft's share at the end
    std::vector<std::string> failures;
    // Share times need times meal price: 0.5 × 8 × 3 = 12, and 0 when nothing was delivered.
    int64_t dollars;
};

class RefillAbort : public RefillTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(RefillAbort, FailsTheAircraftPaysWhatWasDeliveredAndGoesOn) {
    const AbortCase c = GetParam();
    // Has to be set before the aircraft asks, because the truck starts on its way to this stock
    // right then.
    building.stock = c.stock;
    Aircraft& a = NewAircraft(8, AircraftStatus::Disembarking);  // 1/32 of the need a frame: exact shares
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    ASSERT_GE(RunTo(*truck, VS::ActionAtServiceBuilding), 0);
    // The abort time is read from the truck once it has its aircraft, and the clock jumps straight
    // to it; the next frames then notice that the time has come.
    if (c.abortWhileLoading) GameEngine::InitGameDate(truck->AbortRefillTime());
    if (c.abortAtRamp) {
        // At 1/32 a frame, 16 frames give exactly 0.5, so the clock jumps with no further share
        // delivered and the payment is exactly 12.
        ASSERT_GE(Run(*truck, [&] { return a.CateringPercentage().Value() >= 0.5f; }), 0);
        GameEngine::InitGameDate(truck->AbortRefillTime());
    }
    // Accepts either status as the end of the service, so the run also stops if the truck is
    // already Available.
    ASSERT_GE(Run(*truck, [&] { return truck->Status().Value() == VS::BackToParkingPosition || truck->Status().Value() == VS::Available; }),
              0);
    EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), c.percentage);
    EXPECT_EQ(a.Failures(), c.failures);
    EXPECT_EQ(money.Dollars(), c.dollars);
    EXPECT_FALSE(truck->ServingAircraft().Value());
    EXPECT_TRUE(truck->EngineAircraftQueue().empty());
    // In the case aborted at the aircraft, 4 of the 8 units are still on board. They have to be
    // back at the building before the truck turns home.
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 0) << "nothing kept on board when going home";
}

// The lambda turns each case's name into part of the test name, so a new case needs a unique name
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefillAbort,
    ::testing::Values(AbortCase{"AbortTimeWhileLoading", 1000, true, false, 0.0f, {std::string("catering: ") + kLeft}, 0},
                      AbortCase{"EmptyBuilding", 0, false, false, 0.0f, {std::string("catering: ") + kNotEnough}, 0},
                      AbortCase{"PartialStock", 4, false, false, 0.5f, {std::string("catering: ") + kNotEnough}, 12},
                      AbortCase{"AbortTimeAtTheAircraft", 1000, false, true, 0.5f, {std::string("catering: ") + kLeft}, 12}),
    [](const auto& info) { return info.param.name; });

// The abort is called directly because both flights land at the same time: moving the clock to a's
// abort time could end b's service too. The truck must leave its place and take it again without
// queuing behind its own old entry.
TEST_F(RefillTest, ATruckAbortedAtTheBuildingWithAircraftQueuedTakesAPlaceAgainAndLoadsForTheNext) {
    Aircraft& a = NewAircraft(10, AircraftStatus::Disembarking);
    Aircraft& b = NewAircraft(6, AircraftStatus::Disembarking);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    Ask(*truck, b);
    ASSERT_GE(RunTo(*truck, VS::ActionAtServiceBuilding), 0);
    // Only a leaves before the truck is loaded.
    truck->AbortVehicleRefill(GameEngine::GetTime(), kLeft);
    EXPECT_EQ(a.Failures(), std::vector<std::string>{std::string("catering: ") + kLeft});
    EXPECT_EQ(truck->CurrentAircraftValue(), &b);
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 1) << "listed once, not behind itself";
    ASSERT_GE(RunTo(*truck, VS::BackToParkingPosition), 0);
    EXPECT_TRUE(b.Catered());
    // RunTo stops as soon as the truck begins its action at the building, before a unit is loaded,
    // so the 6 missing at the end are all for b.
    EXPECT_FLOAT_EQ(building.stock, 1000 - 6) << "nothing was loaded for a; b's need was";
}

TEST_F(RefillTest, ThePercentageNeverStaysAboveOneWhenTheLastStepOvershoots) {
    // 3 meals at 0.25 a frame: the last step lands exactly; 2.9 does not.
    Aircraft& a = NewAircraft(3, AircraftStatus::Disembarking);
    // One step adds 0.25 / 3, about 0.083. From 0.05, eleven steps reach about 0.97 and the
    // twelfth would reach 1.05, so the value has to be cut to 1. The check uses exact equality to
    // catch the smallest excess.
    a.CateringPercentage().SetValue(0.05f);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    ASSERT_GE(RunTo(*truck, VS::BackToParkingPosition), 0);
    EXPECT_EQ(a.CateringPercentage().Value(), 1.0f);

    auto car = Vehicle<EngineInspectionCar>("inspection_car_1");
    Aircraft& b = NewAircraft();
    // The same uneven start for the inspection car, which fills its own percentage at the
    // aircraft.
    b.InspectionPercentage().SetValue(0.05f);
    Ask(*car, b);
    ASSERT_GE(RunTo(*car, VS::GoingToServiceBuilding), 0);
    EXPECT_EQ(b.InspectionPercentage().Value(), 1.0f);
}

// Each pass uses a new aircraft and a new truck. The first truck has already left the building
// when its pass ends, so the second finds the only place free.
TEST_F(RefillTest, TheCateringTruckTakesTheHookRotationOnlyForAnAircraftWithAHookPosition) {
    for (const bool withHook : {false, true}) {
        Aircraft& a = NewAircraft(10, AircraftStatus::Disembarking);
        const engine::Quaternion hookRotation = engine::Quaternion::Euler(0, 75, 0);
        // Set in both passes, so the pass without a hook shows that the hook position, and not the
        // rotation being set, decides.
        a.SetCateringHookRotation(hookRotation);
        // The model's own hook is replaced: set or none.
        a.SetCateringHookPosition(withHook ? engine::Vector3{2, 0, 3} : engine::Vector3{});
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        Ask(*truck, a);
        ASSERT_GE(RunTo(*truck, VS::ActionAtRamp), 0);
        // Half a turn changes the hook (2, 0, 3) to (-2, 0, -3), which puts the truck at (98, 0,
        // 97). A zero hook position counts as none and leaves it at (100, 0, 100).
        EXPECT_EQ(truck->Position(), (engine::Vector3{100 - (withHook ? 2.0f : 0.0f), 0, 100 - (withHook ? 3.0f : 0.0f)}))
            << "the ramp plus the hook position turned half a turn";
        if (withHook)
            EXPECT_EQ(truck->Rotation(), hookRotation);
        else
            EXPECT_NE(truck->Rotation(), hookRotation);
    }
}

TEST_F(RefillTest, AWaitForTheDisembarkationEndsWithTheServiceAndNeverSendsTheTruckToAStaleAircraft) {
    // Reset while waiting.
    Aircraft& a = NewAircraft(10, AircraftStatus::Parking);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    Ask(*truck, a);
    ASSERT_GE(RunTo(*truck, VS::Waiting), 0);
    ASSERT_TRUE(truck->IsWaitingForDisembarkation());
    // Must also end the wait on the aircraft's status, otherwise the change to Disembarking below
    // would send the parked truck to the ramp.
    truck->Reset();
    building.points[0]->Reset();  // as the building's reset does
    EXPECT_FALSE(truck->IsWaitingForDisembarkation());
    a.Status().SetValue(AircraftStatus::Disembarking);
    EXPECT_EQ(truck->Status().Value(), VS::Available);

    // The aircraft gone before it disembarks: given up, the truck goes home with its load returned.
    Aircraft& b = NewAircraft(10, AircraftStatus::Parking);
    auto other = Vehicle<EngineCateringTruck>("catering_truck_1");
    // Not 1000 any more: the reset truck's 10 units were not given back, so the return is measured
    // against the stock at this point.
    const float before = building.stock;
    Ask(*other, b);
    ASSERT_GE(RunTo(*other, VS::Waiting), 0);
    // Again no frame is run before the checks. Giving up the aircraft, returning the load and
    // turning home all happen within this one change.
    b.Status().SetValue(AircraftStatus::Gone);
    EXPECT_EQ(other->Status().Value(), VS::BackToParkingPosition);
    EXPECT_TRUE(other->EngineAircraftQueue().empty());
    EXPECT_FLOAT_EQ(building.stock, before);
    EXPECT_FALSE(other->IsWaitingForDisembarkation());
}

// The car works the other way round from the trucks: its load grows at the aircraft and is emptied
// at the building, so it drives to the ramp first and needs the building only after the last
// aircraft.
TEST_F(RefillTest, AnInspectionCarServesSeveralAircraftInARowThenUnloadsAndGoesHome) {
    Aircraft& a = NewAircraft();
    Aircraft& b = NewAircraft();
    Aircraft& c = NewAircraft();
    auto car = Vehicle<EngineInspectionCar>("inspection_car_1");
    const int32_t need = car->AircraftCapacity(&a);
    ASSERT_GT(need, 0);
    // The test makes sense only if all three needs fit on board; otherwise the car would have to
    // unload in between.
    ASSERT_GE(car->Capacity(), 3 * need);
    Ask(*car, a);
    Ask(*car, b);
    Ask(*car, c);
    EXPECT_EQ(car->Status().Value(), VS::GoingToRamp) << "straight to the aircraft";
    std::vector<float> loads;
    std::vector<float> bounds;
    // Takes the load and its bound at the moment each service ends, since both have moved on by
    // the time the run stops.
    auto ends = car->OnEndServiceAction().Subscribe([&](IEngineAircraft* const&) {
        loads.push_back(car->CurrentLoad());
        bounds.push_back(car->CurrentMaxCapacity());
    });
    ASSERT_GE(RunTo(*car, VS::GoingToServiceBuilding), 0);
    EXPECT_TRUE(a.Inspected() && b.Inspected() && c.Inspected());
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), VS::ActionAtServiceBuilding), 0) << "no unload between them";
    ASSERT_EQ(loads.size(), 3u);
    for (size_t i = 0; i < loads.size(); ++i) EXPECT_LE(loads[i], bounds[i]) << i;
    EXPECT_FLOAT_EQ(car->CurrentLoad(), 3.0f * need);
    ASSERT_GE(RunTo(*car, VS::BackToParkingPosition), 0);
    EXPECT_FLOAT_EQ(car->CurrentLoad(), 0);
    EXPECT_FALSE(car->ServingAircraft().Value());
    ASSERT_NE(a.AircraftType(), nullptr);
    EXPECT_EQ(money.Dollars(), 3 * a.AircraftType()->InspectionPrice()) << "each aircraft type's inspection price";
    EXPECT_EQ(a.InspectionServiceStartTime(), GameEngine::GetTime());
    // The handler refers to local lists that are destroyed before the car, so it is detached
    // first.
    ends.Dispose();
}

TEST_F(RefillTest, AnInspectionCarFullBeforeTheAircraftIsInspectedUnloadsAndComesBack) {
    // Room for one unit: full half way through a need of 2.
    auto small = testing::MakeConfig<InspectionCarInfo>({{"id", "small_car"},
                                                        {"speed", 10.0},
                                                        {"requiredAgentsCount", 1},
                                                        {"capacity", 1},
                                                        {"flowSpeed", 0.8},
                                                        {"abortRefillXSecondsBeforeTaxiwayOut", 300},
                                                        {"template", "Vehicles/InspectionCar_1"},
                                                        {"thumbnailSprite", "Icons/SP_Vehicle_InspectionCar_1"},
                                                        {"buyPrice", 9000},
                                                        {"sellPercentage", 0.5},
                                                        {"dailyRepairCost", 30},
                                                        {"financialOperationCategory", "InspectionService"}});
    Aircraft& a = NewAircraft();
    Aircraft& b = NewAircraft();
    auto car = Vehicle<EngineInspectionCar>("inspection_car_1");
    // Replaces the info from the pack. The small info is declared before the car and therefore
    // outlives it.
    car->UpdateVehicleInfo(small.get());
    ASSERT_EQ(car->Capacity(), 1);
    // Guards the setup: the need has to exceed the capacity, or the car would finish a and never
    // be full too early.
    ASSERT_GT(car->AircraftCapacity(&a), car->Capacity());
    Ask(*car, a);
    Ask(*car, b);
    ASSERT_GE(RunTo(*car, VS::GoingToServiceBuilding), 0);
    // The aircraft is failed as soon as the car is full. The car does not come back to finish a;
    // after unloading it goes on to b.
    EXPECT_EQ(a.Failures(), std::vector<std::string>{std::string("inspection: ") + kNotEnough});
    EXPECT_LT(a.InspectionPercentage().Value(), 1.0f);
    EXPECT_FLOAT_EQ(car->CurrentLoad(), 1);
    ASSERT_GE(RunTo(*car, VS::ActionAtServiceBuilding), 0);
    // The two runs in a row prove the order: the car first acts at the building and only then
    // leaves for the ramp.
    ASSERT_GE(RunTo(*car, VS::GoingToRamp), 0);
    EXPECT_FLOAT_EQ(car->CurrentLoad(), 0) << "unloaded before b";
    EXPECT_EQ(car->CurrentAircraftValue(), &b);
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 0) << "its place was given up for the trip";
}

// Every trip is counted as two straight legs, first along x and then to the target, so two trips
// make four legs. The expected sums are built here by hand from the same positions.
TEST_F(RefillTest, TheFullServiceEstimateAddsLoadingTheFourLegsAndTheServiceAtTheAircraft) {
    Aircraft& a = NewAircraft(10);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    auto car = Vehicle<EngineInspectionCar>("inspection_car_1");
    const engine::Vector3 p = truck->ParkingPosition();
    const engine::Vector3 b = RefillBuilding::kPosition;
    const engine::Vector3 h = truck->GetRampHookPoint(&airport.ramp);
    const float speed = truck->Speed();
    auto leg = [](engine::Vector3 from, engine::Vector3 to, float s) { return Pathfinding::TimeToGoTo(from, to, s); };
    // The truck drives from parking to the building and then to the hook point. Loading 10 units
    // at 4 a second takes 2.5 seconds, which rounds to 2.
    const int64_t truckExpected = 2 /* 10 at 4 a second, halves to even */ + leg(p, {b.x, p.y, p.z}, speed) +
                                  leg({b.x, p.y, p.z}, b, speed) + leg(b, {h.x, b.y, b.z}, speed) + leg({h.x, b.y, b.z}, h, speed) +
                                  truck->TimeForRefillAtAircraft(10);
    EXPECT_EQ(truck->TimeForTheoreticalFullProcess(&a), truckExpected);
    // With 6 on board, 4 units are left to load, which takes 1 second instead of 2. The drive and
    // the service at the aircraft stay the same.
    truck->SetCurrentLoad(6);
    EXPECT_EQ(truck->TimeForTheoreticalFullProcess(&a), truckExpected - 2 + 1) << "only what is not on board is loaded";

    const int32_t need = car->AircraftCapacity(&a);
    const engine::Vector3 ih = car->GetRampHookPoint(&airport.ramp);
    const float carSpeed = car->Speed();
    // The car's route runs from parking to the hook point and then to the building, and the
    // building's flow is counted for unloading the whole need rather than for loading.
    const int64_t carExpected = ServiceFlow::FromUpgrade(&flow).GetTimeFromVolume(static_cast<float>(need)) +
                                leg(p, {ih.x, p.y, p.z}, carSpeed) + leg({ih.x, p.y, p.z}, ih, carSpeed) + leg(ih, {b.x, ih.y, ih.z}, carSpeed) +
                                leg({b.x, ih.y, ih.z}, b, carSpeed) + car->TimeForRefillAtAircraft(static_cast<float>(need));
    EXPECT_EQ(car->TimeForTheoreticalFullProcess(&a), carExpected);
    EXPECT_EQ(ih, (engine::Vector3{110, 0, 100})) << "the ramp's inspection hook point";
    EXPECT_EQ(h, (engine::Vector3{90, 0, 100})) << "the ramp's catering hook point";
}

TEST_F(RefillTest, WhatEachKindSupplies) {
    Aircraft& a = NewAircraft(10, AircraftStatus::Disembarking);
    a.fuel = 40;
    auto catering = Vehicle<EngineCateringTruck>("catering_truck_1");
    auto fuel = Vehicle<EngineFuelTruck>("fuel_truck_1");
    auto inspection = Vehicle<EngineInspectionCar>("inspection_car_1");
    EXPECT_EQ(catering->ReservationReason(), ReservationReason::CateringTruck);
    EXPECT_EQ(fuel->ReservationReason(), ReservationReason::FuelTruck);
    EXPECT_EQ(inspection->ReservationReason(), ReservationReason::InspectionCar);
    EXPECT_EQ(catering->GetVehicleServiceType(), "catering");
    EXPECT_EQ(fuel->GetVehicleServiceType(), "fuel");
    EXPECT_EQ(inspection->GetVehicleServiceType(), "inspection");
    EXPECT_EQ(catering->ServiceRevenuesId(), FinancialOperationId::CateringServiceRevenues);
    EXPECT_EQ(fuel->ServiceRevenuesId(), FinancialOperationId::FuelServiceRevenues);
    EXPECT_EQ(inspection->ServiceRevenuesId(), FinancialOperationId::InspectionServiceRevenues);
    EXPECT_EQ(catering->DeliveryHistoryRecordId(), HistoryRecordId::CateringDelivered);
    EXPECT_EQ(fuel->DeliveryHistoryRecordId(), HistoryRecordId::FuelDelivered);
    EXPECT_EQ(inspection->DeliveryHistoryRecordId(), HistoryRecordId::InspectionDone);
    EXPECT_EQ(catering->ServiceRevenuesIcon(), "SP_Icon_Catering_Unit");
    EXPECT_EQ(fuel->ServiceRevenuesLocalizationKey(), "Logs/FinancialOperations/FuelServicePayment");
    EXPECT_EQ(inspection->ServiceRevenuesLocalizationKey(), "TODO loca ServiceRevenuesLocalizationKey");
    for (const engine::Quaternion rotation : {catering->RotationAtRamp(), fuel->RotationAtRamp(), inspection->RotationAtRamp()})
        EXPECT_EQ(rotation, engine::Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(catering->RotationAtServiceBuilding(), building.rotation);
    EXPECT_EQ(inspection->RotationAtServiceBuilding(), building.rotation);
    // Changed after the trucks were made, so this also shows that the rotation is read from the
    // building when asked and not kept from before.
    building.rotation = engine::Quaternion::Euler(0, -30, 0);  // 330 once normalized
    EXPECT_EQ(fuel->RotationAtServiceBuilding(), engine::Quaternion::Euler(0, 240, 0)) << "330 less 90";
    EXPECT_EQ(fuel->GetHookPoint(&airport.ramp, &a), airport.ramp.FuelHookPoint());

    // Enqueuing alone makes a the current aircraft of all three without starting them, which the
    // messages, the flow volume and the earned money below depend on.
    fuel->EnqueueAircraft(0, &a);
    catering->EnqueueAircraft(0, &a);
    inspection->EnqueueAircraft(0, &a);
    const std::string name = airport.airside.contract->GetAircraftModel()->Name();
    EXPECT_EQ(catering->DeliveryHistoryRecordMessage(), "The flight " + name + " has been catered.");
    EXPECT_EQ(fuel->DeliveryHistoryRecordMessage(), "The flight " + name + " has been fueled.");
    EXPECT_EQ(inspection->DeliveryHistoryRecordMessage(), "The flight " + name + " has been inspected.");
    EXPECT_EQ(fuel->BuildingFlow().Volume(), 40.0f);
    // Money, rounded down: catering 0.55 × 10 × 3; fuel 0.5 × 40 × the price per unit × 1.5; inspection 0.55 × 150.
    a.CateringPercentage().SetValue(0.55f);
    a.RefuelPercentage().SetValue(0.5f);
    a.InspectionPercentage().SetValue(0.55f);
    // 0.55 × 10 × 3 = 16.5, which is rounded down to 16. The inspection works the same way: 0.55 ×
    // 150 = 82.5 gives 82.
    EXPECT_EQ(catering->EarnedMoney(), 16);
    // Worked out in float from the service's own price per unit, so the check still holds when
    // that price changes; 1.5 is the refuel price factor set in the fixture.
    EXPECT_EQ(fuel->EarnedMoney(), static_cast<int32_t>(std::floor(0.5f * 40 * static_cast<float>(FuelService::FuelPricePerDrop()) * 1.5f)));
    ASSERT_NE(a.AircraftType(), nullptr);
    EXPECT_EQ(inspection->EarnedMoney(), static_cast<int32_t>(std::floor(0.55f * static_cast<float>(a.AircraftType()->InspectionPrice()))));
    // The values 77 and 78 are arbitrary but different, so they show which time of the aircraft
    // each setter writes.
    fuel->SetAircraftProcessStartTime(77);
    EXPECT_EQ(a.RefuelStartTime(), 77);
    catering->SetVehicleProcessRealStartTime(78);
    EXPECT_EQ(a.CateringProcessStartTime(), 78);
    EXPECT_EQ(catering->EngineAircraft(), &a) << "EngineAircraft follows CurrentAircraft";
}

// A share of a zero need cannot be computed by division, so both ways to reach such an aircraft
// are tried: already loaded at the ramp, and starting from parking.
TEST_F(RefillTest, ANeedOfZeroIsServedAtOnceWithoutDividingByIt) {
    Aircraft& a = NewAircraft(0, AircraftStatus::Disembarking);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    truck->SetCurrentLoad(5);
    truck->EnqueueAircraft(GameEngine::GetTime(), &a);
    // Does by hand what a normal start would do, but skips the building, so the truck arrives at
    // the ramp with 5 units for an aircraft that needs none.
    truck->SetServingAircraft(true);
    truck->StartGoToRampProcess();
    ASSERT_GE(RunTo(*truck, VS::GoingToServiceBuilding), 0) << "the load goes back before home";
    EXPECT_EQ(a.CateringPercentage().Value(), 1.0f);
    // The aircraft counts as fully served, yet nothing left the truck and nothing is paid, as the
    // share is applied to a need of zero.
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 5);
    EXPECT_EQ(money.Dollars(), 0);

    // Asked from its parking spot: done at the building, home without failing the aircraft.
    Aircraft& b = NewAircraft(0, AircraftStatus::Disembarking);
    auto other = Vehicle<EngineCateringTruck>("catering_truck_1");
    // The first truck was stopped on its way to the building and may still be listed there;
    // clearing the list gives the second one the place.
    building.points[0]->Vehicles().Clear();
    Ask(*other, b);
    ASSERT_GE(RunTo(*other, VS::BackToParkingPosition), 0);
    EXPECT_EQ(b.CateringPercentage().Value(), 1.0f);
    EXPECT_TRUE(b.Failures().empty());
    EXPECT_FALSE(other->ServingAircraft().Value());
    EXPECT_EQ(building.points[0]->Vehicles().Count(), 0);
}

// The catering need is zero, so what gets loaded can only come from the fuel need.
TEST_F(RefillTest, AFuelTruckFillsUpAndRefuelsAnyAircraftAtTheRampsFuelHookPoint) {
    Aircraft& a = NewAircraft(0, AircraftStatus::Disembarking);
    a.fuel = 12;
    auto truck = Vehicle<EngineFuelTruck>("fuel_truck_1");
    // Taken from the truck instead of assuming 12, and then used for the load on arrival as well
    // as for what the building has lost.
    const int32_t need = truck->AircraftCapacity(&a);
    ASSERT_GT(need, 0);
    Ask(*truck, a);
    ASSERT_GE(RunTo(*truck, VS::ActionAtRamp), 0);
    // The hook point belongs to the ramp alone, so no hook has to be set on the aircraft.
    EXPECT_EQ(truck->Position(), airport.ramp.FuelHookPoint());
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), static_cast<float>(need));
    ASSERT_GE(RunTo(*truck, VS::BackToParkingPosition), 0);
    EXPECT_TRUE(a.Refueled());
    EXPECT_EQ(a.RefuelEndTime(), GameEngine::GetTime());
    EXPECT_FLOAT_EQ(building.stock, 1000.0f - static_cast<float>(need));
}

}  // namespace
}  // namespace airport
