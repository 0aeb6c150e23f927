// The offline journey's desk steps: the walk to a desk placed on its leg, the desk serving one
// passenger at a time through its LastFreedTime, passengers mid-service at `now` each on a free
// position, the line-up behind a queue by the desk's quarter turn, the flight missed when its
// aircraft left (the planned taxi-out start before the aircraft is replayed), and the passenger
// leaving security at its boarding time going straight to the desk, and the replayed shopping
// stopping when play stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Quaternion.h"
#include "game/simulation/core/LightSimulationPassengers.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::FixtureTerminal;

// A departing passenger walking at 1 unit a second, at check-in desk A from `entry`.
EnginePassenger& AtCheckIn(FixtureTerminal& terminal, PAXFlight& flight, int32_t index, int64_t entry) {
    EnginePassenger& p = terminal.Spawn(flight, index);
    p.SetSpeed(1.0f);
    if (p.EngineCheckInDesk() != &terminal.checkInA) {
        terminal.checkInB.RemoveCurrentPassenger(&p);
        terminal.checkInA.AddCurrentPassenger(&p);
        p.SetEngineCheckInDesk(&terminal.checkInA);
    }
    EnginePassengerTestAccess::SetStay(p, Area::CheckIn, entry, 0);
    return p;
}

TEST(OfflineJourney, TheWalkToADeskIsPlacedOnItsLegUntilItEndsThenTimesTheArrival) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& p = terminal.Spawn(flight, 0);
    p.SetSpeed(1.0f);
    ASSERT_EQ(p.EngineCheckInDesk(), &terminal.checkInA);
    // From the entrance (0,0,0) to A's entry (10,0,-3): sqrt(109) x 1.05 = 10.96, so 11 s.
    const int64_t spawn = p.SpawnTime();
    EXPECT_TRUE(p.SimulateGoToCheckInDesk(spawn + 5));
    EXPECT_TRUE(p.NeedsWarp());
    EXPECT_EQ(p.CheckInProcessStatus(), EquipmentProcessStatus::GoingToEntryPoint);
    EXPECT_NEAR(p.Position().x, 10.0f * 5.0f / 11.0f, 1e-4f);
    EXPECT_NEAR(p.Position().z, -3.0f * 5.0f / 11.0f, 1e-4f);
    EXPECT_FALSE(p.SimulateGoToCheckInDesk(spawn + 11));
    EXPECT_EQ(p.CheckinDeskEntryTime(), spawn + 11);
    EXPECT_FALSE(p.NeedsDestroy());
}

// A walk's time is its flat distance over the walking speed times the leg's factor, to the
// nearest second; a passenger with no speed gets no time rather than an endless walk.
TEST(OfflineJourney, AWalkTakesItsFlatDistanceOverTheSpeedTimesTheFactor) {
    struct Case {
        const char* name;
        Vector3 from;
        float speed;
        int64_t seconds;  // 21 units at the factor 1.05
    };
    const Case cases[] = {
        {"at 1.0", {0, 0, 0}, 1.0f, 22},
        {"at 2.0", {0, 0, 0}, 2.0f, 11},
        {"a height difference does not count", {0, 5, 0}, 1.0f, 22},
        {"no speed", {0, 0, 0}, 0.0f, 0},
    };
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& p = terminal.Spawn(flight, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.SetSpeed(c.speed);
        EXPECT_EQ(p.TimeToGoTo(c.from, Vector3(21, 0, 0), 1.05f), c.seconds);
    }
}

