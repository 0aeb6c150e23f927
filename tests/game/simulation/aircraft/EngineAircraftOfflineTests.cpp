// The offline chain of a passenger aircraft: each step timed from the one before and the aircraft
// handed over in the status of the step under way at `now`; the stair truck booked against its
// reservations (early or late, two aircraft never sharing it); the boarding handed over halfway;
// the take-off money booked once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Airfield;

constexpr int64_t kChainLanding = Airfield::kLanding;

// The airfield with a boarding desk at its ramp, a depot holding a stair truck and the default
// pushback truck.
class OfflineChainTest : public ::testing::Test {
protected:
    OfflineChainTest() {
        GameEngine::InitGameDate(kChainLanding);
        field.ramp.InitEngineBoardingDesks({&desk});
        stairs.SetPosition({700, 0, 0});
        depot.StairTrucks.Add(&stairs);
        SimulationEngine::AddNewEngineBuildable(&depot);
        pushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback);
        stairsContract = std::make_unique<ContractInfo>("C2", field.pack.Model("aircraft_model_narrowbody_180"), "Blue", 500, 2.0, 1000);
    }
    ~OfflineChainTest() override {
        aircraft.clear();
        SimulationEngine::SetDefaultPushbackTruck(nullptr);
        SimulationEngine::RemoveEquipment(&depot);
    }
    EngineAircraft& Make(const std::string& id, int64_t landing, bool withStairs) {
        flights.push_back(std::make_unique<PAXFlight>(id, "R1", withStairs ? stairsContract.get() : field.contract.get(), landing, 0, 0));
        aircraft.push_back(std::make_unique<EngineAircraft>(*flights.back(), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{-6000, 0, 0}));
        return *aircraft.back();
    }

    testing::EngineRig rig;
    Airfield field;
    EngineBoardingDesk desk;
    EngineVehicleDepot depot;
    EngineStairTruck stairs;
    EnginePushbackTruck pushback;
    std::unique_ptr<ContractInfo> stairsContract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::vector<std::unique_ptr<EngineAircraft>> aircraft;
};

TEST_F(OfflineChainTest, EachStepStartsWhereTheOneBeforeEndedAndTheStepUnderWayAtNowIsTheHandOverStatus) {
    // The whole stay once, long after it: the step times in order.
    EngineAircraft& whole = Make("W", kChainLanding, false);
    ASSERT_FALSE(whole.RunLightSimulation(kChainLanding - 100, kChainLanding + 86400));
    ASSERT_EQ(whole.Status().Value(), AircraftStatus::Gone);
    const PAXFlight& flight = *flights.back();
    EXPECT_EQ(whole.TaxiwayInStartTime(), whole.LandingEndTime());
    EXPECT_EQ(whole.EndOfParking().Value(), whole.TaxiwayInEndTime() + EngineAircraft::ParkingDuration);
    EXPECT_EQ(flight.RealDisembarkationStartTime(), whole.EndOfParking().Value()) << "no stairs: at the end of parking";
    EXPECT_EQ(whole.InspectionStartTime(), whole.DisembarkationEndTime());
    EXPECT_EQ(whole.WaitingStartTime(), whole.InspectionEndTime());
    EXPECT_GE(whole.BoardingStartTime(), whole.InspectionEndTime());
    EXPECT_EQ(flight.RealBoardingTime(), whole.BoardingStartTime());
    EXPECT_GE(whole.EndOfBoarding(), whole.BoardingStartTime());
    EXPECT_GE(whole.PushbackStartTime(), whole.EndOfBoarding());
    EXPECT_EQ(whole.PushbackEndTime(), whole.PushbackStartTime() + EngineAircraft::PushbackDuration);
    EXPECT_EQ(whole.TaxiwayOutStartTime(), whole.PushbackEndTime());
    EXPECT_GT(whole.TaxiwayOutEndTime(), whole.TaxiwayOutStartTime());
    EXPECT_GT(whole.EndOfTakeOff(), whole.TaxiwayOutEndTime());
    EXPECT_EQ(flight.RealTakeOffEndTime(), whole.EndOfTakeOff());
    // The replayed passengers' deadline: play takes them until the pushback starts.
    const int64_t leave = flight.ReplayRampLeaveTime();
    EXPECT_EQ(leave, std::max(whole.EndOfBoarding(), whole.PushbackStartTime()));

    // The same flight replayed to a time inside each step stops there.
    struct Case {
        const char* name;
        int64_t now;
        AircraftStatus status;
    };
    const std::vector<Case> cases{
        {"taxiing in", whole.TaxiwayInEndTime() - 1, AircraftStatus::TaxiwayIn},
        {"parking", whole.EndOfParking().Value() - 1, AircraftStatus::Parking},
        {"inspected", whole.InspectionEndTime() - 1, AircraftStatus::BeingInspected},
        {"waiting for the boarding time", whole.BoardingStartTime() - 1, AircraftStatus::Waiting},
        {"boarding", whole.EndOfBoarding() - 1, AircraftStatus::Boarding},
        {"pushing back", whole.PushbackEndTime() - 1, AircraftStatus::Pushback},
        {"taxiing out", whole.TaxiwayOutEndTime() - 1, AircraftStatus::TaxiwayOut},
        {"taking off", whole.EndOfTakeOff() - 1, AircraftStatus::TakingOff},
    };
    for (const Case& c : cases) {
        if (c.status == AircraftStatus::Waiting && whole.BoardingStartTime() == whole.InspectionEndTime()) continue;
        RuntimeRegistry::ResetAll();
        testing::EngineRig rig2;
        Airfield local;
        EngineBoardingDesk localDesk;
        local.ramp.InitEngineBoardingDesks({&localDesk});
        EnginePushbackTruck localPushback;
        localPushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&localPushback);
        PAXFlight replayed("W", "R1", local.contract.get(), kChainLanding, 0, 0);
        EngineAircraft replay(replayed, AircraftConfigData::GetAircraftSpeedInfo(), Vector3{-6000, 0, 0});
        const bool underWay = replay.RunLightSimulation(kChainLanding - 100, c.now);
        EXPECT_TRUE(underWay) << c.name;
        const AircraftStatus status = replay.Status().Value();
        EXPECT_TRUE(status == c.status || (c.status == AircraftStatus::TakingOff && status == AircraftStatus::TakingOffOnRunway))
            << c.name << ": " << static_cast<int>(status);
        // Not flown while under way, the take-off too: its end time comes with its charge.
        EXPECT_EQ(replayed.RealTakeOffEndTime(), 0) << c.name;
        const bool pushedBack = static_cast<int>(c.status) >= static_cast<int>(AircraftStatus::Pushback);
        EXPECT_EQ(replayed.ReplayRampLeaveTime(), pushedBack ? leave : PAXFlight::StillAtRamp) << c.name;
        SimulationEngine::SetDefaultPushbackTruck(nullptr);
    }
}

