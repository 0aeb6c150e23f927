/*
 * Tests what service vehicles share, whatever their kind: choosing and queuing for a place at the
 * service building, the same choice made offline with occupation times, loading, earnings and
 * availability, and then the conversion between volume, rate and time in ServiceFlow. Most vehicle
 * tests put action points into a Building, get a ready vehicle from the fixture, and drive it
 * frame by frame or call the offline methods directly. LightSimulation holds static state, so a
 * test that turns the replay flag on has to turn it off again.
 */
#include "game/simulation/vehicles/EngineServiceVehicle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/FlowUpgradeInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"
#include "game/simulation/vehicles/ServiceFlow.h"

namespace airport {
namespace {

using testing::TruckAirport;

// A service vehicle whose kind-specific steps only record what they are asked; its frame drives
// to the building and back, as the kinds' frames do.
class TestServiceVehicle : public EngineServiceVehicle<CateringTruckInfo> {
public:
    TestServiceVehicle() : EngineServiceVehicle(airport::ReservationReason::CateringTruck) {}
    using EngineServiceVehicle::RefillVehicle;

    airport::EngineVehicleLevel* EngineVehicleLevel() const override { return nullptr; }
    int32_t GetVehicleLevel() const override { return 1; }
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft*) override { return fullProcess; }
    void StartProcess() override { DefineAndSetServiceBuildingAsDestination(); }
    // The status is read again for the second check, so a vehicle whose first step changes it to
    // the way back already moves towards the depot in the same frame.
    void InGameSimulation() override {
        if (Status().Value() == VehicleStatus::GoingToServiceBuilding) GoToServiceBuilding();
        if (Status().Value() == VehicleStatus::BackToParkingPosition) GoToVehicleDepot();
    }
    void CheckIfNeedsToBeUsed() override {}
    engine::Vector3 GetRampHookPoint(IEngineRamp*) const override { return {}; }
    engine::Vector3 GetHookPoint(IEngineRamp*, IEngineAircraft*) const override { return {}; }
    void ActionAtRamp() override {}
    void LightSimulate(int64_t, int64_t, int64_t, IEngineAircraft*, float) override {}
    std::string GetVehicleServiceType() const override { return "catering"; }
    // Recording the time without doing any work keeps the vehicle at its action point until the
    // test sends it away.
    void StartActionAtServiceBuilding(int64_t time) override { actionsAtBuilding.push_back(time); }
    engine::Quaternion RotationAtServiceBuilding() const override { return engine::Quaternion::identity(); }
    engine::Quaternion RotationAtRamp() const override { return engine::Quaternion::identity(); }
    void UpdateBuildingInSave() override {}
    void UpdateFlowMaxVolume(IEngineAircraft* aircraft) override { flowVolumeFor.push_back(aircraft); }
    // Gives what the stock can cover, so asking for 30 with 10 left returns 10 and empties it.
    // This override would hide the base class's two-argument RefillVehicle, which the using
    // declaration above makes callable again.
    float RefillVehicle(float increaseValue) override {
        const float taken = std::min(increaseValue, stock);
        stock -= taken;
        return taken;
    }
    int32_t AircraftCapacity(IEngineAircraft*) const override { return 10; }
    float AircraftPercentage() const override { return percentage; }
    void SetAircraftPercentage(float value) override { percentage = value; }
    void IncreaseAircraftPercentage(float value) override { percentage += value; }
    void SetAircraftProcessStartTime(int64_t time) override { processStart = time; }
    void SetAircraftProcessEndTime(int64_t) override {}
    // Reads the catering field of the row, to match the catering reason given to the constructor
    // and the catering truck information used by the fixture.
    int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const override { return row.CateringProcessStartTime(); }
    void SetVehicleProcessRealStartTime(int64_t) override {}
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::CateringServiceRevenues; }
    std::string ServiceRevenuesIcon() const override { return "SP_Icon_Catering_Unit"; }
    std::string ServiceRevenuesLocalizationKey() const override { return "Logs/FinancialOperations/CateringServicePayment"; }
    int32_t EarnedMoney() const override { return earned; }
    std::string DeliveryHistoryRecordMessage() const override { return "delivered"; }
    HistoryRecordId DeliveryHistoryRecordId() const override { return HistoryRecordId::CateringDelivered; }