// Where the one passenger stands at `now` on an empty desk of two positions serving in 60 s: the
// service is split over the positions, and a step ending at the deadline misses the flight.
TEST(OfflineJourney, TheDeskStepsAtNowWithTheServiceSplitAndTheDeadline) {
    struct Case {
        const char* name;
        int64_t leaveBeforeDeadline;  // the planned end of the service, before the taxi-out start
        int64_t nowAfterStart;        // `now`, from the start of the service
        bool missed;
        EquipmentProcessStatus status;  // when not missed
    };
    const Case cases[] = {
        {"mid-service", 100, 10, false, EquipmentProcessStatus::InProgress},
        {"the service's last second", 100, 29, false, EquipmentProcessStatus::InProgress},
        {"the service ends exactly at the deadline", 0, 10, true, EquipmentProcessStatus::InProgress},
        {"a second before the deadline, still in time", 1, 28, false, EquipmentProcessStatus::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureTerminal terminal;
        PAXFlight& flight = terminal.NewFlight("F");
        EngineCheckInDesk& desk = terminal.checkInA;
        desk.SetAverageValues(1.0f);
        const int64_t deadline = flight.TheoreticalTaxiwayOutStartTime();
        ASSERT_EQ(desk.TimeAtActionPoint(deadline), 60);
        ASSERT_EQ(desk.ActionPoints().size(), 2u);
        EnginePassenger& probe = AtCheckIn(terminal, flight, 0, 0);
        const int64_t toWaiting = probe.TimeToGoTo(Vector3(10, 0, -3), Vector3(14, 0, -3), 1.0f);
        const int64_t toPosition = probe.TimeToGoTo(desk.AverageDistanceFromWaitingPointToActionPoint(), 1.2f);
        const int64_t start = deadline - c.leaveBeforeDeadline - 30;
        EnginePassenger& p = AtCheckIn(terminal, flight, 1, start - toPosition - toWaiting);
        const bool underWay = p.SimulateCheckInDeskProcessWithQueue(start + c.nowAfterStart);
        EXPECT_EQ(p.NeedsDestroy(), c.missed);
        if (c.missed) {
            EXPECT_FALSE(underWay);
            EXPECT_EQ(std::count(desk.CurrentPassengers().begin(), desk.CurrentPassengers().end(), &p), 0);
            continue;
        }
        EXPECT_TRUE(underWay);
        EXPECT_EQ(p.CheckInProcessStatus(), c.status);
        EXPECT_EQ(p.CheckInActionProcessStartTime(), start);
        EXPECT_EQ(p.CurrentActionPoint(), &desk.ActionPoints()[0]) << "the first free position";
    }
}

TEST(OfflineJourney, ADeskServesOnePassengerAtATimeAndSplitsItsServiceOverItsPositions) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EngineCheckInDesk& desk = terminal.checkInA;
    desk.SetAverageValues(1.0f);
    const int64_t t = FixtureTerminal::Start() + 100;
    EnginePassenger& first = AtCheckIn(terminal, flight, 0, t);
    EnginePassenger& second = AtCheckIn(terminal, flight, 1, t + 10);
    const int64_t later = t + 3600;
    ASSERT_FALSE(first.SimulateCheckInDeskProcessWithQueue(later));
    ASSERT_FALSE(second.SimulateCheckInDeskProcessWithQueue(later));

    const int64_t toWaiting = first.TimeToGoTo(Vector3(10, 0, -3), Vector3(14, 0, -3), 1.0f);
    const int64_t toPosition = first.TimeToGoTo(desk.AverageDistanceFromWaitingPointToActionPoint(), 1.2f);
    const int64_t service = std::llround(static_cast<double>(desk.TimeAtActionPoint(t)) / 2.0);  // two positions
    EXPECT_EQ(first.CheckInDeskGoToActionPointStartTime(), t + toWaiting);
    EXPECT_EQ(first.CheckInActionProcessStartTime(), t + toWaiting + toPosition);
    EXPECT_EQ(first.CheckInDeskLeaveActionPointTime() - first.CheckInActionProcessStartTime(), service);
    // The second walks to a position when the first leaves it, not when it reaches the queue.
    ASSERT_GT(service, 10);
    EXPECT_EQ(second.CheckInDeskGoToActionPointStartTime(), first.CheckInDeskLeaveActionPointTime());
    EXPECT_EQ(desk.GetLastFreedTime(), second.CheckInDeskLeaveActionPointTime());
    for (const EnginePassenger* p : {&first, &second}) {
        EXPECT_EQ(p->CheckInProcessStatus(), EquipmentProcessStatus::Done);
        EXPECT_GT(p->CheckinDeskExitTime(), p->CheckInDeskLeaveActionPointTime());
    }
    EXPECT_TRUE(desk.CurrentPassengers().empty());
}