TEST_F(OfflineChainTest, BoardingHandedOverHalfwayCallsItsNextWaveAtTheFirstWaveTimeAtOrAfterNow) {
    EngineAircraft& boarding = Make("B", kChainLanding, false);
    const PAXAircraftType* type = boarding.AircraftType();
    ASSERT_NE(type, nullptr);
    const int64_t wave = type->BoardingWaveDuration();
    ASSERT_GT(wave, 0);
    ASSERT_GE(type->BoardingWavesCount(), 2);
    const int64_t now = kChainLanding + 10000;
    boarding.SetBoardingStartTime(now - wave - wave / 6);  // begun a wave and a sixth ago
    boarding.SetAircraftAsCurrentlyBoarding(now);
    EXPECT_EQ(boarding.Status().Value(), AircraftStatus::Boarding);
    EXPECT_EQ(boarding.NextBoardingTriggeredTime(), boarding.BoardingStartTime() + 2 * wave);
    // Never past the last wave.
    boarding.SetBoardingStartTime(now - 100 * wave * type->BoardingWavesCount());
    boarding.SetAircraftAsCurrentlyBoarding(now);
    EXPECT_EQ(boarding.NextBoardingTriggeredTime(), boarding.BoardingStartTime() + wave * type->BoardingWavesCount());
}

TEST_F(OfflineChainTest, TheStairTruckStartsDisembarkingAtTheEndOfParkingOrAtItsLaterArrivalAndIsNeverSharedAtOneTime) {
    EngineAircraft& first = Make("S1", kChainLanding, true);
    ASSERT_TRUE(first.NeedsStairTruck());
    ASSERT_FALSE(first.RunLightSimulation(kChainLanding - 100, kChainLanding + 86400));
    EXPECT_EQ(flights.back()->RealDisembarkationStartTime(), first.EndOfParking().Value()) << "a free truck was there first";
    EXPECT_EQ(first.StairTruck(), nullptr) << "released after boarding";

    // The next aircraft lands while the truck is still busy with the first one's boarding: it
    // waits for the truck, which comes once free, and starts on its arrival.
    const std::vector<SimulationReservation> before = stairs.SimulationReservations();
    EngineAircraft& second = Make("S2", first.BoardingStartTime() - 600, true);
    ASSERT_FALSE(second.RunLightSimulation(kChainLanding - 100, kChainLanding + 86400));
    EXPECT_GE(flights.back()->RealDisembarkationStartTime(), second.EndOfParking().Value());
    std::vector<SimulationReservation> reservations = stairs.SimulationReservations();
    ASSERT_GT(reservations.size(), before.size());
    // Apart from the block kept from play (no reason), no two reservations of the truck overlap.
    std::vector<SimulationReservation> booked;
    for (const SimulationReservation& r : reservations)
        if (r.Reason) booked.push_back(r);
    for (size_t i = 0; i + 1 < booked.size(); ++i)
        EXPECT_LE(booked[i].ToTime, booked[i + 1].FromTime) << booked[i].FlightId << " and " << booked[i + 1].FlightId;
}

TEST_F(OfflineChainTest, AFlightWhoseRampHasNoBoardingDeskIsCancelledAtItsOfflineLanding) {
    field.ramp.InitEngineBoardingDesks({});
    EngineAircraft& lone = Make("N", kChainLanding, false);
    EXPECT_FALSE(lone.RunLightSimulation(kChainLanding - 100, kChainLanding + 3600));
    EXPECT_TRUE(flights.back()->IsCancelled());
    EXPECT_EQ(flights.back()->RealLandingStartTime(), 0);
}

}  // namespace
}  // namespace airport
