// The pushback truck: the airport's built-in truck from the starting airport's data, usable with
// no agents; its full-service time; the missing hook point and the missing ramp reported; and
// the offline pushback, not started, under way up to its end included, then done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::TruckAirport;

// Both matches are by substring, and the count runs over whatever the reporter holds. A test
// should pass a text specific enough, such as one with the ramp or aircraft id, for an exact count
// to mean something.
int Reports(const std::string& text) {
    int count = 0;
    for (const auto& report : platform::CrashReporter::Reports())
        if (report.type.find("PushbackHookPointCustomException") != std::string::npos && report.message.find(text) != std::string::npos)
            ++count;
    return count;
}

// The truck starts at the airport's parking place and gets no agents here. It is declared after
// the airport, so it is destroyed first, while the parking transform it was given still exists.
class EnginePushbackTruckTest : public ::testing::Test {
protected:
    void SetUp() override { truck.Init(airport.parking->transform(), TruckAirport::kNow); }
    // Read from the configuration, so the expected durations follow the content pack instead of
    // repeating its number.
    int64_t Lead() const { return AircraftConfigData::GetAircraftFlowInfo()->PushbackRequestBeforeTaxiwayOut(); }

    TruckAirport airport;
    EnginePushbackTruck truck;
};

// Two trucks exist in this test: the fixture's, which lacks its agent, and the built-in one, which
// needs none. That is why the list of usable trucks holds the built-in one alone.
TEST_F(EnginePushbackTruckTest, TheStartingAirportHasADefaultTruckUsableWithoutAgents) {
    const BuilderConfigInfo* builder = airport.airside.pack.pack->Get<BuilderConfigInfo>();
    ASSERT_TRUE(builder && builder->DefaultBuildables());
    auto vehicles = StartingVehicles::Build(*builder->DefaultBuildables());
    EnginePushbackTruck* builtIn = vehicles->DefaultPushbackTruck();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->IsDefaultPushback());
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), builtIn);
    EXPECT_EQ(builtIn->Position(), Vector3(520, 0, 445)) << "the default depot's default parking spot";
    EXPECT_EQ(builtIn->GetVehicleInfo(), airport.pushbackInfo);
    EXPECT_EQ(builtIn->AssignedAgentsCount().Value(), 0);
    EXPECT_TRUE(builtIn->HasRequiredAgents());
    EXPECT_TRUE(builtIn->IsOperational().Value());
    EXPECT_FALSE(truck.HasRequiredAgents()) << "a depot's truck needs its agent";
    EXPECT_EQ(SimulationEngine::GetAllUsablePushbackTrucks(), std::vector<EnginePushbackTruck*>{builtIn});

    // With no agent anywhere, an aircraft's pushback is served by it.
    builtIn->StartProcess(TruckAirport::kNow, airport.aircraft.get());
    ASSERT_GT(TruckAirport::DriveUntilStops(*builtIn, VehicleStatus::GoingToRamp), 0);
    EXPECT_EQ(builtIn->Position(), TruckAirport::kPushbackHook);
    builtIn->StartPushback();
    builtIn->EndPushback();
    ASSERT_GT(TruckAirport::DriveUntilStops(*builtIn, VehicleStatus::BackToParkingPosition), 0);
    EXPECT_EQ(builtIn->Position(), Vector3(520, 0, 445));

    SimulationEngine::ResetGlobalTrucks();
    EXPECT_EQ(builtIn->SimulationReservations().size(), 1u);

    // Destroying the vehicles must also clear the global pointer, or later code would reach a dead
    // truck. The builtIn pointer may not be used after this line.
    vehicles.reset();
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), nullptr);
}

// The two legs are timed one after the other, not as a diagonal: 100 / 5 = 20 and 80 / 5 = 16, so
// 36 seconds of driving. The pushback of 270 and the configured lead come on top.
TEST_F(EnginePushbackTruckTest, TheFullServiceIsTheDriveThePushbackAndThePassengerAircraftsLead) {
    // (100 along x, 80 along z) at 5.
    EXPECT_EQ(truck.TimeForTheoreticalFullProcess(airport.aircraft.get()), 20 + 16 + 270 + Lead());
}