TEST(OfflineJourney, PassengersMidServiceAtNowEachHoldAFreePosition) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EngineCheckInDesk& desk = terminal.checkInA;
    desk.SetAverageValues(1.0f);
    const int64_t t = FixtureTerminal::Start() + 100;
    EnginePassenger& first = AtCheckIn(terminal, flight, 0, t);
    EnginePassenger& second = AtCheckIn(terminal, flight, 1, t);
    // Both reach the empty desk together; at `now` both are being served.
    const int64_t now = t + first.TimeToGoTo(Vector3(10, 0, -3), Vector3(14, 0, -3), 1.0f) +
                        first.TimeToGoTo(desk.AverageDistanceFromWaitingPointToActionPoint(), 1.2f) + 1;
    ASSERT_TRUE(first.SimulateCheckInDeskProcessWithQueue(now));
    ASSERT_TRUE(second.SimulateCheckInDeskProcessWithQueue(now));
    for (const EnginePassenger* p : {&first, &second}) {
        EXPECT_EQ(p->CheckInProcessStatus(), EquipmentProcessStatus::InProgress);
        EXPECT_EQ(p->State(), PassengerState::Action);
        EXPECT_TRUE(p->NeedsWarp());
        ASSERT_NE(p->CurrentActionPoint(), nullptr);
        EXPECT_TRUE(p->CurrentActionPoint()->IsOccupied());
        EXPECT_EQ(p->Position(), p->CurrentActionPoint()->Position());
    }
    EXPECT_EQ(first.CurrentActionPoint(), &desk.ActionPoints()[0]);
    EXPECT_EQ(second.CurrentActionPoint(), &desk.ActionPoints()[1]);
    // A third finds both positions held and waits at the waiting point.
    EnginePassenger& third = AtCheckIn(terminal, flight, 2, t);
    EXPECT_TRUE(third.SimulateCheckInDeskProcessWithQueue(now));
    EXPECT_EQ(third.State(), PassengerState::Idle);
    EXPECT_EQ(third.Position(), Vector3(14, 0, -3));
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(&third), 0);
}