    int64_t fullProcess = 100;
    std::vector<int64_t> actionsAtBuilding;
    std::vector<IEngineAircraft*> flowVolumeFor;
    float stock = 1000.0f;
    float percentage = 0.0f;
    int64_t processStart = 0;
    int32_t earned = 0;
};

// A service building reduced to its action points. It sits at the origin and lists no vehicles, so
// vehicles are tied to it just through AssociatedServiceEquipment and the points they occupy.
struct Building : IEngineServiceEquipment {
    std::vector<IEngineVehicle*> GetEngineVehicles() const override { return {}; }
    const std::vector<std::unique_ptr<EngineVehicleActionPoint>>& ActionPoints() const override { return points; }
    bool VehiclesNeedToGoThroughWaitingPoint() const override { return throughWaitingPoint; }
    engine::Vector3 Position() const override { return {}; }
    engine::Quaternion Rotation() const override { return engine::Quaternion::identity(); }

    // The reference stays valid when further points are added, because the vector holds pointers
    // and growing it does not move the points themselves. It ends when points is cleared.
    EngineVehicleActionPoint& Add(engine::Vector3 position, std::vector<engine::Vector3> waiting = {}) {
        points.push_back(std::make_unique<EngineVehicleActionPoint>(position));
        points.back()->AddWaitingPoints(waiting);
        return *points.back();
    }

    std::vector<std::unique_ptr<EngineVehicleActionPoint>> points;
    bool throughWaitingPoint = false;
};

// The order of the members matters: info is looked up in the airport's pack, so the airport has to
// be built first. Vehicles are local to the tests and are therefore destroyed before the building
// they point to.
struct ServiceVehicleTest : ::testing::Test {
    TruckAirport airport;
    Building building;
    CateringTruckInfo* info = dynamic_cast<CateringTruckInfo*>(airport.airside.pack.pack->Find("catering_truck_1"));

    // Returns a vehicle that is ready for service, with its information, its full number of agents
    // and a building, since it is not operational without agents or building. Tests of offline
    // availability pass a creation time, because a vehicle cannot serve requests made up to that
    // moment.
    std::unique_ptr<TestServiceVehicle> Vehicle(int64_t creationTime = 0) {
        auto vehicle = std::make_unique<TestServiceVehicle>();
        vehicle->Init(airport.parking->transform(), creationTime);
        vehicle->UpdateVehicleInfo(info);
        vehicle->AssignAgents(vehicle->RequiredAgentsCount());
        vehicle->AssociatedServiceEquipment().SetValue(&building);
        return vehicle;
    }
    // Frames until the vehicle stops driving to the building.
    static int Drive(TestServiceVehicle& vehicle) { return TruckAirport::DriveUntilStops(vehicle, VehicleStatus::GoingToServiceBuilding); }
};

// A point without waiting points has room for one vehicle. The second one gets false and no action
// point, but it is not forgotten: the place freed by the first is offered to it.
TEST_F(ServiceVehicleTest, OneActionPointWithoutWaitingPointsServesOneVehicleAtATime) {
    ASSERT_NE(info, nullptr);
    const engine::Vector3 action{20, 0, 10};
    EngineVehicleActionPoint& point = building.Add(action);
    auto first = Vehicle();
    auto second = Vehicle();

    EXPECT_TRUE(first->DefineAndSetServiceBuildingAsDestination());
    EXPECT_EQ(first->Destination(), action);
    EXPECT_TRUE(first->ServingAircraft().Value());
    ASSERT_GE(Drive(*first), 0);
    EXPECT_EQ(first->Status().Value(), VehicleStatus::ActionAtServiceBuilding);
    EXPECT_EQ(first->actionsAtBuilding.size(), 1u);

    // The second finds the point full and waits where it is.
    EXPECT_FALSE(second->DefineAndSetServiceBuildingAsDestination());
    EXPECT_EQ(second->Status().Value(), VehicleStatus::Waiting);
    EXPECT_EQ(second->ServiceBuildingVehicleActionPoint(), nullptr);
    EXPECT_EQ(point.Vehicles().Count(), 1);

    // Leaving frees the place and wakes the waiting vehicle within this call. The second one
    // changes to driving without the test asking it again.
    first->GoBackToVehicleDepot();
    EXPECT_EQ(first->Status().Value(), VehicleStatus::BackToParkingPosition);
    EXPECT_EQ(second->Status().Value(), VehicleStatus::GoingToServiceBuilding);
    ASSERT_GE(Drive(*second), 0);
    EXPECT_EQ(second->Status().Value(), VehicleStatus::ActionAtServiceBuilding);
    EXPECT_EQ(second->actionsAtBuilding.size(), 1u);
}

