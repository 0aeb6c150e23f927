/*
 * Checks the queuing model against times worked out by hand, from a single desk up to whole
 * airport runs. Small builders turn plain numbers into parameters, flights and passenger flows.
 * Step then drives one waiting area through a clock that the test supplies, and the later tests
 * give a complete airport to SimulationMain::Run instead. Times are whole seconds, and the model
 * acts only at the steps it is called for, so many expected values depend on the step as well as
 * on the desk's process time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/simulation/queuing/QueuingModel.h"
#include "game/simulation/queuing/SimulationMain.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::Pellumbra {
namespace {

ProcessDesk::Parameters Desk(double seconds) { return ProcessDesk::Parameters{seconds}; }

// An empty desk list is allowed and gives a system that can serve nobody, which two tests below
// rely on. The id is set apart from the position in the area, so the two can differ.
QueuingSystem::Parameters System(int32_t id, std::vector<double> desks) {
    QueuingSystem::Parameters parameters;
    parameters.Id = id;
    for (const double d : desks) parameters.ProcessDeskParameters.push_back(Desk(d));
    return parameters;
}

WaitingArea::Parameters Area(WaitingAreaType type, std::vector<QueuingSystem::Parameters> systems) {
    WaitingArea::Parameters parameters;
    parameters.Type = type;
    parameters.QueuingSystemParameters = std::move(systems);
    return parameters;
}

// A flight departs at landing + parking and boards during the last `boarding` seconds before that.
// With landing 0, parking 2000 and boarding 1000 the gate is open in [1000, 2000).
Flight MakeFlight(int64_t number, int32_t pax, int64_t landing, int64_t parking, int32_t gate = 0, int64_t boarding = 1800) {
    Flight flight;
    flight.FlightNumber = number;
    flight.Aircraft.Name = "Test";
    flight.Aircraft.Pax = pax;
    flight.LandingTime = landing;
    flight.ParkingDurationSec = parking;
    flight.BoardingDurationSec = boarding;
    flight.BoardingGateId = gate;
    return flight;
}

// Departing passengers of a flight, all stamped with one time.
PassengerFlow Arrive(const Flight& flight, int64_t time, int count, int firstIndex = 0) {
    // The index is part of the passenger's id. A second call for the same flight therefore passes
    // a firstIndex past those already used, or two passengers would share one id.
    PassengerFlow flow;
    for (int i = 0; i < count; ++i)
        flow.AddPassenger(time, Passenger(flight, time, true, firstIndex + i, PassengerArrivingStatus::Normal));
    return flow;
}

// What the tests keep of a passenger who left. `queuing` is the time recorded for the type of the
// area that was stepped, and reads -1 if none was recorded.
struct Exit {
    int64_t time;
    std::string id;
    bool missed;
    int64_t queuing;
};

// Steps an area from `from` to `to`, feeding `at` the given flow; gives who left when.
std::vector<Exit> Step(WaitingArea& area, int64_t from, int64_t to, int64_t step, int64_t at, const PassengerFlow& in,
                       std::vector<int>* queueLengths = nullptr) {
    // Both ends are included. The flow goes in only when the clock equals `at` exactly, so `at`
    // must be from + k * step; with another value nobody would ever enter and the result would be
    // empty.
    std::vector<Exit> exits;
    for (int64_t t = from; t <= to; t += step) {
        const PassengerFlow out = area.ProcessFlow(t == at ? in : PassengerFlow(), t);
        for (const auto& e : out)
            exits.push_back({e->Time, e->Value.Id, e->Value.MissedPlane(), e->Value.GetQueuingTime(area.Type())});
        // Sampled after the step has been processed, so passengers who reached a desk in this step
        // no longer count as queuing.
        if (queueLengths) queueLengths->push_back(area.GetTotalPassengersQueuing());
    }
    return exits;
}

// The desk takes the first passenger in the step at 5 and starts the next in the same step that
// releases the one before. No step is lost in between: 5 + 60 = 65, 65 + 60 = 125, 125 + 60 = 185.
TEST(QueuingModelTest, OneDeskOfSixtySecondsServesThreePassengersAtSixtyFiveOneTwentyFiveAndOneEightyFive) {
    WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {60.0})}));
    const Flight flight = MakeFlight(1, 3, 100000, 14400);
    std::vector<int> queue;
    const std::vector<Exit> exits = Step(area, 0, 250, 5, 5, Arrive(flight, 5, 3), &queue);
    ASSERT_EQ(exits.size(), 3u);
    EXPECT_EQ(exits[0].time, 65);
    EXPECT_EQ(exits[1].time, 125);
    EXPECT_EQ(exits[2].time, 185);
    // Queuing time runs from joining the system (all at 5) to leaving the desk.
    EXPECT_EQ(exits[0].queuing, 60);
    EXPECT_EQ(exits[1].queuing, 120);
    EXPECT_EQ(exits[2].queuing, 180);
    for (const Exit& e : exits) EXPECT_FALSE(e.missed);
    // Queue (not the desk) after each step: 0 at 0, 2 from 5 to 60, 1 from 65 to 120, then 0.
    for (size_t i = 0; i < queue.size(); ++i) {
        // Step began at 0 with a step of 5, so sample i belongs to clock i * 5.
        const int64_t t = static_cast<int64_t>(i) * 5;
        const int expected = t == 0 ? 0 : t <= 60 ? 2 : t <= 120 ? 1 : 0;
        EXPECT_EQ(queue[i], expected) << "at " << t;
    }
    // The line's samples add up the same lengths: 12 steps of 2 and 12 of 1.
    const QueuingSystem& system = area.GetSystem(0);
    EXPECT_EQ(system.Lines()[0].RecordPassengerSum, 12 * 2 + 12 * 1);
    // The line counts steps with an empty queue too: 0 to 250 by 5 is 250 / 5 + 1 = 51. Dividing
    // the sum of 36 by this gives the mean length over the whole run, not just over the busy part.
    EXPECT_EQ(system.Lines()[0].RefreshNumber, 51);
    EXPECT_EQ(system.GetProcessedPassengers(), 3);
    EXPECT_EQ(area.GetPassengerArrived(), 3);
}

// Even with no process time a passenger who starts in one step leaves in the next one at the
// earliest. The first starts at 5 and leaves at 10, when the second starts, so the step length
// sets the pace.
TEST(QueuingModelTest, ADeskOfZeroSecondsServesOnePassengerAStep) {
    WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {0.0})}));
    const Flight flight = MakeFlight(1, 3, 100000, 14400);
    const std::vector<Exit> exits = Step(area, 0, 50, 5, 5, Arrive(flight, 5, 3));
    ASSERT_EQ(exits.size(), 3u);
    EXPECT_EQ(exits[0].time, 10);
    EXPECT_EQ(exits[1].time, 15);
    EXPECT_EQ(exits[2].time, 20);
}

TEST(QueuingModelTest, EqualSystemsAndEqualLinesTakeTheFirstAndAFreeDeskBeatsABusyOne) {
    const Flight flight = MakeFlight(1, 4, 100000, 14400);
    {
        // The ids are listed out of numeric order on purpose: choosing the lowest id first would
        // give {1, 2} below, choosing the first listed gives {2, 1}.
        WaitingArea area(Area(WaitingAreaType::CheckIn, {System(3, {60.0}), System(1, {60.0})}));
        area.ProcessFlow(Arrive(flight, 5, 3), 5);
        // Map order (3, then 1), fewest inside first: 3 gets the first and the third.
        EXPECT_EQ(area.QueuingSystemIds(), (std::vector<int32_t>{3, 1}));
        EXPECT_EQ(area.GetPassengersInSystems(), (std::vector<int32_t>{2, 1}));
    }
    {
        // One system with two desks, hence two lines. The three calls at 5, 10 and 15 all fall
        // before the first desk is free again at 65, so no exit disturbs the loads being compared.
        WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {60.0, 60.0})}));
        area.ProcessFlow(Arrive(flight, 5, 1), 5);
        const QueuingSystem& system = area.GetSystem(0);
        EXPECT_TRUE(system.Lines()[0].Desk().IsProcessing());
        // Line 0 now has a busy desk and no queue (load 1), line 1 a free one (load 0).
        area.ProcessFlow(Arrive(flight, 10, 1, 1), 10);
        EXPECT_TRUE(system.Lines()[1].Desk().IsProcessing());
        // Both busy, both empty: the lower index takes the next one.
        area.ProcessFlow(Arrive(flight, 15, 1, 2), 15);
        EXPECT_EQ(system.Lines()[0].NPax(), 1);
        EXPECT_EQ(system.Lines()[1].NPax(), 0);
    }
}

// A queue looks only at its head for a missed flight. The late passenger's flight leaves at 30,
// but the miss surfaces only at 70, after those in front have moved on.
TEST(QueuingModelTest, AMissIsFoundOnlyAtTheHeadOfAQueue) {
    WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {60.0})}));
    const Flight late = MakeFlight(1, 3, 0, 30);        // departs at 30
    const Flight later = MakeFlight(2, 3, 0, 100000);  // departs much later
    // Order matters: all three share time 5, and the order of adding decides who gets the desk,
    // who heads the queue and who stands behind.
    PassengerFlow in;
    in.AddFlow(Arrive(later, 5, 1));       // at the desk from 5 to 65
    in.AddFlow(Arrive(later, 5, 1, 1));    // head of the queue until 65
    in.AddFlow(Arrive(late, 5, 1));        // behind it: its miss waits for the head
    const std::vector<Exit> exits = Step(area, 0, 200, 5, 5, in);
    ASSERT_EQ(exits.size(), 3u);
    EXPECT_EQ(exits[0].time, 65);
    EXPECT_FALSE(exits[0].missed);
    // At 65 the second starts at the desk and the step stops; the late one, now at the head, is
    // found missing at the next step.
    EXPECT_EQ(exits[1].time, 70);
    EXPECT_TRUE(exits[1].missed);
    EXPECT_EQ(exits[1].id, Passenger::GetPassengerId(late.Id(), true, 0));
    EXPECT_EQ(exits[1].queuing, -1);  // a miss in a queue records no queuing time
    // The miss took no desk time: the second passenger started at 65 and leaves at 65 + 60 = 125,
    // after the late one who had stood behind.
    EXPECT_EQ(exits[2].time, 125);
    // Only passengers served by a desk count as processed, so the miss makes this 2 and not 3.
    EXPECT_EQ(area.GetSystem(0).GetProcessedPassengers(), 2);
}

TEST(QueuingModelTest, APassengerOfADepartedFlightInAClosedAreaLeavesAsMissed) {
    WaitingArea area(Area(WaitingAreaType::Security, {System(0, {60.0})}));
    // With its only system closed the area has nowhere to send anybody, so arrivals stay in its
    // own waiting list. Misses are found there too, without any queue.
    area.CloseSystem(0);
    const Flight flight = MakeFlight(1, 2, 0, 20);
    const std::vector<Exit> exits = Step(area, 0, 40, 5, 5, Arrive(flight, 5, 2));
    EXPECT_EQ(area.WaitingPassengers().size(), 0u);
    ASSERT_EQ(exits.size(), 2u);
    // The comparison is strict: at 20, the departure time itself, the passengers still wait, and
    // the next step is 25.
    EXPECT_EQ(exits[0].time, 25);  // first step with 20 < now
    EXPECT_TRUE(exits[0].missed);
    EXPECT_EQ(exits[0].queuing, -1);
}

// A desk's state is an open flag plus a list of flights, and an empty list means different things
// on the two sides: open to all at the start, closed once the last listed flight has been removed.
TEST(QueuingModelTest, DesksOpenAndCloseForFlights) {
    ProcessDesk desk(Desk(60.0), true);
    EXPECT_TRUE(desk.IsOpened("A"));  // an empty list serves every flight
    desk.Open("A");
    EXPECT_TRUE(desk.IsOpened("A"));
    EXPECT_FALSE(desk.IsOpened("B"));  // from then on only the listed ones
    desk.Open("B");
    desk.Close("A");
    EXPECT_FALSE(desk.IsOpened("A"));
    EXPECT_TRUE(desk.IsOpened("B"));
    // Removing the last listed flight closes the desk. Falling back to the empty list that serves
    // every flight would make the next two checks fail.
    desk.Close("B");
    EXPECT_FALSE(desk.IsOpened());
    EXPECT_FALSE(desk.IsOpened("B"));
    // Opening without a flight serves all of them again, including "Z", which was never listed.
    desk.Open();
    EXPECT_TRUE(desk.IsOpened("A"));
    EXPECT_TRUE(desk.IsOpened("Z"));
    // A closed or busy desk refuses a start.
    const Flight flight = MakeFlight(1, 1, 0, 100);
    desk.Close();
    const PassengerFlow one = Arrive(flight, 0, 1);
    try {
        desk.StartProcess(one.Values()[0], 0);
        FAIL() << "a closed desk started";
    } catch (const QueuingError& e) {
        EXPECT_STREQ(e.what(), ProcessDesk::kNotAvailableError);
    }
}

TEST(QueuingModelTest, TheStandardLayoutAndTheErrorsOfSystemIds) {
    Airport::Parameters parameters;
    parameters.Init();
    ASSERT_EQ(parameters.CheckInParameters.WaitingAreaParameters.size(), 1u);
    EXPECT_EQ(parameters.CheckInParameters.WaitingAreaParameters[0].Type, WaitingAreaType::CheckIn);
    ASSERT_EQ(parameters.SecurityParameters.WaitingAreaParameters.size(), 2u);
    EXPECT_EQ(parameters.SecurityParameters.WaitingAreaParameters[0].Type, WaitingAreaType::Security);
    EXPECT_EQ(parameters.SecurityParameters.WaitingAreaParameters[1].Type, WaitingAreaType::PoliceControl);
    ASSERT_EQ(parameters.GateAreaParameters.WaitingAreaParameters.size(), 1u);
    EXPECT_EQ(parameters.GateAreaParameters.WaitingAreaParameters[0].Type, WaitingAreaType::BoardingGate);
    // The standard layout brings the gate area but no gates. Gate systems have to be added before
    // a flight can board, as OneDeskEach does below.
    EXPECT_TRUE(parameters.GateAreaParameters.WaitingAreaParameters[0].QueuingSystemParameters.empty());

    WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {60.0})}));
    try {
        area.OpenSystem(42, "A");
        FAIL() << "an unknown id opened";
    } catch (const QueuingError& e) {
        EXPECT_STREQ(e.what(), "There is no queuing system with the following id: 42");
    }
    // Ids must be unique within an area. A repeat is refused on construction, with
    // std::invalid_argument and not with the QueuingError used for an unknown id.
    EXPECT_THROW(WaitingArea(Area(WaitingAreaType::CheckIn, {System(2, {60.0}), System(2, {60.0})})), std::invalid_argument);
    // A system without desks is never open and never takes anybody.
    WaitingArea empty(Area(WaitingAreaType::CheckIn, {System(0, {})}));
    EXPECT_FALSE(empty.IsOpened(0));
    empty.ProcessFlow(Arrive(MakeFlight(1, 1, 0, 1000), 5, 1), 5);
    EXPECT_EQ(empty.WaitingPassengers().size(), 1u);
}

// Flights are told apart by object, not by contents: the same pointer added twice counts once,
// while an equal copy counts as another flight.
TEST(QueuingModelTest, AScheduleKeepsAFlightObjectOnceAndLeavesTheSharedGeneratorAsItWas) {
    const auto flight = std::make_shared<Flight>(MakeFlight(1, 20, 900, 3600));
    const auto twin = std::make_shared<Flight>(*flight);
    engine::Random::InitState(77);
    // A copy of the state taken before the schedule is built. A single draw from the shared
    // generator while adding flights would make the comparison below fail.
    const engine::Random::State before = engine::Random::state();
    FlightSchedule schedule(FlightSchedule::Parameters{}, nullptr);
    schedule.AddFlight(flight);
    schedule.AddFlight(flight);
    EXPECT_EQ(schedule.GetFlights().size(), 1u);
    EXPECT_EQ(schedule.DepartureComputerCount(), 1u);
    EXPECT_EQ(schedule.ArrivalComputerCount(), 1u);
    schedule.AddFlight(twin);  // equal contents, another object
    EXPECT_EQ(schedule.GetFlights().size(), 2u);
    EXPECT_TRUE(engine::Random::state() == before);
    // Removal goes by object as well: the twin stays although its contents are equal, and one
    // computer goes along with the removed flight.
    schedule.RemoveFlight(flight);
    EXPECT_EQ(schedule.GetFlights().size(), 1u);
    EXPECT_EQ(schedule.ArrivalComputerCount(), 1u);
    EXPECT_TRUE(schedule.Contains(twin));
    EXPECT_FALSE(schedule.Contains(flight));
}

// Two flights on gate 0: A boards [1000, 2000), B [1500, 2500).
TEST(QueuingModelTest, AGateSharedByOverlappingFlightsStaysOpenForBothUntilNeitherBoards) {
    AirportArea::Parameters gates;
    gates.WaitingAreaParameters.push_back(Area(WaitingAreaType::BoardingGate, {System(0, {30.0}), System(1, {30.0})}));
    BoardingGateArea area(gates, AirportAreaType::Gates);
    // Departures at 2000 and 2500 with 1000 s of boarding each make the windows overlap in [1500,
    // 2000).
    const auto a = std::make_shared<Flight>(MakeFlight(1, 10, 0, 2000, 0, 1000));
    const auto b = std::make_shared<Flight>(MakeFlight(2, 10, 0, 2500, 0, 1000));
    const std::vector<std::shared_ptr<Flight>> flights{a, b};
    WaitingArea& gate = *area.GetWaitingArea(WaitingAreaType::BoardingGate);
    struct Case {
        int64_t time;
        bool openA, openB;
    };
    // At 2100 A no longer boards, yet the gate still serves it because B does. Both close together
    // at 2500, since the end of a window is exclusive and 2499 is its last second.
    const Case cases[] = {{900, false, false}, {1000, true, false}, {1600, true, true}, {2100, true, true}, {2499, true, true}, {2500, false, false}};
    for (const Case& c : cases) {
        // The same area is refreshed through all the cases, so they must stay in ascending time: A
        // being open at 2100 is left over from earlier refreshes.
        area.RefreshBoardingGatesStatus(c.time, flights);
        EXPECT_EQ(gate.GetSystem(0).IsOpened(a->Id()), c.openA) << c.time;
        EXPECT_EQ(gate.GetSystem(0).IsOpened(b->Id()), c.openB) << c.time;
        EXPECT_FALSE(gate.IsOpened(1)) << "no flight names gate 1";
    }
}

// Queuing times of 30, 30 and 40 s add up to 100. The per-flight average divides whole numbers,
// 100 / 3 = 33, while the run-wide one keeps the fraction, 33.33.
TEST(QueuingStatisticsTest, PerFlightAveragesAreWholeSecondsAndRunWideOnesDoubles) {
    const Flight flight = MakeFlight(1, 3, 0, 1000);
    LeftPassengersDepartureRelevantData departures;
    departures.StatsByFlights.Add(flight.Id(), {}, flight.Id());
    // A flight that is registered but has no passengers, for the average that must read 0 instead
    // of dividing by zero.
    departures.StatsByFlights.Add("empty", {}, "empty");
    const int64_t times[] = {30, 30, 40};
    for (int i = 0; i < 3; ++i) {
        Passenger p(flight, 0, true, i, i == 2 ? PassengerArrivingStatus::Late : PassengerArrivingStatus::Early);
        p.EnterWaitingArea(WaitingAreaType::CheckIn, 0);
        p.EnterQueuingSystem(0);
        p.LeaveQueuingSystem(times[i]);
        // The miss comes after the queue was left, so the 40 s already recorded stay in the total.
        // A miss inside a queue would have recorded nothing.
        if (i == 2) p.MissPlane(500);
        departures.RefreshStatsByFlight(p);
    }
    const auto& stats = *departures.StatsByFlights.Find(flight.Id());
    EXPECT_EQ(stats.TotalQueuingDuration, 100);
    EXPECT_DOUBLE_EQ(stats.AverageQueuingDuration(), 33.0);
    EXPECT_DOUBLE_EQ(departures.AverageQueuingDuration(), 100.0 / 3.0);
    EXPECT_EQ(departures.PassengersEarly(), 2);
    EXPECT_EQ(departures.TotalMissedFlightLate(), 1);
    EXPECT_EQ(departures.StatsByFlights.Find("empty")->AverageQueuingDuration(), 0.0);

    // Nobody left: the per-flight averages read 0, the run-wide ones are not a number.
    LeftPassengersDepartureRelevantData none;
    none.StatsByFlights.Add("x", {}, "x");
    LeftPassengersArrivalRelevantData arrivals;
    arrivals.StatsByFlights.Add("x", {}, "x");
    EXPECT_TRUE(std::isnan(none.AverageQueuingDuration()));
    EXPECT_TRUE(std::isnan(arrivals.AverageSpentTimeInAirportTime()));
    EXPECT_EQ(arrivals.StatsByFlights.Find("x")->AverageTimeInAirport(), 0.0);
}

TEST(QueuingStatisticsTest, ASystemWithoutDesksMakesTheAreaAveragesNotANumberOnceAnotherHasOpenTime) {
    WaitingArea area(Area(WaitingAreaType::CheckIn, {System(0, {}), System(1, {60.0})}));
    // Never refreshed twice: no open time, averages 0 whatever the terms.
    area.ProcessFlow(PassengerFlow(), 0);
    EXPECT_EQ(area.GetAverageSaturation(), 0.0);
    EXPECT_TRUE(std::isnan(area.GetSaturations()[0]));
    const Flight flight = MakeFlight(1, 2, 0, 100000);
    area.ProcessFlow(Arrive(flight, 5, 2), 5);
    area.ProcessFlow(PassengerFlow(), 10);
    EXPECT_EQ(area.GetSystemOpeningDuration(), (std::vector<int64_t>{0, 5}));
    // System 1: 2 in over 5 s open, 60 s a passenger, one desk: 24.
    EXPECT_DOUBLE_EQ(area.GetSaturations()[1], 24.0);
    // System 0 contributes a term that is not a number, and such a term survives a sum and even a
    // weight of 0, so it spoils the area's average although system 1 alone is well defined. The
    // check uses isnan because NaN never compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(area.GetAverageSaturation()));
    EXPECT_TRUE(std::isnan(area.GetAveragePaxPerLine()));
    EXPECT_TRUE(std::isnan(area.GetAverageQueuingTime()));
}

// Both snapshots total 4 but split it the other way round, so the split shows which one was
// picked: the later one would give 1 and 3.
TEST(QueuingStatisticsTest, ThePeakIsTheEarliestSnapshotOfTheLargestTotal) {
    AirportRelevantData data;
    AirportRelevantData::PeriodicData first;
    first.DeparturePassengers = 3;
    first.ArrivalPassengers = 1;
    AirportRelevantData::PeriodicData second;
    second.DeparturePassengers = 1;
    second.ArrivalPassengers = 3;
    data.PeriodicDataList = {first, second};
    data.MaxPassengers = 4;
    EXPECT_EQ(data.DeparturePassengersOnPeak(), 3);
    EXPECT_EQ(data.ArrivalPassengersOnPeak(), 1);
}

// One desk in each area, with process times that differ so that their shares can be told apart.
// Security is index 0 and police index 1 of the same area group, as Init lays them out. The only
// gate has id 0, which is also MakeFlight's default.
Airport::Parameters OneDeskEach() {
    Airport::Parameters parameters;
    parameters.Init();
    parameters.CheckInParameters.WaitingAreaParameters[0].QueuingSystemParameters = {System(0, {60.0})};
    parameters.SecurityParameters.WaitingAreaParameters[0].QueuingSystemParameters = {System(0, {30.0})};
    parameters.SecurityParameters.WaitingAreaParameters[1].QueuingSystemParameters = {System(0, {10.0})};
    parameters.GateAreaParameters.WaitingAreaParameters[0].QueuingSystemParameters = {System(0, {20.0})};
    return parameters;
}

// One run's settings and the start and end time of each snapshot expected from it.
struct Window {
    int64_t start, duration;
    int32_t delta;
    int64_t period;
    std::vector<std::pair<int64_t, int64_t>> snapshots;
};

TEST(QueuingMainLoopTest, SnapshotsFallOnMultiplesOfThePeriodFromClockZeroAndTheFinalOneAlways) {
    // A snapshot falls on a step whose clock is a multiple of the period, and a last one ends at
    // the final step. With steps of 7 the clock meets 1800 only at 7 * 1800 = 12600, and a
    // duration of 25199 stops at 7 * 3599 = 25193. Starting at 1 with steps of 2 the clock stays
    // odd and never meets a multiple, so only the final snapshot remains. A duration of -1 makes
    // no step at all, and the final one ends a step before the start, 100 - 5 = 95.
    const Window cases[] = {
        {0, 0, 5, 1800, {{0, 0}, {0, 0}}},
        {100, -1, 5, 1800, {{0, 95}}},
        {0, 3600, 5, 1800, {{0, 0}, {0, 1800}, {1800, 3600}, {3600, 3600}}},
        {0, 25200, 7, 1800, {{0, 0}, {0, 12600}, {12600, 25200}, {25200, 25200}}},
        {0, 25199, 7, 1800, {{0, 0}, {0, 12600}, {12600, 25193}}},
        {1, 3600, 2, 1800, {{0, 3601}}},
        {900, 1800, 5, 1800, {{0, 1800}, {1800, 2700}}},  // the first period starts at 0 whatever the start
    };
    for (const Window& c : cases) {
        Airport airport(OneDeskEach(), {});
        const SimulationResults results = SimulationMain::Run({c.start, c.duration, c.delta, c.period}, airport);
        std::vector<std::pair<int64_t, int64_t>> got;
        for (const auto& p : results.AirportRelevantData.PeriodicDataList) got.emplace_back(p.StartTime, p.EndTime);
        EXPECT_EQ(got, c.snapshots) << c.start << " " << c.duration << " " << c.delta << " " << c.period;
    }
}

TEST(QueuingMainLoopTest, RefusesAStepBelowOneAndAPeriodOfZeroBeforeStepping) {
    struct Case {
        SimulationParameters parameters;
        const char* says;
    };
    // The last two are refused for their length. Stepping by 5 beyond the largest int64_t would
    // overflow the clock, while 10^12 s fit the clock but need too many steps of 1 s.
    const Case cases[] = {
        {{0, 900, 0, 1800}, "at least 1 second"},
        {{0, 900, -5, 1800}, "at least 1 second"},
        {{0, 900, 5, 0}, "must not be 0"},
        {{0, std::numeric_limits<int64_t>::max(), 5, 1800}, "64-bit clock"},
        {{0, 1'000'000'000'000, 1, 1800}, "steps"},
    };
    for (const Case& c : cases) {
        Airport airport(OneDeskEach(), {});
        try {
            SimulationMain::Run(c.parameters, airport);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "ran with " << c.says;
        } catch (const QueuingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(QueuingMainLoopTest, PassengersGoThroughCheckInSecurityAndTheirGateAndArrivalsThroughPolice) {
    // 10 departing passengers arrive from 600 on; the gate boards from 1800 to 3600.
    const Flight flight = MakeFlight(1, 10, 900, 2700, 0, 1800);
    // The flight lands at 900 and departs at 900 + 2700 = 3600. The run goes on to 7200, which
    // leaves time for the airport to empty.
    Airport airport(OneDeskEach(), Airport::Share({flight}));
    const SimulationResults results = SimulationMain::Run({0, 7200, 5, 1800}, airport);
    const auto& dep = *results.LeftPassengersDepartureData.StatsByFlights.Find(flight.Id());
    EXPECT_EQ(dep.TotalPassengers(), 10);
    EXPECT_EQ(results.AirportRelevantData.TotalDeparturePaxIn(), 10);
    const auto& arr = *results.LeftPassengersArrivalData.StatsByFlights.Find(flight.Id());
    EXPECT_EQ(arr.TotalPassengers, 10);
    EXPECT_EQ(results.AirportRelevantData.TotalArrivalPaxIn(), 10);
    // Everybody is out at the end; the gates' queuing time counts from the gate's opening at 1800.
    const auto& last = results.AirportRelevantData.PeriodicDataList.back();
    EXPECT_EQ(last.TotalPassengers(), 0);
    // Process times alone come to 10 * 110 = 1100 s. The total must be strictly more, because
    // passengers also wait for each other and for the gate.
    EXPECT_GT(dep.TotalQueuingDuration, 10 * (60 + 30 + 20));
    // Police: 10 s a passenger, arrivals a few seconds apart; each spends at least the process time.
    EXPECT_GE(arr.TotalTimeInAirport, 10 * 10);
}

TEST(QueuingMainLoopTest, TheModelsErrorsAbandonTheRun) {
    Airport::Parameters parameters = OneDeskEach();
    {
        // Two flights with equal contents get the same id, and statistics are kept by id. The
        // airport itself is built without complaint; the run is what throws.
        Airport airport(parameters, Airport::Share({MakeFlight(1, 5, 900, 3600), MakeFlight(1, 5, 900, 3600)}));
        EXPECT_THROW(SimulationMain::Run({0, 900, 5, 1800}, airport), std::invalid_argument);
    }
    {
        // Gate 7 does not exist in this layout. The flight boards in [2200, 4000), well inside the
        // run of 7200 s.
        Airport airport(parameters, Airport::Share({MakeFlight(1, 5, 400, 3600, 7)}));
        try {
            SimulationMain::Run({0, 7200, 5, 1800}, airport);
            FAIL() << "a flight of an unknown gate ran";
        } catch (const QueuingError& e) {
            EXPECT_STREQ(e.what(), "There is no queuing system with the following id: 7");
        }
    }
}

}  // namespace
}  // namespace airport::Pellumbra
