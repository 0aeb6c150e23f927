// The ground vehicle twin, seen through a pushback truck: its configuration and agents, its queue
// and availability estimate, its L-shaped drive in play by frames, and the offline bookkeeping
// (reservations, positions by time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/core/CustomExceptions.h"
#include "game/data/core/Utils.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::TruckAirport;

// Counts the reports held at this moment whose type and message contain the given texts. Expecting
// 1 therefore also states that no matching report was there before.
int Reports(const std::string& type, const std::string& text = {}) {
    int count = 0;
    for (const auto& report : platform::CrashReporter::Reports())
        if (report.type.find(type) != std::string::npos && report.message.find(text) != std::string::npos) ++count;
    return count;
}

// Each test gets a new pushback truck with speed 5 and one agent required, on its spot at (0, 0,
// 0). Its destination, the ramp's pushback hook, lies at (100, 0, 80).
class EngineVehicleTest : public ::testing::Test {
protected:
    void SetUp() override { truck.Init(airport.parking->transform(), TruckAirport::kNow); }

    // Declared before the truck and so destroyed after it: the aircraft and the parking spot
    // outlive the truck that was given them.
    TruckAirport airport;
    EnginePushbackTruck truck;
};

TEST_F(EngineVehicleTest, InitTakesTheLevelInForceAndStandsOnTheParkingSpot) {
    EXPECT_EQ(truck.GetVehicleInfo(), airport.pushbackInfo);
    EXPECT_EQ(truck.Speed(), 5.0f);
    EXPECT_EQ(truck.RequiredAgentsCount(), 1);
    EXPECT_EQ(truck.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
    EXPECT_EQ(truck.CreationTime(), TruckAirport::kNow);
    // A configuration of another kind leaves the vehicle without one.
    truck.UpdateVehicleInfo(airport.stairInfo);
    // The wrong kind does not leave the earlier configuration in place, so a reader of
    // GetVehicleInfo has to expect null.
    EXPECT_EQ(truck.GetVehicleInfo(), nullptr);
}

// AssignAgents returns the change it made, not the one asked for: with 0 stored, 3 returns 1 and
// stores 1; from there -5 returns -1 and stores 0.
TEST_F(EngineVehicleTest, AgentsAreClampedToTheRequiredCountAndOperationalFollowsThem) {
    struct Case {
        int32_t give;
        int32_t changed;
        int32_t stored;
        bool operational;
    };
    // Required: 1.
    const std::vector<Case> cases = {{3, 1, 1, true}, {1, 0, 1, true}, {-5, -1, 0, false}, {-1, 0, 0, false}, {1, 1, 1, true}};
    // One truck runs through all the cases, so each starts from the count stored by the one before
    // and their order matters.
    for (const Case& c : cases) {
        EXPECT_EQ(truck.AssignAgents(c.give), c.changed) << c.give;
        EXPECT_EQ(truck.AssignedAgentsCount().Value(), c.stored) << c.give;
        EXPECT_EQ(truck.HasRequiredAgents(), c.operational) << c.give;
        EXPECT_EQ(truck.IsOperational().Value(), c.operational) << c.give;
    }
}

TEST_F(EngineVehicleTest, DrivesAlongXThenZToTheRampAndAlongZThenXBackByFrameTimeRateAndGameSpeed) {
    truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::GoingToRamp);
    EXPECT_TRUE(truck.ServingAircraft().Value());
    // The drive turns at a corner: with x first, from (0, 0, 0) to (100, 0, 80), it is (100, 0,
    // 0).
    EXPECT_EQ(truck.TempDestination(), Vector3(100, 0, 0));
    for (int i = 0; i < 10; ++i) truck.InGameSimulation();
    EXPECT_EQ(truck.Position(), Vector3(12.5f, 0, 0)) << "0.25 s × 5 per frame, along x first";

    // 100 along x and 80 along z at 1.25 a frame, then the arrival frame.
    EXPECT_EQ(TruckAirport::DriveUntilStops(truck, VehicleStatus::GoingToRamp), 80 - 10 + 64 + 1);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Waiting);
    EXPECT_EQ(truck.Position(), TruckAirport::kPushbackHook);

    truck.StartPushback();
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::ActionAtRamp);
    truck.EndPushback();
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::BackToParkingPosition);
    EXPECT_FALSE(truck.ServingAircraft().Value());
    EXPECT_EQ(truck.CurrentAircraftValue(), nullptr);
    // The same corner as on the way out, since z first from (100, 0, 80) also turns at (100, 0,
    // 0).
    EXPECT_EQ(truck.TempDestination(), Vector3(100, 0, 0)) << "back along z first";
    for (int i = 0; i < 8; ++i) truck.InGameSimulation();
    EXPECT_EQ(truck.Position(), Vector3(100, 0, 70));

    // Twice the game speed, half the frames.
    GameEngine::SetSpeed(2);
    // Steps are now 2.5 units: the 70 left along z take 28 frames, the 100 along x take 40, and
    // one more is the arrival, 69 in all.
    EXPECT_EQ(TruckAirport::DriveUntilStops(truck, VehicleStatus::BackToParkingPosition), (64 - 8) / 2 + 80 / 2 + 1);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
    EXPECT_EQ(truck.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(truck.Rotation(), airport.parking->transform()->Rotation());
}

