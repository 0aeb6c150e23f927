// The refilling vehicles' offline service: one call computes the whole cycle from game-second
// times and leaves the vehicle as it stands at `now`; money for what ends after the save, stock for
// the loading after it, and the waits that go on in play once the catch-up ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/ContractGeneration.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/ServiceFlow.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"

namespace airport {
namespace offline_refilling_tests {

using testing::TruckAirport;
using VS = VehicleStatus;

// A probe aircraft with a fixed catering need, a settable end of parking and readable failure
// reasons.
class OfflineAircraft : public testing::ProbeAircraft {
public:
    using ProbeAircraft::ProbeAircraft;
    // Matches the quantity most tests pass to LightSimulate, so a load of 10 fills the aircraft's
    // need completely.
    int32_t CateringNeeded() const override { return 10; }
    // Goes through SetValue so that a truck waiting for the end of parking is told of the change.
    void SetEndOfParking(int64_t time) { _endOfParking.SetValue(time); }
    std::vector<std::string> Failures() const {
        std::vector<std::string> out;
        for (const EngineVehicleFailure& failure : EngineTruckFailures()) out.push_back(failure.FailureReason);
        return out;
    }
};

// A service building with one action point and a plain number as stock. Assigning a new one
// restores the stock to 1000 and replaces the action point, so a vehicle must be Reset before
// that.
struct OfflineBuilding : IEngineServiceEquipment {
    OfflineBuilding() { points.push_back(std::make_unique<EngineVehicleActionPoint>(kPosition)); }
    std::vector<IEngineVehicle*> GetEngineVehicles() const override { return {}; }
    const std::vector<std::unique_ptr<EngineVehicleActionPoint>>& ActionPoints() const override { return points; }
    bool VehiclesNeedToGoThroughWaitingPoint() const override { return false; }
    engine::Vector3 Position() const override { return kPosition; }
    engine::Quaternion Rotation() const override { return engine::Quaternion::identity(); }
    // Hands out no more than there is: asked for 10 with 4 in stock, it returns 4 and leaves 0.
    float Remove(float quantity) {
        const float taken = std::min(quantity, stock);
        stock -= taken;
        return taken;
    }
    static constexpr engine::Vector3 kPosition{50, 0, 0};
    std::vector<std::unique_ptr<EngineVehicleActionPoint>> points;
    float stock = 1000;
};

// The times one full service takes, read from a run that ends long after it.
struct Timeline {
    // In the order they happen for catering: loading done, arrival at the ramp, delivery done,
    // back at the parking place.
    int64_t refillEnd = 0, rampArrival = 0, end = 0, home = 0;
};

// Holds the airport, building, prices and flow that an offline run needs, and marks the catch-up
// as running for the whole test unless the test ends it.
struct OfflineRefill : ::testing::Test {
    // The game second at which the service is requested.
    static constexpr int64_t kStart = TruckAirport::kNow + 10;
    static constexpr int64_t kParked = TruckAirport::kNow + 600;  // the aircraft's end of parking
    // Far enough past kParked for a full cycle to be over.
    static constexpr int64_t kLong = TruckAirport::kNow + 5000;

