// The stair truck: timed for the disembarkation or the boarding by whether the inspection has
// started, driven to the aircraft's stair hook and turned to it, put to work and released by the
// aircraft in play, and called and released by time offline with the reservation of that use.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Quaternion.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"

namespace airport {
namespace {

using engine::Quaternion;
using engine::Vector3;
using testing::TruckAirport;

// Each test gets a new truck on its spot at (0, 0, 0) and an aircraft on a ramp at (100, 0, 100).
// The truck is moved either by game frames or by LightSimulateCall and LightSimulateLeave, which
// take the present time first and the time of the event second, and work out from the two where it
// stands.
class EngineStairTruckTest : public ::testing::Test {
protected:
    void SetUp() override {
        truck.Init(airport.parking->transform(), TruckAirport::kNow);
        // The passenger aircraft's stair hook from its model, (4, 0, -4) here: turned by 180°, the
        // truck's hook lies at the ramp's (96, 0, 104), the ramp's own stair hook point too.
        airport.aircraft->SetStairTruckHookPosition({4, 0, -4});
        airport.aircraft->SetStairTruckHookRotation(Quaternion::Euler(0, 90, 0));
    }
    // (96 along x, then 104 along z) at 6, each leg rounded.
    static constexpr int64_t kDrive = 16 + 17;