TEST_F(EngineVehicleTest, AVehicleOnItsDestinationArrivesInTheSameStepOnce) {
    // The third point is the pushback truck's hook, placed here on the parking spot, so the drive
    // has no length.
    airport.ramp.SetServicePoints({}, {}, {0, 0, 0}, {});
    truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
    truck.InGameSimulation();
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Waiting);
    truck.InGameSimulation();
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Waiting) << "the status left the driving states: no second arrival";
}

TEST_F(EngineVehicleTest, ALegWithinATenthOnItsLeadingAxisHeadsStraightForTheDestination) {
    struct Case {
        float hookX;
        Vector3 afterOneFrame;
    };
    // From (0,0,0) towards (x, 0, 80), one 1.25 step.
    const std::vector<Case> cases = {
        {0.09f, Vector3(0.09f, 0, 80).Normalized() * 1.25f},  // within 0.1: straight at the hook
        {0.2f, Vector3(0.2f, 0, 0)},                          // beyond: the corner first (reached, it is that close)
    };
    for (const Case& c : cases) {
        EnginePushbackTruck vehicle;
        vehicle.Init(airport.parking->transform(), TruckAirport::kNow);
        // Has to come before StartProcess, which sets the destination and the corner.
        airport.ramp.SetServicePoints({}, {}, {c.hookX, 0, 80}, {});
        vehicle.StartProcess(TruckAirport::kNow, airport.aircraft.get());
        vehicle.InGameSimulation();
        EXPECT_NEAR(vehicle.Position().x, c.afterOneFrame.x, 1e-4f) << c.hookX;
        EXPECT_NEAR(vehicle.Position().z, c.afterOneFrame.z, 1e-4f) << c.hookX;
    }
}

TEST_F(EngineVehicleTest, TheQueueServesAircraftInOrderAndTheEstimateStartsFromNowOrTheOldEstimate) {
    auto second = airport.airside.MakeProbe({100, 0, 100});
    // Both aircraft use one ramp, so the full process takes equally long and one figure serves for
    // both.
    second->SetEngineRamp(&airport.ramp);
    const int64_t full = truck.TimeForTheoreticalFullProcess(airport.aircraft.get());

    truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), TruckAirport::kNow + full);
    // The 10 s that have passed do not enter the sum: the second process is added to the end of
    // the first.
    truck.EnqueueAircraft(TruckAirport::kNow + 10, second.get());
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), TruckAirport::kNow + 2 * full) << "busy: from the old estimate";
    EXPECT_EQ(truck.CurrentAircraftValue(), airport.aircraft.get());

    TruckAirport::DriveUntilStops(truck, VehicleStatus::GoingToRamp);
    truck.StartPushback();
    truck.EndPushback();
    EXPECT_EQ(truck.CurrentAircraftValue(), second.get());
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::GoingToRamp) << "on to the next aircraft";
    EXPECT_TRUE(truck.ServingAircraft().Value());

    // An estimate in the past starts from now.
    const int64_t later = TruckAirport::kNow + 100'000;
    // The old estimate, kNow + 2 × full, lies before this time; adding to it would give an end
    // that is too early.
    truck.EnqueueAircraft(later, airport.aircraft.get());
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), later + full);
}