    OfflineRefill() {
        // With 10 meals a complete delivery earns 10 x 3 = 30 dollars, the sum the catering tests
        // expect.
        prices._mealSellPrice = 3;
        ContractGeneration::SetConfig(&prices);
        flowInfo->SetFlowType(FlowType::UnitPerSeconds);
        LightSimulation::SimulationIsRunning().SetValue(true);
    }
    // The destructor body runs before the members are destroyed, so the global config stops
    // pointing at prices while prices still exists.
    ~OfflineRefill() override {
        LightSimulation::SimulationIsRunning().SetValue(false);
        ContractGeneration::SetConfig(nullptr);
    }
    // Replaces the flight and the aircraft, so a reference returned earlier is no longer valid
    // after the next call. An end of parking of 0 stands for one that is not known yet.
    OfflineAircraft& NewAircraft(int64_t endOfParking) {
        flight = std::make_unique<PAXFlight>("F1", "R1", airport.airside.contract.get(), TruckAirport::kNow, 0, 0);
        aircraft = std::make_unique<OfflineAircraft>(*flight, airport.airside.Speeds(), engine::Vector3{100, 0, 100});
        aircraft->SetEngineRamp(&airport.ramp);
        aircraft->SetEndOfParking(endOfParking);
        return *aircraft;
    }
    // Makes a vehicle ready for service: parked, with its info, a full crew, the building and the
    // building's flow. The three supply functions are set just for types that derive from
    // IRefillingAtServiceEngineVehicle; the check is made at compile time, so other types need not
    // have the setters.
    template <class V>
    std::unique_ptr<V> Vehicle(const char* infoId) {
        auto vehicle = std::make_unique<V>();
        vehicle->Init(airport.parking->transform(), 0);
        vehicle->UpdateVehicleInfo(dynamic_cast<VehicleInfo*>(airport.airside.pack.pack->Find(infoId)));
        vehicle->AssignAgents(vehicle->RequiredAgentsCount());
        // The address of the fixture's member, which stays the same when a new building is
        // assigned to it.
        vehicle->AssociatedServiceEquipment().SetValue(&building);
        vehicle->SetBuildingFlow(ServiceFlow::FromUpgrade(&flow));
        if constexpr (std::is_base_of_v<IRefillingAtServiceEngineVehicle, V>) {
            // The lambdas capture the fixture and read the building when called, so they see the
            // stock of a building assigned later.
            vehicle->SetVehicleRefillFromSupplyBuildingsFunction([this](float q) { return building.Remove(q); });
            vehicle->SetSupplyBuildingsAreEmptyFunction([this] { return building.stock <= 0; });
            vehicle->SetSupplyBuildingsValueFunction([this] { return building.stock; });
        }
        return vehicle;
    }
    // Measures the phases instead of assuming them, so the tests do not depend on driving speeds
    // or flow rates. It leaves a reset truck and a full building behind, but the money it earned
    // stays.
    Timeline CateringTimeline() {
        OfflineAircraft& a = NewAircraft(kParked);
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        // The arguments are the save time, now, the request time, the aircraft and the quantity. A
        // save time of 0 puts the whole service after the save.
        truck->LightSimulate(0, kLong, kStart, &a, 10);
        // Read before Reset, while the truck still holds the times of its run.
        Timeline t{truck->VehicleRefillEnd(), a.CateringStartTime(), a.CateringEndTime(), *truck->PositionAtEndOfSimulation().first};
        truck->Reset();
        building = OfflineBuilding();
        return t;
    }