// With the building's flag set, even the first vehicle of an empty queue is sent to waiting point
// 0 and not straight to the free action point. The recorded statuses prove the stop, which the
// final position alone would not show.
TEST_F(ServiceVehicleTest, TheFirstVehicleGoesThroughWaitingPointZeroWhenTheBuildingAsks) {
    building.throughWaitingPoint = true;
    const engine::Vector3 action{20, 0, 10};
    const engine::Vector3 waiting{20, 0, 30};
    building.Add(action, {waiting});
    auto vehicle = Vehicle();

    ASSERT_TRUE(vehicle->DefineAndSetServiceBuildingAsDestination());
    EXPECT_EQ(vehicle->Destination(), waiting);
    std::vector<VehicleStatus> statuses;
    // The vehicle is already driving at this point, so the first status in the list is the current
    // value handed over on subscribing. The lambda refers to the local vector, and the
    // subscription has to end before that vector does.
    auto subscription = vehicle->Status().Subscribe([&](const VehicleStatus& status) { statuses.push_back(status); });
    // On the waiting point and first in line: on at once to the action point.
    ASSERT_GE(Drive(*vehicle), 0);
    EXPECT_EQ(statuses, (std::vector<VehicleStatus>{VehicleStatus::GoingToServiceBuilding, VehicleStatus::Waiting,
                                                    VehicleStatus::GoingToServiceBuilding, VehicleStatus::ActionAtServiceBuilding}));
    EXPECT_EQ(vehicle->Position(), action);
    EXPECT_EQ(vehicle->actionsAtBuilding.size(), 1u);
    subscription.Dispose();
}

// One action point with two waiting points holds three vehicles, so a, b and c get a place and d
// is refused. When a leaves, b takes the action point, while c keeps its waiting point although
// the one ahead of it is now empty.
TEST_F(ServiceVehicleTest, QueuedVehiclesStopBehindTheLastOneAndMoveUpOnlyWhenFirst) {
    const engine::Vector3 action{20, 0, 10};
    const std::vector<engine::Vector3> waiting{{20, 0, 30}, {20, 0, 50}};
    EngineVehicleActionPoint& point = building.Add(action, waiting);
    auto a = Vehicle();
    auto b = Vehicle();
    auto c = Vehicle();
    auto d = Vehicle();

    ASSERT_TRUE(a->DefineAndSetServiceBuildingAsDestination());
    ASSERT_TRUE(b->DefineAndSetServiceBuildingAsDestination());
    ASSERT_TRUE(c->DefineAndSetServiceBuildingAsDestination());
    EXPECT_EQ(a->Destination(), action);
    EXPECT_EQ(b->Destination(), waiting[0]);
    EXPECT_EQ(c->Destination(), waiting[1]);
    EXPECT_TRUE(point.IsFull());
    EXPECT_FALSE(d->DefineAndSetServiceBuildingAsDestination());

    for (auto* vehicle : {a.get(), b.get(), c.get()}) ASSERT_GE(Drive(*vehicle), 0);
    EXPECT_EQ(a->Status().Value(), VehicleStatus::ActionAtServiceBuilding);
    EXPECT_EQ(b->Status().Value(), VehicleStatus::Waiting);
    EXPECT_EQ(c->Status().Value(), VehicleStatus::Waiting);

    // a leaves: b is first and drives up, c stays on its waiting point, d takes the freed place.
    a->GoBackToVehicleDepot();
    EXPECT_EQ(b->Status().Value(), VehicleStatus::GoingToServiceBuilding);
    EXPECT_EQ(b->Destination(), action);
    EXPECT_EQ(c->Status().Value(), VehicleStatus::Waiting);
    EXPECT_EQ(d->Status().Value(), VehicleStatus::GoingToServiceBuilding);
    EXPECT_EQ(d->Destination(), waiting[1]);

    // The same rule once more: c is now first and drives from the last waiting point directly to
    // the action point.
    b->GoBackToVehicleDepot();
    EXPECT_EQ(c->Status().Value(), VehicleStatus::GoingToServiceBuilding);
    EXPECT_EQ(c->Destination(), action);
    EXPECT_EQ(d->Status().Value(), VehicleStatus::GoingToServiceBuilding);
}