    TruckAirport airport;
    EngineStairTruck truck;
};

// Setting the inspection start time is the whole switch: before it the estimate takes the
// disembarkation and the lead before parking, after it the boarding and its own lead. The drive
// counts once, 33 s, so the way back is not part of the estimate.
TEST_F(EngineStairTruckTest, TheFullServiceIsTheDriveAndTheDisembarkationOrTheBoardingWithItsLead) {
    const PAXAircraftType* type = airport.aircraft->AircraftType();
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    ASSERT_NE(type, nullptr);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(truck.TimeForTheoreticalFullProcess(airport.aircraft.get()),
              kDrive + type->DisembarkationDuration() + flow->StairTruckRequestBeforeParking());
    airport.aircraft->SetInspectionStartTime(TruckAirport::kNow);
    EXPECT_EQ(truck.TimeForTheoreticalFullProcess(airport.aircraft.get()),
              kDrive + type->BoardingDuration() + flow->StairTruckRequestBeforeBoarding());
}

TEST_F(EngineStairTruckTest, InPlayItWaitsTurnedToTheAircraftWorksAndIsReleasedTwice) {
    // The second pass starts from what the first left behind, so a status, an aircraft or a
    // destination that was not cleared would show here.
    for (int use = 0; use < 2; ++use) {
        truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
        EXPECT_EQ(truck.EngineAircraft(), airport.aircraft.get());
        EXPECT_EQ(truck.Destination(), Vector3(96, 0, 104));
        ASSERT_GT(TruckAirport::DriveUntilStops(truck, VehicleStatus::GoingToRamp), 0) << use;
        EXPECT_EQ(truck.Status().Value(), VehicleStatus::Waiting) << "until the aircraft needs it";
        EXPECT_EQ(truck.Position(), Vector3(96, 0, 104));
        EXPECT_EQ(truck.Rotation(), airport.aircraft->StairTruckHookRotation()) << "turned to the aircraft's stairs";

        // Arriving does not start the work; this separate call does, and the truck stays at the
        // ramp until EndActionAtRamp. With nothing else queued, that call drops the aircraft at
        // once, before the drive back.
        truck.StartActionAtRamp();
        EXPECT_EQ(truck.Status().Value(), VehicleStatus::ActionAtRamp);
        truck.EndActionAtRamp();
        EXPECT_EQ(truck.Status().Value(), VehicleStatus::BackToParkingPosition);
        EXPECT_FALSE(truck.ServingAircraft().Value());
        EXPECT_EQ(truck.EngineAircraft(), nullptr);
        ASSERT_GT(TruckAirport::DriveUntilStops(truck, VehicleStatus::BackToParkingPosition), 0) << use;
        EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
        EXPECT_EQ(truck.Position(), Vector3(0, 0, 0));
    }
}

TEST_F(EngineStairTruckTest, AnAircraftWithoutAStairHookKeepsTheTrucksRotation) {
    // A zero position means that the aircraft has no hook. The 90° hook rotation from SetUp is
    // still set, so the position alone decides whether the truck turns.
    airport.aircraft->SetStairTruckHookPosition(Vector3::zero());
    truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
    const Quaternion before = truck.Rotation();
    truck.DoRotationAtRamp();
    EXPECT_EQ(truck.Rotation(), before);
    EXPECT_EQ(truck.Destination(), Vector3(100, 0, 100)) << "the ramp itself";
}

TEST_F(EngineStairTruckTest, OfflineTheDisembarkationThenTheBoardingBookTheirReservations) {
    const int64_t request = TruckAirport::kNow + 100;
    const int64_t disembark = truck.TimeForTheoreticalFullProcess(airport.aircraft.get());
    truck.LightSimulateCall(request + 1000, request, airport.aircraft.get());
    EXPECT_EQ(truck.CallTime(), request);
    EXPECT_EQ(truck.ArrivalAtRampTime(), request + kDrive);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Waiting) << "arrived before now";
    EXPECT_EQ(truck.Position(), Vector3(96, 0, 104));
    EXPECT_EQ(truck.PositionAtEndOfSimulation().first, std::optional<int64_t>(request + kDrive)) << "recorded at the arrival";
    // It leaves at 900 and is looked at 5000 after the request, so the 33 s home are over. The
    // position is recorded under 933, the time of the arrival, not under 5000.
    truck.LightSimulateLeave(request + 5000, request + 900);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
    EXPECT_EQ(truck.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(truck.PositionAtEndOfSimulation().first, std::optional<int64_t>(request + 900 + kDrive));

    airport.aircraft->SetInspectionStartTime(request + 2000);
    const int64_t boarding = truck.TimeForTheoreticalFullProcess(airport.aircraft.get());
    truck.LightSimulateCall(request + 3000, request + 3000, airport.aircraft.get());
    ASSERT_EQ(truck.SimulationReservations().size(), 2u);
    const SimulationReservation& first = truck.SimulationReservations()[0];
    const SimulationReservation& second = truck.SimulationReservations()[1];
    EXPECT_EQ(first.Reason, std::optional(ReservationReason::StairTruckDisembark));
    EXPECT_EQ(first.FromTime, request);
    // The booking runs from the request for the whole estimate, drive and lead included; leaving
    // at request + 900 does not change it.
    EXPECT_EQ(first.ToTime, request + disembark);
    EXPECT_EQ(first.FlightId, "F1");
    EXPECT_EQ(second.Reason, std::optional(ReservationReason::StairTruckBoarding));
    EXPECT_EQ(second.ToTime - second.FromTime, boarding);
}

TEST_F(EngineStairTruckTest, OfflineATruckStillOnItsWayIsPlacedOnItsPath) {
    struct Case {
        int64_t now;
        VehicleStatus status;
        Vector3 at;
    };
    const int64_t request = TruckAirport::kNow;
    // Offline, the 200 units are spread evenly over the rounded 33 s, about 6.06 a second instead
    // of 6. One second before the arrival the truck is therefore 6.06 short of the hook, at z
    // 97.94.
    const std::vector<Case> cases = {
        {request + 8, VehicleStatus::GoingToRamp, Vector3(48, 0, 0)},  // 8 of 33 s on 200 units: 48.48, first leg
        {request + kDrive - 1, VehicleStatus::GoingToRamp, Vector3(96, 0, 104 - 200.0f / kDrive)},
        {request + kDrive, VehicleStatus::Waiting, Vector3(96, 0, 104)},
    };
    for (const Case& c : cases) {
        // A new truck for each case, since a call leaves a reservation and a position behind.
        EngineStairTruck vehicle;
        vehicle.Init(airport.parking->transform(), TruckAirport::kNow);
        vehicle.LightSimulateCall(c.now, request, airport.aircraft.get());
        EXPECT_EQ(vehicle.Status().Value(), c.status) << c.now - request;
        EXPECT_NEAR(vehicle.Position().x, c.at.x, 0.5f) << c.now - request;
        EXPECT_NEAR(vehicle.Position().z, c.at.z, 0.01f) << c.now - request;
    }
}

TEST_F(EngineStairTruckTest, OfflineALeavingTruckIsOnItsWayBackOrParked) {
    const int64_t end = TruckAirport::kNow + 500;
    // By end + 10 the truck has stood at the hook for 477 s, so the way back starts there.
    truck.LightSimulateCall(end + 10, TruckAirport::kNow, airport.aircraft.get());
    truck.LightSimulateLeave(end + 10, end);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::BackToParkingPosition);
    EXPECT_FALSE(truck.ServingAircraft().Value());
    EXPECT_TRUE(truck.EngineAircraftQueue().empty());
    // 200 × 10 / 33 is 60.6, which puts z at about 43.4. The 104 along z are not finished, so x is
    // still 96.
    EXPECT_NEAR(truck.Position().z, 104 - 200.0f * 10 / kDrive, 0.01f) << "10 of 33 s of the way back, along z first";
    EXPECT_NEAR(truck.Position().x, 96, 0.01f);
}

}  // namespace
}  // namespace airport
