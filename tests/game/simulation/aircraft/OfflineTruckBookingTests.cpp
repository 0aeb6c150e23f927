// The offline bookings of the pushback and stair trucks: the pushback truck is booked by the
// boarding step only once its call time (the end of boarding less the request lead) lies before
// `now`, called when its first availability lies before `now` and else queued; the stair truck is
// called when its first availability is at or before `now`. The truck free first is taken, the
// nearer of equals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/Utils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Airfield;

class OfflineTruckBookingTest : public ::testing::Test {
protected:
    OfflineTruckBookingTest() {
        GameEngine::InitGameDate(Airfield::kLanding);
        depot.StairTrucks.Add(&stairs);
        depot.PushbackTrucks.Add(&depotPushback);
        stairs.SetPosition({700, 0, 0});
        SimulationEngine::AddNewEngineBuildable(&depot);
        pushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback);
        stairsContract = std::make_unique<ContractInfo>("C2", field.pack.Model("aircraft_model_narrowbody_180"), "Blue", 500, 2.0, 1000);
    }
    ~OfflineTruckBookingTest() override {
        aircraft.clear();
        SimulationEngine::SetDefaultPushbackTruck(nullptr);
        SimulationEngine::RemoveEquipment(&depot);
    }
    EngineAircraft& Make(const std::string& id, bool withStairs) {
        flights.push_back(
            std::make_unique<PAXFlight>(id, "R1", withStairs ? stairsContract.get() : field.contract.get(), Airfield::kLanding, 0, 0));
        aircraft.push_back(std::make_unique<EngineAircraft>(*flights.back(), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{680, 0, 80}));
        EngineAircraft& made = *aircraft.back();
        made.SetBoardingStartTime(flights.back()->TheoreticalBoardingTime());
        return made;
    }
    static int64_t Lead() { return AircraftConfigData::GetAircraftFlowInfo()->PushbackRequestBeforeTaxiwayOut(); }
    static std::vector<SimulationReservation> Booked(const EngineVehicle<PushBackTruckInfo>& truck) {
        std::vector<SimulationReservation> booked;
        for (const SimulationReservation& r : truck.SimulationReservations())
            if (r.Reason && *r.Reason == ReservationReason::PushbackTruck && r.FlightId != "other") booked.push_back(r);
        return booked;
    }

    testing::EngineRig rig;
    Airfield field;
    EngineVehicleDepot depot;
    EngineStairTruck stairs;
    EnginePushbackTruck depotPushback;
    EnginePushbackTruck pushback;
    std::unique_ptr<ContractInfo> stairsContract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::vector<std::unique_ptr<EngineAircraft>> aircraft;
};