// Choosing a point also registers the vehicle there, which is what makes the next choice differ.
// The counts are 0 and 0, so a goes left; then 1 and 0, so b goes right; then 1 and 1, so c goes
// left again.
TEST_F(ServiceVehicleTest, TheLeastBusyActionPointIsChosenKeepingTheBuildingsOrderOnTies) {
    EngineVehicleActionPoint& left = building.Add({0, 0, 10}, {{0, 0, 30}});
    EngineVehicleActionPoint& right = building.Add({40, 0, 10}, {{40, 0, 30}});
    auto a = Vehicle();
    auto b = Vehicle();
    auto c = Vehicle();
    a->DefineServiceBuildingActionPoint();
    b->DefineServiceBuildingActionPoint();
    c->DefineServiceBuildingActionPoint();
    EXPECT_EQ(a->ServiceBuildingVehicleActionPoint(), &left);
    EXPECT_EQ(b->ServiceBuildingVehicleActionPoint(), &right);
    EXPECT_EQ(c->ServiceBuildingVehicleActionPoint(), &left);
    EXPECT_EQ(left.Vehicles().Count(), 2);
    EXPECT_EQ(right.Vehicles().Count(), 1);
}

// Offline, a place is free when its occupation ends no later than the request. The action points
// are tried first, then the waiting points, and failing both, the waiting point that frees
// earliest. A busy action point is not itself waited for: in the third case both end at 2000, yet
// the answer is a waiting point at 2500.
TEST_F(ServiceVehicleTest, OfflinePlacesAreBookedActionPointFirstThenWaitingPointThenEarliestFree) {
    constexpr int64_t kRequest = 1000;
    struct Case {
        const char* name;
        std::vector<int64_t> actionUntil;                 // per action point
        std::vector<std::vector<int64_t>> waitingUntil;   // per action point, per waiting point
        bool found;
        int64_t time;
        int actionIndex;   // -1: none
        int waitingIndex;  // flat index over all waiting points; -1: none
    };
    // In the second case the waiting point with flat index 3 is free since 900, so the time is the
    // request's own 1000. In the third, indexes 1 and 2 both end at 2500 and the first one wins.
    // In the last, nothing is found although the action point frees at 2000, and the time is then
    // 0.
    const std::vector<Case> cases = {
        {"free action point", {2000, 500}, {{0}, {0}}, true, kRequest, 1, -1},
        {"free waiting point", {2000, 2000}, {{3000, 3000}, {3000, 900}}, true, kRequest, 1, 3},
        {"earliest waiting point", {2000, 2000}, {{3000, 2500}, {2500, 4000}}, true, 2500, 0, 1},
        {"no waiting point at all", {2000}, {{}}, false, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's vehicle went out of scope with its iteration, so no vehicle still
        // refers to the points dropped here.
        building.points.clear();
        std::vector<EnginePoint*> flat;
        for (size_t i = 0; i < c.actionUntil.size(); ++i) {
            // The waiting points share one position because just their number and occupation
            // matter here. They are added in one go, before their addresses are stored in flat, so
            // those addresses hold for the rest of the case.
            EngineVehicleActionPoint& point = building.Add({float(i) * 10, 0, 0}, std::vector<engine::Vector3>(c.waitingUntil[i].size()));
            point.SetOccupiedUntil(c.actionUntil[i]);
            for (size_t w = 0; w < c.waitingUntil[i].size(); ++w) {
                point.WaitingPoints()[w].SetOccupiedUntil(c.waitingUntil[i][w]);
                flat.push_back(&point.WaitingPoints()[w]);
            }
        }
        auto vehicle = Vehicle();
        const auto [found, time] = vehicle->DefineServiceBuildingActionPointInSimulation(kRequest);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(vehicle->ServiceBuildingVehicleActionPoint(), c.actionIndex < 0 ? nullptr : building.points[size_t(c.actionIndex)].get());
        EXPECT_EQ(vehicle->WaitingPoint(), c.waitingIndex < 0 ? nullptr : flat[size_t(c.waitingIndex)]);
    }
}

// The first argument is the current time and the second the request. The waiting point frees at
// 4000: at 3000 that lies ahead, so the answer is a pair of zeros, while at 4500 the drive starts
// at 4000 and arrives after its duration. The action point, occupied until 5000, is passed over.
TEST_F(ServiceVehicleTest, GoingBackOfflineWaitsForAPlaceThatFreesBeforeNow) {
    EngineVehicleActionPoint& point = building.Add({20, 0, 0}, {{20, 0, 20}});
    point.SetOccupiedUntil(5000);
    point.WaitingPoints()[0].SetOccupiedUntil(4000);
    auto vehicle = Vehicle();

    EXPECT_EQ(vehicle->SimulateGoBackToServiceBuilding(3000, 1000), (std::pair<int64_t, int64_t>{0, 0}));
    const auto [duration, arrival] = vehicle->SimulateGoBackToServiceBuilding(4500, 1000);
    EXPECT_GT(duration, 0);
    EXPECT_EQ(arrival, 4000 + duration);
    EXPECT_EQ(vehicle->Destination(), point.WaitingPoints()[0].Position());
}

// Gathers the limits of refilling. A refill takes at least one second, its end is cut to the abort
// time, and a request is accepted just when it comes strictly after the vehicle's creation and
// strictly before the abort time.
TEST_F(ServiceVehicleTest, TimesAbortAndOfflineAvailability) {
    auto vehicle = Vehicle(/*creationTime=*/500);
    EXPECT_EQ(vehicle->TimeForRefillAtAircraft(0.0001f), 1);
    EXPECT_EQ(vehicle->TimeForRefillAtAircraft(info->FlowSpeed() * 2.5f), 2);  // halves to even

    IEngineAircraft* aircraft = airport.aircraft.get();
    const int64_t abort = airport.airside.flight->TheoreticalTaxiwayOutStartTime() - info->AbortRefillXSecondsBeforeTaxiwayOut();
    // The end is the earlier of the asked time and the abort time, so 100 seconds too late is cut
    // back and 100 seconds early is kept. Without an aircraft there is no abort time and the value
    // passes unchanged.
    EXPECT_EQ(vehicle->EndTime(aircraft, abort + 100), abort);
    EXPECT_EQ(vehicle->EndTime(aircraft, abort - 100), abort - 100);
    EXPECT_EQ(vehicle->EndTime(nullptr, 42), 42);

    const int64_t latest = abort + info->AbortRefillXSecondsBeforeTaxiwayOut();
    EXPECT_TRUE(vehicle->VehicleIsAvailableForSimulation(aircraft, 600, latest));
    EXPECT_FALSE(vehicle->VehicleIsAvailableForSimulation(aircraft, 500, latest)) << "created at the request time";
    // The abort time works out at exactly 600, equal to the request, and that is already too late.
    EXPECT_FALSE(vehicle->VehicleIsAvailableForSimulation(aircraft, 600, 600 + info->AbortRefillXSecondsBeforeTaxiwayOut()));
    // The first start answers with the availability, pushed past a booked slot.
    EXPECT_EQ(vehicle->SimulationFirstStart(aircraft, 600, latest), std::optional<int64_t>(600));
    EXPECT_EQ(vehicle->SimulationFirstStart(aircraft, 500, latest), std::nullopt);
    // The slot starts at 550 and lasts 200, so it covers 600 and pushes the start to 750. If the
    // abort time is also 750, the pushed start no longer fits and there is no answer.
    vehicle->AddReservation(550, 200, "F1", ReservationReason::CateringTruck);
    EXPECT_EQ(vehicle->SimulationFirstStart(aircraft, 600, latest), std::optional<int64_t>(750));
    EXPECT_EQ(vehicle->SimulationFirstStart(aircraft, 600, 750 + info->AbortRefillXSecondsBeforeTaxiwayOut()), std::nullopt);
    IEngineVehicle& asVehicle = *vehicle;
    EXPECT_EQ(asVehicle.AsServiceVehicle(), static_cast<IEngineServiceVehicle*>(&*vehicle));
    // Taking away one agent is enough: both methods then refuse the request they accepted above.
    vehicle->AssignAgents(-1);
    EXPECT_EQ(vehicle->SimulationFirstStart(aircraft, 600, latest), std::nullopt);
    EXPECT_FALSE(vehicle->VehicleIsAvailableForSimulation(aircraft, 600, latest)) << "without its agents";
}

// Either lack alone stops the vehicle, and restoring the building brings it back without another
// call. A negative number passed to AssignAgents takes agents away.
TEST_F(ServiceVehicleTest, OperationalNeedsAgentsAndABuilding) {
    auto vehicle = Vehicle();
    EXPECT_TRUE(vehicle->IsOperational().Value());
    vehicle->UnassignServiceEquipment();
    EXPECT_FALSE(vehicle->IsOperational().Value());
    vehicle->AssociatedServiceEquipment().SetValue(&building);
    EXPECT_TRUE(vehicle->IsOperational().Value());
    vehicle->AssignAgents(-vehicle->RequiredAgentsCount());
    EXPECT_FALSE(vehicle->IsOperational().Value());
}

// Enqueuing into an empty queue makes the aircraft current at once, which sets the flow volume for
// it. Dequeuing announces the aircraft that leaves; the second call has none to announce, so the
// list keeps its single entry.
TEST_F(ServiceVehicleTest, QueueEndsAreAnnouncedAndTheFlowFollowsTheCurrentAircraft) {
    auto vehicle = Vehicle();
    std::vector<IEngineAircraft*> ended;
    auto subscription = vehicle->OnEndServiceAction().Subscribe([&](IEngineAircraft* a) { ended.push_back(a); });
    IEngineAircraft* aircraft = airport.aircraft.get();

    vehicle->EnqueueAircraft(0, aircraft);
    EXPECT_EQ(vehicle->flowVolumeFor, (std::vector<IEngineAircraft*>{aircraft}));
    vehicle->DequeueAircraft();
    EXPECT_EQ(ended, (std::vector<IEngineAircraft*>{aircraft}));
    vehicle->DequeueAircraft();  // empty: reported by the vehicle, nothing announced
    EXPECT_EQ(ended.size(), 1u);
    subscription.Dispose();
}

// The second argument is the vehicle's capacity. The first call loads 30 and the second has room
// for 20, so 50 are loaded and the stock falls from 1000 to 950. A stock of 940 would mean that
// the excess was taken from the building and lost.
TEST_F(ServiceVehicleTest, LoadIsCutToTheRoomLeftAndResetClearsTheService) {
    building.Add({20, 0, 0});
    auto vehicle = Vehicle();
    vehicle->RefillVehicle(30.0f, 50.0f);
    vehicle->RefillVehicle(30.0f, 50.0f);
    EXPECT_FLOAT_EQ(vehicle->CurrentLoad(), 50.0f);
    EXPECT_FLOAT_EQ(vehicle->stock, 950.0f);

    bool disposed = false;
    vehicle->SetEnqueueDisposable(rx::Disposable::Create([&] { disposed = true; }));
    vehicle->DefineAndSetServiceBuildingAsDestination();
    vehicle->SetVehicleRefillEnd(77);
    // The reset gives up the action point, ends the enqueue subscription and sets the destination
    // to the vehicle's own position, so that no drive is left over.
    vehicle->Reset();
    EXPECT_TRUE(disposed);
    EXPECT_FLOAT_EQ(vehicle->CurrentLoad(), 0.0f);
    EXPECT_EQ(vehicle->ServiceBuildingVehicleActionPoint(), nullptr);
    EXPECT_EQ(vehicle->VehicleRefillEnd(), 0);
    EXPECT_EQ(vehicle->Destination(), vehicle->Position());
    EXPECT_EQ(vehicle->Status().Value(), VehicleStatus::Available);
}

// The first payment adds 250 to the starting 100. The second, made during a replay, raises the
// balance to 600 and is also entered in the replay's result, whose income is 250 because the first
// payment came before it.
TEST_F(ServiceVehicleTest, EarningsGoToTheDollarBalanceAndOfflineToTheReplaysIncome) {
    testing::Money money(100);
    auto vehicle = Vehicle();
    vehicle->earned = 250;
    vehicle->EarnMoney(GameEngine::GetTime());
    EXPECT_EQ(money.Dollars(), 350);

    // The result has to be in place before the flag goes up, as the payment below is written into
    // it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    vehicle->EarnMoney(GameEngine::GetTime());
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(money.Dollars(), 600);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->Income, 250);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->NewFinancialOperations.size(), 1u);
}