TEST_F(EnginePushbackTruckTest, AMissingHookPointOrRampIsReportedAndTheTruckStillTimed) {
    EngineGeneralAviationRamp gaRamp;
    gaRamp.SetUID("ga_ramp_1");
    gaRamp.SetPosition({30, 0, 40});
    airport.aircraft->SetEngineRamp(&gaRamp);
    // Without a hook point the drive is a straight line to the ramp's position: (30, 40) has
    // length 50, which takes 10 seconds at 5.
    EXPECT_EQ(truck.TimeForTheoreticalFullProcess(airport.aircraft.get()), 10 + 270 + Lead()) << "straight to the ramp";
    EXPECT_EQ(Reports("EngineRamp's pushback hook point is null, ramp ga_ramp_1, aircraft F1"), 1);

    // With no ramp the drive counts as 0 seconds. This also takes the local gaRamp off the
    // aircraft before it goes out of scope.
    airport.aircraft->SetEngineRamp(nullptr);
    EXPECT_EQ(truck.TimeForTheoreticalFullProcess(airport.aircraft.get()), 270 + Lead());
    EXPECT_EQ(Reports("Aircraft has no ramp: aircraft F1"), 1);
}

// The truck arrives 36 seconds after the request but boarding ends at 100, so the pushback runs
// from 100 to 370. The way back takes another 36 seconds, which makes the truck available at 406.
TEST_F(EnginePushbackTruckTest, OfflinePushbackIsNotStartedThenUnderWayUpToItsEndThenDone) {
    const int64_t request = TruckAirport::kNow;
    const int64_t arrival = request + 36;
    const int64_t boardingEnd = request + 100;
    const int64_t end = boardingEnd + 270;
    struct Case {
        const char* name;
        int64_t now;
        int result;
        VehicleStatus status;
    };
    // Both bounds count as in progress: done needs a time strictly after the end, so 370 is still
    // under way and 371 is on the way back.
    const std::vector<Case> cases = {
        {"before the start", boardingEnd - 1, EnginePushbackTruck::kPushbackNotStarted, VehicleStatus::Waiting},
        {"at the start", boardingEnd, EnginePushbackTruck::kPushbackInProgress, VehicleStatus::Waiting},
        {"exactly at the end", end, EnginePushbackTruck::kPushbackInProgress, VehicleStatus::Waiting},
        {"one second later: on its way back", end + 1, EnginePushbackTruck::kPushbackDone, VehicleStatus::BackToParkingPosition},
        {"back at the depot", end + 36, EnginePushbackTruck::kPushbackDone, VehicleStatus::Available},
    };
    for (const Case& c : cases) {
        // A new truck for each case, because the calls below leave a status and reservations
        // behind.
        EnginePushbackTruck vehicle;
        vehicle.Init(airport.parking->transform(), TruckAirport::kNow);
        // The call comes first, since it sets the arrival time that the start of the pushback is
        // later compared with.
        vehicle.LightSimulateCall(request, c.now, request, airport.aircraft.get());
        EXPECT_EQ(vehicle.ArrivalAtRampTime(), arrival) << c.name;
        vehicle.SetMinimumPushbackTime(boardingEnd);
        EXPECT_EQ(vehicle.LightSimulate(request, c.now, airport.aircraft.get(), 270), c.result) << c.name;
        EXPECT_EQ(vehicle.PushbackStartTime(), boardingEnd) << c.name;
        EXPECT_EQ(vehicle.Status().Value(), c.status) << c.name;
        if (c.result == EnginePushbackTruck::kPushbackDone) {
            EXPECT_EQ(vehicle.PushbackEndTime(), end) << c.name;
            EXPECT_FALSE(vehicle.ServingAircraft().Value()) << c.name;
            EXPECT_EQ(vehicle.CurrentAircraftValue(), nullptr) << c.name;
        }
        // The call's reservation, then the pushback's.
        ASSERT_EQ(vehicle.SimulationReservations().size(), 2u) << c.name;
        // The slot is booked in full even when the pushback has not started at the simulated time.
        EXPECT_EQ(vehicle.SimulationReservations()[1].FromTime, boardingEnd) << c.name;
        EXPECT_EQ(vehicle.SimulationReservations()[1].ToTime, end) << c.name;
    }
}

// The start is the later of the arrival and the minimum time: 36 against 10 gives 36. At 20
// seconds the minimum has passed, yet the truck is still driving, so nothing has started.
TEST_F(EnginePushbackTruckTest, APushbackWaitsForTheTrucksArrivalWhenItComesAfterTheBoarding) {
    truck.LightSimulateCall(TruckAirport::kNow, TruckAirport::kNow, TruckAirport::kNow, airport.aircraft.get());
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::GoingToRamp);
    truck.SetMinimumPushbackTime(TruckAirport::kNow + 10);
    EXPECT_EQ(truck.LightSimulate(TruckAirport::kNow, TruckAirport::kNow + 20, airport.aircraft.get(), 270),
              EnginePushbackTruck::kPushbackNotStarted);
    EXPECT_EQ(truck.PushbackStartTime(), TruckAirport::kNow + 36);
}

}  // namespace
}  // namespace airport