TEST_F(OfflineTruckBookingTest, ThePushbackTruckIsBookedAfterItsCallTimeCalledWhenFreeBeforeNowElseQueued) {
    ASSERT_GT(Lead(), 0);
    struct Case {
        const char* name;
        int64_t nowAfterCall;     // now - call time
        int64_t busyAfterCall;    // the truck is busy from 0 to call time + this (none when < 0)
        bool booked, queued;
        int64_t startAfterCall;   // the booking's start
    };
    const Case cases[] = {
        {"call time at now: none booked", 0, -1, false, false, 0},
        {"free: called at the call time", 1, -1, true, false, 0},
        {"free before now: called when free", 100, 50, true, false, 50},
        {"free only at now: queued", 100, 100, true, true, 100},
        {"free after now: queued", 100, 200, true, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineAircraft& boarding = Make(c.name, false);
        // The depot's truck is taken away: the default one is the only choice.
        depot.PushbackTrucks.Remove(&depotPushback);
        pushback.Reset();
        const int64_t end = flights.back()->TheoreticalBoardingTime() + boarding.AircraftType()->BoardingDuration();
        const int64_t call = end - Lead();
        if (c.busyAfterCall >= 0) pushback.AddReservation(0, call + c.busyAfterCall, "other", ReservationReason::PushbackTruck);
        const int64_t now = call + c.nowAfterCall;
        ASSERT_LT(now, end) << "still boarding at now";

        EXPECT_TRUE(boarding.LightSimulateBoardingProcess(now - 1000, now));
        EXPECT_EQ(boarding.Status().Value(), AircraftStatus::Boarding);
        EXPECT_EQ(boarding.EndOfBoarding(), end);
        if (!c.booked) {
            EXPECT_EQ(boarding.PushbackTruck(), nullptr) << "play requests it at its request time";
            EXPECT_TRUE(Booked(pushback).empty());
            continue;
        }
        ASSERT_EQ(boarding.PushbackTruck(), &pushback);
        EXPECT_EQ(pushback.MinimumPushbackTime(), end);
        EXPECT_EQ(pushback.IsQueued(), c.queued);
        EXPECT_EQ(pushback.CurrentAircraftValue(), &boarding);
        if (c.queued) {
            EXPECT_TRUE(Booked(pushback).empty()) << "a queued truck books nothing yet";
        } else {
            const std::vector<SimulationReservation> booked = Booked(pushback);
            ASSERT_EQ(booked.size(), 1u);
            EXPECT_EQ(booked[0].FromTime, call + c.startAfterCall);
            EXPECT_EQ(booked[0].ToTime, call + c.startAfterCall + pushback.TimeForTheoreticalFullProcess(&boarding));
            EXPECT_EQ(pushback.ArrivalAtRampTime(), call + c.startAfterCall + (booked[0].ToTime - booked[0].FromTime) -
                                                        EngineAircraft::PushbackDuration - Lead());
        }
    }
}

TEST_F(OfflineTruckBookingTest, TheTruckFreeFirstIsTakenTheNearerOfEquals) {
    EngineAircraft& boarding = Make("choice", false);
    const int64_t end = flights.back()->TheoreticalBoardingTime() + boarding.AircraftType()->BoardingDuration();
    const int64_t call = end - Lead();
    // Both free: the depot's truck stands nearer the ramp than the default one.
    depotPushback.SetPosition({690, 0, 80});
    pushback.SetPosition({0, 0, 0});
    ASSERT_TRUE(boarding.LightSimulateBoardingProcess(call - 1000, call + 1));
    EXPECT_EQ(boarding.PushbackTruck(), &depotPushback);

    // The nearer one busy past the call time: the farther, free one is taken.
    EngineAircraft& second = Make("choice2", false);
    depotPushback.AddReservation(0, call + 500, "other", ReservationReason::PushbackTruck);
    ASSERT_TRUE(second.LightSimulateBoardingProcess(call - 1000, call + 1));
    EXPECT_EQ(second.PushbackTruck(), &pushback);
}

TEST_F(OfflineTruckBookingTest, AStairTruckFreeOnlyAtNowIsCalledAtOnceAndOneFreeLaterIsQueued) {
    struct Case {
        const char* name;
        int64_t busyAfterNow;
        bool queued;
    };
    for (const Case c : {Case{"free at now", 0, false}, Case{"free after now", 60, true}}) {
        SCOPED_TRACE(c.name);
        EngineAircraft& parked = Make(c.name, true);
        ASSERT_TRUE(parked.NeedsStairTruck());
        stairs.Reset();
        const int64_t now = Airfield::kLanding + 2000;
        stairs.AddReservation(0, now + c.busyAfterNow, "other", ReservationReason::StairTruckBoarding);
        ASSERT_EQ(Utils::FindFirstAvailabilityInReservations(stairs.SimulationReservations(), now - 300,
                                                             stairs.TimeForTheoreticalFullProcess(&parked)),
                  now + c.busyAfterNow);
        parked.LightSimulationCallStairTruckIfNeeded(now, now - 300, true);
        ASSERT_EQ(parked.StairTruck(), &stairs);
        EXPECT_EQ(stairs.IsQueued(), c.queued);
        if (!c.queued) {
            EXPECT_EQ(stairs.CallTime(), now) << "called from its first availability";
        }
    }
}

// Aircraft replayed one after the other, landing close together, never share the runway or a
// truck at one time; only the pushback truck books each pushback twice (once when called, once
// when the pushback is timed), both for the same flight.
TEST_F(OfflineTruckBookingTest, ReplayedAircraftNeverOverlapOnTheRunwayOrATruckButForThePushbacksOwnSecondBooking) {
    for (int i = 0; i < 4; ++i) {
        EngineAircraft& replayed = Make("O" + std::to_string(i), true);
        flights.back()->ChangeTheoreticalLandingStartTime(Airfield::kLanding + 300 * i);
        ASSERT_FALSE(replayed.RunLightSimulation(Airfield::kLanding - 100, Airfield::kLanding + 86400)) << i;
        ASSERT_EQ(replayed.Status().Value(), AircraftStatus::Gone) << i;
    }
    const auto expectApart = [](const std::vector<SimulationReservation>& reservations, const char* what) {
        std::vector<SimulationReservation> booked;
        for (const SimulationReservation& r : reservations)
            if (r.Reason && r.ToTime > r.FromTime) booked.push_back(r);
        std::sort(booked.begin(), booked.end(), [](const auto& a, const auto& b) { return a.FromTime < b.FromTime; });
        for (size_t i = 0; i + 1 < booked.size(); ++i) {
            if (booked[i].FlightId == booked[i + 1].FlightId && booked[i].Reason == booked[i + 1].Reason &&
                booked[i].Reason == ReservationReason::PushbackTruck)
                continue;  // the pushback's own second booking
            EXPECT_LE(booked[i].ToTime, booked[i + 1].FromTime) << what << ": " << booked[i].FlightId << " and " << booked[i + 1].FlightId;
        }
        return booked.size();
    };
    EXPECT_GE(expectApart(EngineRunway::SimulationReservations(), "runway"), 8u) << "a landing and a take-off each";
    EXPECT_GE(expectApart(stairs.SimulationReservations(), "stair truck"), 1u);
    // The pushbacks went to the depot's truck, the first of the equally free and near ones.
    std::vector<SimulationReservation> pushbacks = depotPushback.SimulationReservations();
    for (const SimulationReservation& r : pushback.SimulationReservations()) pushbacks.push_back(r);
    EXPECT_GE(expectApart(pushbacks, "pushback trucks"), 8u);
    // The double booking: the call's and the pushback's, for each flight.
    std::map<std::string, int> perFlight;
    for (const SimulationReservation& r : pushbacks)
        if (r.Reason == ReservationReason::PushbackTruck) ++perFlight[r.FlightId];
    EXPECT_EQ(perFlight.size(), 4u);
    for (const auto& [flight, count] : perFlight) EXPECT_EQ(count, 2) << flight;
}

}  // namespace
}  // namespace airport