// Without a current aircraft there is no state to find. The matching row is put second, so a
// lookup that just took the first one would fail.
TEST_F(ServiceVehicleTest, TheSavedStateOfTheCurrentFlightIsFoundByFlightId) {
    auto vehicle = Vehicle();
    EXPECT_EQ(vehicle->CurrentSaveFlightState(), nullptr);
    CurrentFlightStateRow other;
    other._flightId = "other";
    CurrentFlightStateRow mine;
    mine._flightId = airport.airside.flight->FlightId();
    mine._cateringProcessStartTime = 1234;
    LightSimulation::CurrentFlightRows() = {other, mine};
    vehicle->EnqueueAircraft(0, airport.aircraft.get());
    ASSERT_NE(vehicle->CurrentSaveFlightState(), nullptr);
    EXPECT_EQ(vehicle->GetSimulationRefillProcessStartTime(*vehicle->CurrentSaveFlightState()), 1234);
}

// Time is volume divided by flow for a rate, and the base value itself for a fixed time. Halves
// round to the even second: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, and a fixed 30.5 gives 30.
// In the last case the quotient is too large for a float, so the result is 0.
TEST(ServiceFlow, TimeFromVolumeByFlowType) {
    struct Case {
        FlowType type;
        float baseFlow;
        float volume;
        int64_t seconds;
    };
    const std::vector<Case> cases = {
        {FlowType::UnitPerSeconds, 2.0f, 5.0f, 2},     // 2.5 -> 2
        {FlowType::UnitPerSeconds, 2.0f, 7.0f, 4},     // 3.5 -> 4
        {FlowType::FixedTimeInSeconds, 30.5f, 999.0f, 30},
        {FlowType::UnitPerSeconds, 1e-30f, 1e30f, 0},  // not a time: none, reported
    };
    for (const Case& c : cases) {
        auto info = testing::MakeInfo<FlowUpgradeInfo>("flow", {FlowUpgradeLevel(c.baseFlow)});
        info->SetFlowType(c.type);
        EngineServiceFlow upgrade(info.get(), testing::Times({0}), "building");
        const ServiceFlow flow = ServiceFlow::FromUpgrade(&upgrade);
        EXPECT_EQ(flow.GetTimeFromVolume(c.volume), c.seconds) << c.volume;
    }
    // A flow built without an upgrade gives no time instead of dividing by a missing rate.
    EXPECT_EQ(ServiceFlow().GetTimeFromVolume(10.0f), 0);
}