// The queue does not keep its aircraft alive. The entry of a destroyed one reports IsGone and
// gives null from Get, so whoever uses an entry has to check it.
TEST_F(EngineVehicleTest, AnAircraftDestroyedWhileQueuedIsSkippedAndNeverBecomesCurrent) {
    auto gone = airport.airside.MakeProbe({100, 0, 100});
    auto third = airport.airside.MakeProbe({200, 0, 100});
    gone->SetEngineRamp(&airport.ramp);
    third->SetEngineRamp(&airport.ramp);
    truck.EnqueueAircraft(TruckAirport::kNow, airport.aircraft.get());
    truck.EnqueueAircraft(TruckAirport::kNow, gone.get());
    truck.EnqueueAircraft(TruckAirport::kNow, third.get());
    gone.reset();  // destroyed while it waits
    // Drops two entries, the aircraft at the front and the gone one behind it, leaving the third
    // both current and alone in the queue.
    truck.DequeueAircraft();
    EXPECT_EQ(truck.CurrentAircraftValue(), third.get()) << "the gone aircraft is skipped";
    ASSERT_EQ(truck.EngineAircraftQueue().size(), 1u);
    third.reset();
    EXPECT_TRUE(truck.EngineAircraftQueue().front().IsGone());
    EXPECT_EQ(truck.EngineAircraftQueue().front().Get(), nullptr);
}

// Each misuse ends in a report and not in an exception to the caller, which would fail this test.
// The type is the same in all three, so the message text tells them apart.
TEST_F(EngineVehicleTest, AnEmptyQueueOrANoneAircraftIsReportedAndTheVehicleGoesOn) {
    truck.DequeueAircraft();
    EXPECT_EQ(Reports("DequeueEmptyVehicleException", "No aircraft"), 1);

    truck.SetCurrentAircraft(nullptr);
    EXPECT_EQ(Reports("DequeueEmptyVehicleException", "Trying to set current aircraft as null"), 1);

    // Set directly, the aircraft is current without being queued. DequeueAircraft then finds the
    // queue empty, names the aircraft in its report and clears it.
    truck.SetCurrentAircraft(airport.aircraft.get());
    truck.DequeueAircraft();
    EXPECT_EQ(Reports("DequeueEmptyVehicleException", "Current aircraft ID: F1"), 1);
    EXPECT_EQ(truck.CurrentAircraftValue(), nullptr);

    truck.StartProcess(TruckAirport::kNow, airport.aircraft.get());
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::GoingToRamp) << "still usable";
}

TEST_F(EngineVehicleTest, ReservationsStaySortedByStartAlsoWhenOneIsUpdated) {
    // The arguments are start, duration, flight and reason. Overlaps are accepted: C lies inside B
    // and both stay.
    truck.AddReservation(500, 100, "B", ReservationReason::PushbackTruck);
    truck.AddReservation(100, 50, "A", ReservationReason::PushbackTruck);
    truck.AddReservation(100, 20, "A2", ReservationReason::StairTruckBoarding);  // same start: after A (stable)
    truck.AddReservation(520, 10, "C", ReservationReason::PushbackTruck);        // overlaps B
    auto ids = [this] {
        std::string out;
        for (const SimulationReservation& r : truck.SimulationReservations())
            out += r.FlightId + ":" + std::to_string(r.FromTime) + "-" + std::to_string(r.ToTime) + " ";
        return out;
    };
    EXPECT_EQ(ids(), "A:100-150 A2:100-120 B:500-600 C:520-530 ");
    // The latest end in the list, 600 from B, not the 530 of the last entry.
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), 600);

    // The start is kept and the new duration counted from it: 100 + 1000 = 1100.
    truck.UpdateReservation("A", ReservationReason::PushbackTruck, 1000);
    EXPECT_EQ(ids(), "A2:100-120 A:100-1100 B:500-600 C:520-530 ") << "re-sorted by start, after the equal start kept";
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), 1100);

    // Another reason, or an unknown flight: nothing changes.
    truck.UpdateReservation("B", ReservationReason::StairTruckBoarding, 5);
    truck.UpdateReservation("Z", ReservationReason::PushbackTruck, 5);
    EXPECT_EQ(ids(), "A2:100-120 A:100-1100 B:500-600 C:520-530 ");

    // One entry from 0 to the availability estimate replaces the list; it has neither flight nor
    // reason.
    truck.ClearReservations();
    EXPECT_EQ(ids(), ":0-1100 ") << "the work taken in play stays blocked";
    EXPECT_FALSE(truck.SimulationReservations()[0].Reason.has_value());
    // Reset takes the estimate to 0 as well, so the blocking entry remains but has no length. The
    // list is not empty afterwards.
    truck.Reset();
    EXPECT_EQ(ids(), ":0-0 ");
    EXPECT_EQ(truck.TheoreticalNextTimeItIsAvailable(), 0);
}