TEST(OfflineJourney, APassengerJoiningAQueueLinesUpAwayFromTheDeskByItsNearestQuarterTurn) {
    struct Case {
        float yaw;
        Vector3 place;  // the third in the queue (rank 2), from the waiting point (14,0,-3)
    };
    const std::vector<Case> cases = {
        {0.0f, {14, 0, -5}}, {90.0f, {12, 0, -3}}, {180.0f, {14, 0, -1}}, {270.0f, {16, 0, -3}},
        {355.0f, {14, 0, -5}},  // just under a whole turn: the 0-degree desk
        {93.0f, {12, 0, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        FixtureTerminal terminal;
        PAXFlight& flight = terminal.NewFlight("F");
        EngineCheckInDesk& desk = terminal.checkInA;
        desk.SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
        EnginePassenger& ahead1 = AtCheckIn(terminal, flight, 0, FixtureTerminal::Start());
        EnginePassenger& ahead2 = AtCheckIn(terminal, flight, 1, FixtureTerminal::Start());
        desk.AddWaitingPassenger(&ahead1);
        desk.AddWaitingPassenger(&ahead2);
        EnginePassenger& p = AtCheckIn(terminal, flight, 2, FixtureTerminal::Start() + 50);
        ASSERT_TRUE(p.SimulateCheckInDeskProcessWithQueue(FixtureTerminal::Start() + 3600));
        EXPECT_NEAR(p.Position().x, c.place.x, 1e-3f);
        EXPECT_NEAR(p.Position().z, c.place.z, 1e-3f);
        EXPECT_EQ(p.CheckInProcessStatus(), EquipmentProcessStatus::GoingToWaitingPoint);
        EXPECT_EQ(p.State(), PassengerState::Idle);
        EXPECT_TRUE(p.NeedsWarp());
    }
}

TEST(OfflineJourney, AStageEndingAtTheTaxiOutStartMissesTheFlight) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EngineCheckInDesk& desk = terminal.checkInA;
    const int64_t deadline = flight.TheoreticalTaxiwayOutStartTime();
    // The walk from the entry to the waiting point (4 s) ends exactly at the deadline.
    EnginePassenger& p = AtCheckIn(terminal, flight, 0, deadline - 4);
    ASSERT_EQ(p.TimeToGoTo(Vector3(10, 0, -3), Vector3(14, 0, -3), 1.0f), 4);
    EXPECT_FALSE(p.SimulateCheckInDeskProcessWithQueue(deadline + 100));
    EXPECT_TRUE(p.NeedsDestroy());
    EXPECT_EQ(std::count(desk.CurrentPassengers().begin(), desk.CurrentPassengers().end(), &p), 0);
    // A second earlier is in time.
    EnginePassenger& q = AtCheckIn(terminal, flight, 1, deadline - 5);
    EXPECT_TRUE(q.SimulateCheckInDeskProcessWithQueue(deadline - 2));
    EXPECT_FALSE(q.NeedsDestroy());
}

TEST(OfflineJourney, TheDeadlineIsWhenTheReplayedAircraftLeftItsRampThePlannedTaxiOutBeforeThat) {
    // The walk from the entry to the waiting point (4 s) ends at the planned taxi-out start + 100.
    struct Case {
        const char* name;
        int64_t leaveAfterPlan;  // the aircraft's ramp-leave time minus the planned taxi-out start
        bool notReplayed;
        bool stillAtRamp;
        bool missed;
    };
    const std::vector<Case> cases{
        {"aircraft not replayed: the planned taxi-out", 0, true, false, true},
        {"aircraft left 10 minutes late", 600, false, false, false},
        {"aircraft left as the walk ends", 100, false, false, true},
        {"aircraft still at its ramp", 0, false, true, false},
    };
    for (const Case& c : cases) {
        FixtureTerminal terminal;
        PAXFlight& flight = terminal.NewFlight("F");
        const int64_t plan = flight.TheoreticalTaxiwayOutStartTime();
        if (!c.notReplayed) flight.SetReplayRampLeaveTime(c.stillAtRamp ? PAXFlight::StillAtRamp : plan + c.leaveAfterPlan);
        EnginePassenger& p = AtCheckIn(terminal, flight, 0, plan + 96);
        p.SimulateCheckInDeskProcessWithQueue(plan + 98);
        EXPECT_EQ(p.NeedsDestroy(), c.missed) << c.name;
    }
}

TEST(OfflineJourney, APassengerLeavingSecurityAtItsWavesBoardingTimeGoesStraightToTheBoardingDesk) {
    // As in play, whether or not its aircraft has started boarding; a second earlier it waits in
    // the gate area for the call.
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    ASSERT_EQ(flight.RealBoardingTime(), 0);
    EnginePassenger& late = terminal.Spawn(flight, 0);
    EnginePassenger& early = terminal.Spawn(flight, 1);
    const int64_t boarding = late.BoardingTheoreticalStartTime();
    ASSERT_EQ(early.BoardingTheoreticalStartTime(), boarding) << "both in the first wave";
    EnginePassengerTestAccess::SetStay(late, Area::Security, boarding - 60, boarding);
    EnginePassengerTestAccess::SetStay(early, Area::Security, boarding - 61, boarding - 1);
    ASSERT_TRUE(late.LeftSecurityForBoarding());
    ASSERT_FALSE(early.LeftSecurityForBoarding());
    late.SimulateOnDepartureAfterSecurityGate(boarding + 30);
    EXPECT_EQ(late.BoardingRealStartTime(), boarding);
    EXPECT_FALSE(late.Shopping());
    EXPECT_TRUE(early.SimulateOnDepartureAfterSecurityGate(boarding + 30));
    EXPECT_EQ(early.BoardingRealStartTime(), 0);
}

TEST(OfflineJourney, ShoppingStopsBeforeTheWavesPlannedBoardingHoweverLateTheAircraftBoards) {
    // Play stops a passenger's shopping on its own clock: an aircraft boarding 40 minutes late, or
    // not yet, gives it no more time at the shops.
    struct Case {
        const char* name;
        int64_t realBoardingAfterPlan;  // 0: the aircraft has not boarded by `now`
        int64_t nowAfterPlan;
        bool limitedByNow;
    };
    const Case cases[] = {
        {"late aircraft, long after", 2400, 7200, false},
        {"not boarded yet, long after", 0, 7200, false},
        {"on time, long after", 1, 7200, false},
        {"late aircraft, the replay ends before the stop", 2400, -3600, true},
    };
    constexpr int64_t kMinimumTimeToShop = 120;
    for (const Case& c : cases) {
        FixtureTerminal terminal;
        PAXFlight& flight = terminal.NewFlight("F");
        EnginePassenger& p = terminal.Spawn(flight, 0);
        const int64_t plan = p.BoardingTheoreticalStartTime();
        if (c.realBoardingAfterPlan != 0) flight.SetRealBoardingTime(plan + c.realBoardingAfterPlan);
        const int64_t now = plan + c.nowAfterPlan;
        const int64_t expected = c.limitedByNow ? now - kMinimumTimeToShop : p.StopShoppingTime();
        EXPECT_EQ(light_simulation_passengers::ShoppingLimit(p, now, kMinimumTimeToShop), expected) << c.name;
        EXPECT_LE(light_simulation_passengers::ShoppingLimit(p, now, kMinimumTimeToShop), p.StopShoppingTime()) << c.name;
    }
}

}  // namespace
}  // namespace airport