// A level counts from the very second of its purchase, so 999 still has the first and 1000 the
// second. For a flow per second the base value is the rate; for a fixed time the rate is volume
// divided by time, so 45 in 90 seconds gives 0.5.
TEST(ServiceFlow, RatesAndBaseValuesFollowTheLevelInForceAtTheTime) {
    auto perUnit = testing::MakeInfo<FlowUpgradeInfo>("per_unit", {FlowUpgradeLevel(2.0f), FlowUpgradeLevel(4.0f)});
    perUnit->SetFlowType(FlowType::UnitPerSeconds);
    EngineServiceFlow perUnitUpgrade(perUnit.get(), testing::Times({0, 1000}), "building");
    ServiceFlow flow(&perUnitUpgrade);
    EXPECT_FLOAT_EQ(flow.GetBaseValue(999), 2.0f);  // the second level is bought at 1000
    EXPECT_FLOAT_EQ(flow.GetBaseValue(1000), 4.0f);
    EXPECT_FLOAT_EQ(flow.GetFlowRateFromVolume(999, 50.0f), 2.0f);  // a rate whatever the volume
    // Setting a volume must not change the rate of a flow per second, in contrast to the
    // fixed-time flow below.
    flow.SetVolume(123.0f);
    EXPECT_FLOAT_EQ(flow.GetFlowRate(1000), 4.0f);

    auto fixed = testing::MakeInfo<FlowUpgradeInfo>("fixed", {FlowUpgradeLevel(90.0f)});
    fixed->SetFlowType(FlowType::FixedTimeInSeconds);
    EngineServiceFlow fixedUpgrade(fixed.get(), testing::Times({0}), "building");
    ServiceFlow fixedFlow = ServiceFlow::FromUpgrade(&fixedUpgrade);
    EXPECT_FLOAT_EQ(fixedFlow.GetFlowRate(0), 0.0f);  // volume 0 until a vehicle sets one
    EXPECT_FLOAT_EQ(fixedFlow.GetFlowRateFromVolume(0, 45.0f), 0.5f);
    // For a fixed time the volume passed in has no effect, so 1 and 5000 take the same 90 seconds.
    EXPECT_EQ(fixedFlow.GetTimeFromVolume(1.0f), 90);
    EXPECT_EQ(fixedFlow.GetTimeFromVolume(5000.0f), 90);
    EXPECT_FLOAT_EQ(ServiceFlow().GetBaseValue(0), 0.0f);
}

}  // namespace
}  // namespace airport