TEST_F(EngineVehicleTest, AReservationMadeLongerStillBlocksTheBookingsAfterIt) {
    truck.AddReservation(100, 100, "A", ReservationReason::StairTruckDisembark);
    truck.AddReservation(220, 30, "B", ReservationReason::StairTruckDisembark);
    truck.AddReservation(1000, 100, "C", ReservationReason::StairTruckDisembark);
    // A ends at 200 and leaves only 20 before B, too short for 50. B now ends at 300 with 700 free
    // before C, so the search from 150 gives 300.
    truck.UpdateReservation("B", ReservationReason::StairTruckDisembark, 80);  // 220..300
    // Left at the end of the list, B was behind C for the search, which took 200..250 inside it.
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(truck.SimulationReservations(), 150, 50), 300);
}

TEST_F(EngineVehicleTest, TheLatestPositionByTimeIsKeptForTheEndOfTheRun) {
    truck.SetPositionInSimulation(200, {1, 0, 1});
    // Called later but for an earlier time: it moves the truck and leaves the position stored for
    // 200 alone.
    truck.SetPositionInSimulation(100, {2, 0, 2});
    EXPECT_EQ(truck.Position(), Vector3(2, 0, 2)) << "moved";
    EXPECT_EQ(truck.PositionAtEndOfSimulation().first, std::optional<int64_t>(200));
    // Applying the stored position also clears it, so a second call has nothing to apply.
    truck.SetFinalPositionAfterSimulation();
    EXPECT_EQ(truck.Position(), Vector3(1, 0, 1));
    EXPECT_FALSE(truck.PositionAtEndOfSimulation().first.has_value());
    truck.SetFinalPositionAfterSimulation();
    EXPECT_EQ(truck.Position(), Vector3(1, 0, 1)) << "nothing stored: stays";
}

TEST_F(EngineVehicleTest, OfflineTheVehicleIsPlacedOnItsPathByTime) {
    truck.StartProcessSimulation(1000, airport.aircraft.get(), std::nullopt);
    EXPECT_TRUE(truck.SimulationReservations().empty()) << "no reason, no reservation";
    const int64_t d = truck.GoToRampDuration();
    EXPECT_EQ(d, 36) << "(100 + 80) / 5";
    struct Case {
        int64_t now;
        Vector3 at;
    };
    // 180 units in 36 s are exactly 5 a second, so the positions are compared without tolerance:
    // 10 s give 50, 20 s the corner, and 27 s give 135, which is 100 along x and 35 along z.
    for (const Case& c : std::vector<Case>{{1010, {50, 0, 0}}, {1020, {100, 0, 0}}, {1027, {100, 0, 35}}}) {
        EnginePushbackTruck vehicle;
        vehicle.Init(airport.parking->transform(), TruckAirport::kNow);
        vehicle.StartProcessSimulation(1000, airport.aircraft.get(), std::nullopt);
        vehicle.SetupGoToRamp(c.now, 1000, d);
        EXPECT_EQ(vehicle.Position(), c.at) << c.now;
        EXPECT_EQ(vehicle.Status().Value(), VehicleStatus::GoingToRamp);
        // Recorded under the present time, as the truck is still driving.
        EXPECT_EQ(vehicle.PositionAtEndOfSimulation().first, std::optional<int64_t>(c.now));
    }
    // Puts the truck on its spot in one step, without a drive back, although it was last sent to
    // the ramp.
    truck.SetVehiclesAvailableAtVehicleDepot(2000);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
    EXPECT_EQ(truck.Position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace airport