    TruckAirport airport;
    testing::Money money{0};
    ContractGenerationConfig prices;
    OfflineBuilding building;
    std::unique_ptr<FlowUpgradeInfo> flowInfo = testing::MakeInfo<FlowUpgradeInfo>("flow", {FlowUpgradeLevel(2.0f)});
    // Bought at time 0, so its level is in force at the times used here.
    EngineServiceFlow flow{flowInfo.get(), testing::Times({0}), "building"};
    // Declared before the aircraft, which is built on it, so the aircraft is destroyed first.
    std::unique_ptr<PAXFlight> flight;
    std::unique_ptr<OfflineAircraft> aircraft;
};

TEST_F(OfflineRefill, TheCateringTruckStandsAtNowWhereItsCycleHasReached) {
    const Timeline t = CateringTimeline();
    // The cases look one second before or after each boundary. These checks make sure that such a
    // second lies inside the intended phase, and stop the test if the phases are too short or out
    // of order.
    ASSERT_LT(kStart + 1, t.refillEnd - 1);
    ASSERT_LT(t.refillEnd, kParked);
    ASSERT_LT(kParked, t.rampArrival);
    ASSERT_LT(t.rampArrival + 1, t.end);
    ASSERT_LT(t.end + 1, t.home);
    struct Case {
        const char* what;
        int64_t now;
        VS status;
        float load;           // on board at now (-1: strictly between 0 and 10)
        float percentage;     // of the aircraft's need (-1: strictly between 0 and 1)
        int64_t dollars;
    };
    // Each row is one moment of the same cycle. The load goes 0, 10, 0 while the percentage rises
    // from 0 to 1, and the 30 dollars appear once the delivery is over.
    const Case cases[] = {
        {"not started", kStart - 1, VS::Waiting, 0, 0, 0},
        {"driving to the building", kStart + 1, VS::GoingToServiceBuilding, 0, 0, 0},
        {"loading", t.refillEnd - 1, VS::ActionAtServiceBuilding, -1, 0, 0},
        {"loaded, the aircraft still parking", kParked - 1, VS::Waiting, 10, 0, 0},
        {"driving to the ramp", t.rampArrival - 1, VS::GoingToRamp, 10, 0, 0},
        {"delivering", t.end - 1, VS::ActionAtRamp, -1, -1, 0},
        {"driving home", t.end + 1, VS::BackToParkingPosition, 0, 1, 30},
        {"home", t.home + 1, VS::Available, 0, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineAircraft& a = NewAircraft(kParked);
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        // Money carries over from the timeline run and from earlier cases, so just the difference
        // is compared.
        const int64_t before = money.Dollars();
        truck->LightSimulate(0, c.now, kStart, &a, 10);
        EXPECT_EQ(truck->Status().Value(), c.status);
        // A negative value marks a phase in progress, where the exact share depends on the flow
        // and strict bounds are enough.
        if (c.load < 0) {
            EXPECT_GT(truck->CurrentLoad(), 0.0f);
            EXPECT_LT(truck->CurrentLoad(), 10.0f);
        } else {
            EXPECT_FLOAT_EQ(truck->CurrentLoad(), c.load);
        }
        if (c.percentage < 0) {
            EXPECT_GT(a.CateringPercentage().Value(), 0.0f);
            EXPECT_LT(a.CateringPercentage().Value(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), c.percentage);
        }
        EXPECT_EQ(money.Dollars() - before, c.dollars) << "paid once, when the delivery ends";
        // The aircraft counts as served from the request on, even while the truck has not started,
        // and until the delivery ends.
        EXPECT_EQ(truck->ServingAircraft().Value(), c.status != VS::BackToParkingPosition && c.status != VS::Available);
        if (c.status == VS::Available) {
            EXPECT_EQ(truck->Position(), airport.parking->transform()->Position());
        }
        EXPECT_TRUE(a.Failures().empty());
        // The truck lets go of its place before the building that owns the action point is
        // replaced.
        truck->Reset();
        building = OfflineBuilding();
    }
}

// A delivery is paid by the run whose span holds its end: a later chunk, or play before the
// save, never pays it again; the stock moves only for the loading after the save.
TEST_F(OfflineRefill, MoneyAndStockAreCountedOnceAcrossTheSave) {
    const Timeline t = CateringTimeline();
    struct Case {
        const char* what;
        int64_t saveTime;
        int64_t dollars;
        float stock;
    };
    // The first case takes 10 from the stock, 1000 - 10 = 990, and is paid 30. In the second the
    // loading lies before the save, so the stock stays at 1000 and the delivery is still paid. In
    // the third the save falls exactly on the end of the delivery, which then counts as already
    // paid.
    const Case cases[] = {
        {"the whole service after the save", kStart - 1, 30, 990},
        {"saved after the loading, before the delivery ended", t.refillEnd + 1, 30, 1000},
        {"saved after the delivery", t.end, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineAircraft& a = NewAircraft(kParked);
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        const int64_t before = money.Dollars();
        // Now is one second after the return home, so the cases differ in nothing but the save
        // time.
        truck->LightSimulate(c.saveTime, t.home + 1, kStart, &a, 10);
        EXPECT_EQ(truck->Status().Value(), VS::Available);
        EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), 1.0f) << "the aircraft is catered all the same";
        EXPECT_EQ(money.Dollars() - before, c.dollars);
        EXPECT_FLOAT_EQ(building.stock, c.stock);
        truck->Reset();
        building = OfflineBuilding();
    }
}

TEST_F(OfflineRefill, AFlightServedAtTheSaveCountsWhatItsRowSaysWasWithdrawn) {
    const Timeline t = CateringTimeline();
    CurrentFlightStateRow row;
    // The same id as the flight made by NewAircraft, which ties the row to it.
    row._flightId = "F1";
    // With 4 of the 10 meals withdrawn before the save, 6 are left to take: 1000 - 6 = 994.
    row._mealsWithdrawn = 4;
    // Five seconds before the request, so the later of the two is kStart.
    row._cateringProcessStartTime = kStart - 5;
    LightSimulation::CurrentFlightRows().push_back(row);
    OfflineAircraft& a = NewAircraft(kParked);
    auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
    // Now is one second before the end of parking, so the truck is loaded and has not left yet.
    truck->LightSimulate(kStart - 5, kParked - 1, kStart, &a, 10);
    EXPECT_FLOAT_EQ(truck->CurrentLoad(), 10);
    EXPECT_FLOAT_EQ(building.stock, 994) << "only the rest comes from the stock";
    EXPECT_EQ(a.CateringProcessStartTime(), kStart) << "the later of the request and the saved start";
    (void)t;
    // The rows are global state; left in place, they would reach the tests that run afterwards.
    LightSimulation::CurrentFlightRows().clear();
}

TEST_F(OfflineRefill, ALoadedTruckWaitsForTheEndOfParkingOrGoesOnInPlay) {
    // The end of parking becomes known during the catch-up: the rest is computed at once.
    {
        // With 0 the end of parking is unknown, so the truck cannot go on to the ramp however late
        // now is.
        OfflineAircraft& a = NewAircraft(0);
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        const int64_t before = money.Dollars();
        truck->LightSimulate(0, kLong, kStart, &a, 10);
        EXPECT_EQ(truck->Status().Value(), VS::Waiting);
        EXPECT_FLOAT_EQ(truck->CurrentLoad(), 10);
        // The departure time is unknown as well, so the place is reserved up to the latest moment
        // the truck would wait.
        EXPECT_EQ(building.points[0]->OccupiedUntil(), truck->AbortRefillTime()) << "its place is held until it leaves";
        // Setting the value is enough to finish the run. kParked lies 4400 seconds before kLong,
        // so delivery and drive home also fit before now and the truck ends up available.
        a.SetEndOfParking(kParked);
        EXPECT_EQ(truck->Status().Value(), VS::Available);
        EXPECT_FLOAT_EQ(a.CateringPercentage().Value(), 1.0f);
        EXPECT_EQ(money.Dollars() - before, 30);
        truck->Reset();
    }
    building = OfflineBuilding();
    // The catch-up ends first: play's wait for the disembarkation takes over.
    {
        OfflineAircraft& a = NewAircraft(0);
        // Play decides by the aircraft's status, so it has to be parking for the truck to have
        // something to wait for.
        a.Status().SetValue(AircraftStatus::Parking);
        auto truck = Vehicle<EngineCateringTruck>("catering_truck_1");
        truck->LightSimulate(0, kLong, kStart, &a, 10);
        // Ends the catch-up: the truck is put at the building's action point and waits for a
        // change of status instead of a time.
        LightSimulation::SimulationIsRunning().SetValue(false);
        EXPECT_EQ(building.points[0]->Vehicles().Count(), 1);
        EXPECT_TRUE(truck->IsWaitingForDisembarkation());
        a.Status().SetValue(AircraftStatus::Disembarking);
        EXPECT_EQ(truck->Status().Value(), VS::GoingToRamp);
        // The same call that finished the service in the first half must have no effect here;
        // otherwise the delivery would be computed offline while the truck is already driving in
        // play.
        a.SetEndOfParking(kParked);
        EXPECT_EQ(truck->Status().Value(), VS::GoingToRamp) << "the offline wait has ended for good";
        truck->Reset();
    }
}

TEST_F(OfflineRefill, TheInspectionCarCollectsUnloadsAndGoesHome) {
    OfflineAircraft& a = NewAircraft(kParked);
    auto car = Vehicle<EngineInspectionCar>("inspection_car_1");
    // The car works the other way round from the truck: it fills up at the aircraft and empties at
    // the building, so it comes home with a load of 0.
    car->LightSimulate(0, kLong, kStart, &a, 10);
    EXPECT_EQ(car->Status().Value(), VS::Available);
    EXPECT_FALSE(car->ServingAircraft().Value());
    EXPECT_FLOAT_EQ(car->CurrentLoad(), 0) << "unloaded at the building";
    EXPECT_FLOAT_EQ(a.InspectionPercentage().Value(), 1.0f);
    EXPECT_GT(money.Dollars(), 0);
    const int64_t paid = money.Dollars();
    // Kept as a number because the next NewAircraft call destroys this aircraft.
    const int64_t end = a.InspectionServiceEndTime();
    car->Reset();
    // Saved after the collection ended: nothing is paid again.
    OfflineAircraft& b = NewAircraft(kParked);
    // The save time equals the end of the collection, and an end exactly at the save is not paid
    // again.
    car->LightSimulate(end, kLong, kStart, &b, 10);
    EXPECT_EQ(money.Dollars(), paid);
    car->Reset();
    // Mid-collection at now: at the ramp, the collected share on board.
    OfflineAircraft& c = NewAircraft(kParked);
    // One second before the collection ends the car is still at the ramp, with something on board
    // and the aircraft not fully inspected.
    car->LightSimulate(0, end - 1, kStart, &c, 10);
    EXPECT_EQ(car->Status().Value(), VS::ActionAtRamp);
    EXPECT_GT(car->CurrentLoad(), 0.0f);
    EXPECT_LT(c.InspectionPercentage().Value(), 1.0f);
    car->Reset();
}

// The aircraft's abort time moved to `abort`: its flight lands earlier or later by the difference.
OfflineAircraft& OfflineRefillAircraftAbortingAt(OfflineRefill& f, const char* infoId, int64_t abort) {
    // The abort time lies a fixed number of seconds, given by the vehicle's info, before the
    // flight starts to taxi out.
    const auto* info = dynamic_cast<ServiceVehicleInfo*>(f.airport.airside.pack.pack->Find(infoId));
    // A throwaway flight at the usual time, used to learn the abort time that goes with it.
    PAXFlight probe("F1", "R1", f.airport.airside.contract.get(), TruckAirport::kNow, 0, 0);
    const int64_t usual = probe.TheoreticalTaxiwayOutStartTime() - info->AbortRefillXSecondsBeforeTaxiwayOut();
    // Shifts the flight by the difference. If the usual abort is kNow + 1000 and kNow + 700 is
    // wanted, the flight is created for kNow - 300.
    f.flight = std::make_unique<PAXFlight>("F1", "R1", f.airport.airside.contract.get(), TruckAirport::kNow + (abort - usual), 0, 0);
    f.aircraft = std::make_unique<OfflineAircraft>(*f.flight, f.airport.airside.Speeds(), engine::Vector3{100, 0, 100});
    f.aircraft->SetEngineRamp(&f.airport.ramp);
    // Not shifted with the flight, so the truck leaves the building at the same time as in the
    // measured timeline.
    f.aircraft->SetEndOfParking(OfflineRefill::kParked);
    return *f.aircraft;
}

// Cut short by the aircraft's departure, or asked for nothing: the percentage stays within
// [0, 1], the failure names the reason, and only what was handed over is paid.
TEST_F(OfflineRefill, AServiceCutShortOrOfNothingEndsWithItsShare) {
    const Timeline t = CateringTimeline();
    // Makes sure that an abort one second before the arrival still comes after the truck has set
    // off, so the first case is about a truck on its way.
    ASSERT_LT(kParked + 1, t.rampArrival);
    // A quarter of the largest value is far beyond the run, yet leaves room to add the flight's
    // own times without overflow.
    constexpr int64_t kNever = std::numeric_limits<int64_t>::max() / 4;
    enum class Share { None, Part, Whole };
    struct Case {
        const char* what;
        const char* vehicle;
        int64_t abort;
        float quantity;
        Share share;
        bool failed;  // "AircraftLeft"
    };
    // The second case aborts at the midpoint of the delivery: arriving at 700 and ending at 720
    // would give 710, so a part is handed over. A quantity of 0 counts as fully served and not as
    // a failure.
    const Case cases[] = {
        {"catering: arrives at the ramp after the abort time", "catering_truck_1", t.rampArrival - 1, 10, Share::None, true},
        {"catering: the abort time falls within the delivery", "catering_truck_1", (t.rampArrival + t.end) / 2, 10, Share::Part, true},
        {"catering: nothing needed", "catering_truck_1", kNever, 0, Share::Whole, false},
        {"inspection: arrives at the ramp after the abort time", "inspection_car_1", kStart + 1, 10, Share::None, true},
        {"inspection: nothing to collect", "inspection_car_1", kNever, 0, Share::Whole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineAircraft& a = OfflineRefillAircraftAbortingAt(*this, c.vehicle, c.abort);
        const bool catering = std::string(c.vehicle) == "catering_truck_1";
        // Generic because the two vehicles are different types. It takes the vehicle by value and
        // so owns it, and destroys it on return, before the building is replaced.
        auto check = [&](auto vehicle) {
            const int64_t before = money.Dollars();
            vehicle->LightSimulate(0, kLong, kStart, &a, c.quantity);
            const float share = catering ? a.CateringPercentage().Value() : a.InspectionPercentage().Value();
            switch (c.share) {
                case Share::None: EXPECT_FLOAT_EQ(share, 0.0f); break;
                case Share::Part:
                    EXPECT_GT(share, 0.0f);
                    EXPECT_LT(share, 1.0f);
                    break;
                case Share::Whole: EXPECT_FLOAT_EQ(share, 1.0f); break;
            }
            const std::vector<std::string> failures = a.Failures();
            if (c.failed) {
                // Exactly one failure is expected, and the check protects the index that follows.
                ASSERT_EQ(failures.size(), 1u);
                EXPECT_EQ(failures[0], "Menus/PopupInfos/Aircraft/Status/AircraftLeft");
            } else {
                EXPECT_TRUE(failures.empty());
            }
            if (c.share == Share::None) {
                EXPECT_EQ(money.Dollars(), before) << "nothing handed over, nothing paid";
            }
            if (c.share == Share::Part) {
                EXPECT_GT(money.Dollars(), before) << "paid for what was delivered";
            }
            // Cut short or not, the vehicle still finishes its cycle and is free again well before
            // kLong.
            EXPECT_EQ(vehicle->Status().Value(), VS::Available) << "home again";
            EXPECT_FALSE(vehicle->ServingAircraft().Value());
            EXPECT_GE(vehicle->CurrentLoad(), 0.0f);
            vehicle->Reset();
        };
        if (catering)
            check(Vehicle<EngineCateringTruck>(c.vehicle));
        else
            check(Vehicle<EngineInspectionCar>(c.vehicle));
        // A new building for the next case, so that stock taken in this one does not carry over.
        building = OfflineBuilding();
    }
}

}  // namespace offline_refilling_tests
}  // namespace airport
