/*
 * Checks how passengers are spread over time around a flight: departing ones over a window that
 * starts near landing, arriving ones at drawn intervals after it. Most tests build a flight with
 * Narrowbody, hand it with parameters to a computer, and compare the resulting counts, times or
 * flows with figures worked out by hand or by a slower walk over the seconds. Departures rest on
 * one cumulative count per second, from which both the flow and the bare list of times must
 * follow. Arrivals rest on a random generator reseeded for each passenger. The last tests cover
 * the flight, passenger and flow types that the computers work with. The random generator and the
 * crash report list are shared by the whole process, so tests reseed the one and compare sizes of
 * the other before and after a call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/PassengerFlowComputerOnArrival.h"
#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"
#include "game/simulation/core/SimulationUtils.h"
#include "engine/Random.h"
#include <limits>

namespace airport {
// Named, so that the using-directive stays in this file in a merged-source build.
namespace passenger_flow_tests {

using namespace Pellumbra;
using Pellumbra::Passenger;

// 180 seats, landing at 1000, a stay of 14400 s: D = 7200, E = Lt = 1440, 36 early and 18 late
// passengers, the window from 700 to 7900.
Flight Narrowbody(int pax = 180, int64_t stay = 14400) {
    // Type and flight number keep their defaults, so the id varies just with seats and whole hours
    // of stay, as in "S0-180P-4H". Two calls with equal arguments give flights with the same id,
    // and so the same random draws.
    Flight flight;
    flight.Aircraft.Name = "NB";
    flight.Aircraft.Pax = pax;
    flight.LandingTime = 1000;
    flight.ParkingDurationSec = stay;
    return flight;
}

// The comparisons are exact, so they depend on float arithmetic: 0.2f x 7200 is 1440 in single
// precision, but about 1440.00002 if the share is first widened to double.
TEST(PassengerFlowDepartureTest, TheDefaultsGiveTheWindowAndShares) {
    const PassengerFlowComputerOnDeparture c({}, Narrowbody());
    EXPECT_EQ(c.SpawnStartTime(), 700);
    EXPECT_EQ(c.SpawnDurationSec(), 7200);
    EXPECT_EQ(c.SpawnEndTime(), 7900);
    EXPECT_EQ(c.EarlyPeriodDuration(), 1440.0);
    EXPECT_EQ(c.LatePeriodDuration(), 1440.0);
    EXPECT_EQ(c.NormalPeriodDuration(), 4320.0);
    EXPECT_EQ(c.EarlyPassengers(), 36.0);
    EXPECT_EQ(c.LatePassengers(), 18.0);
    EXPECT_EQ(c.NormalPassengers(), 126.0);
    // The limits are absolute times, while the periods above are lengths: 700 + 1440 = 2140 and
    // 7900 - 1440 = 6460. Departure is landing plus stay, 1000 + 14400.
    EXPECT_EQ(c.EarlyTimeLimit(), 2140.0);
    EXPECT_EQ(c.LateTimeLimit(), 6460.0);
    EXPECT_EQ(c.FlightDeparture(), 15400.0);
}

// The cases tell rounding modes apart. Rounding halves up would turn 2.5 into 3 and 7200.5 into
// 7201, while truncation would turn 3.5 into 3 and 7201.5 into 7201.
TEST(PassengerFlowDepartureTest, SpawnDurationRoundsTheSinglePrecisionProductHalvesToEven) {
    PassengerFlowComputerOnDeparture::Parameters p;
    const struct {
        int64_t stay;
        int64_t expected;
    } cases[] = {{5, 2}, {7, 4}, {9, 4}, {14401, 7200}, {14403, 7202}};  // 2.5, 3.5, 4.5, 7200.5, 7201.5
    for (const auto& c : cases)
        EXPECT_EQ(PassengerFlowComputerOnDeparture(p, Narrowbody(180, c.stay)).SpawnDurationSec(), c.expected) << c.stay;
}

// Fractions of a passenger are dropped: at 2139 the early segment gives 1439 / 40 = 35.975, so 35.
// At 4300, x is 3600 and the count is 36 + 126 / 4320 x 2160 = 99. Both segment limits, 2140 and
// 6460, count as Normal, and the formulas meet there, so the count has no jump.
TEST(PassengerFlowDepartureTest, CumulativeCountFollowsTheThreeSegments) {
    const PassengerFlowComputerOnDeparture c({}, Narrowbody());
    const struct {
        int64_t t;
        int arrived;
        PassengerArrivingStatus status;
    } cases[] = {
        {0, 0, PassengerArrivingStatus::Early},      // before the window
        {699, 0, PassengerArrivingStatus::Early},
        {700, 0, PassengerArrivingStatus::Early},    // x / 40 in the early segment
        {739, 0, PassengerArrivingStatus::Early},
        {740, 1, PassengerArrivingStatus::Early},
        {2139, 35, PassengerArrivingStatus::Early},
        {2140, 36, PassengerArrivingStatus::Normal}, // 36 + 126 / 4320 x (x - 1440)
        {4300, 99, PassengerArrivingStatus::Normal},
        {6460, 162, PassengerArrivingStatus::Normal},
        {6461, 162, PassengerArrivingStatus::Late},  // 90 + x / 80
        {7820, 179, PassengerArrivingStatus::Late},
        {7900, 180, PassengerArrivingStatus::Late},
        {7901, 180, PassengerArrivingStatus::Late},  // after the window
    };
    for (const auto& e : cases) {
        EXPECT_EQ(c.GetPassengersArrived(e.t), e.arrived) << e.t;
        EXPECT_EQ(c.GetPassengerArrivingStatus(e.t), e.status) << e.t;
    }
    // Everybody stays counted after the window closes, up to the last second before departure. At
    // 15400 itself the flight has left and the count drops to 0.
    EXPECT_EQ(c.GetPassengersInAirportOrPlane(7901), 180);
    EXPECT_EQ(c.GetPassengersInAirportOrPlane(15399), 180);
    EXPECT_EQ(c.GetPassengersInAirportOrPlane(15400), 0);
    EXPECT_EQ(c.GetPassengersInAirportOrPlane(600), 0);
}

// Checks that the flow holds passengers firstIndex, firstIndex + 1 and so on, in time order. Equal
// times are allowed, since several passengers may come in the same second. An empty flow passes,
// so callers check N() themselves.
void ExpectConsecutive(const PassengerFlow& flow, int firstIndex, const Flight& flight) {
    for (int i = 0; i < flow.N(); ++i) {
        const auto& e = flow.Get(i);
        EXPECT_EQ(e.Value.Id, Passenger::GetPassengerId(flight.Id(), true, firstIndex + i));
        EXPECT_EQ(e.Value.SpawnTime, e.Time);
        EXPECT_TRUE(e.Value.IsDeparture);
        EXPECT_EQ(e.Value.FlightEmbarkLimitTime, flight.DepartureTime());
        if (i > 0) {
            EXPECT_LE(flow.Get(i - 1).Time, e.Time);
        }
    }
}

TEST(PassengerFlowDepartureTest, AFlowOverTheWindowHoldsEveryPassengerOnce) {
    const Flight flight = Narrowbody();
    const PassengerFlowComputerOnDeparture c({}, flight);
    const PassengerFlow all = c.GetPassengerDepartureFlow(700, 100'000);
    // ASSERT rather than EXPECT: a shorter flow must end the test here, before Get(179) reads
    // beyond it.
    ASSERT_EQ(all.N(), 180);
    ExpectConsecutive(all, 0, flight);
    // The count is 0 at the window start and first reaches 1 after 40 s, hence 740 and not 700.
    // The last passenger needs 90 + x / 80 = 180, which is x = 7200, the very end of the window.
    EXPECT_EQ(all.Get(0).Time, 740);
    EXPECT_EQ(all.Get(0).Value.ArrivingStatus, PassengerArrivingStatus::Early);
    EXPECT_EQ(all.Get(179).Time, 7900);
    EXPECT_EQ(all.Get(179).Value.ArrivingStatus, PassengerArrivingStatus::Late);

    // Two flows meeting at t split the passengers without overlap.
    const PassengerFlow before = c.GetPassengerDepartureFlow(700, 4300);
    // A departure flow leaves out its start time and includes its end time. Passenger 98 comes
    // exactly at 4300 and belongs to the first flow, so the second starts with index 99 and holds
    // 180 - 99 = 81.
    const PassengerFlow after = c.GetPassengerDepartureFlow(4300, 9000);
    EXPECT_EQ(before.N(), 99);
    EXPECT_EQ(after.N(), 81);
    ExpectConsecutive(after, 99, flight);
    EXPECT_EQ(c.GetPassengerDepartureFlow(7000, 6000).N(), 0);  // an empty window
}

TEST(PassengerFlowDepartureTest, SeveralPassengersInOneSecondGetSuccessiveIndices) {
    // 1000 seats over a 50 s window: 20 early passengers a second.
    PassengerFlowComputerOnDeparture::Parameters p;
    // With no lead time the window starts at the landing time, 1000, and ends at 1050.
    p.StartToArriveBeforeLandingSec = 0;
    const Flight flight = Narrowbody(1000, 100);
    const PassengerFlowComputerOnDeparture c(p, flight);
    const PassengerFlow flow = c.GetPassengerDepartureFlow(c.SpawnStartTime(), c.SpawnEndTime() + 5);
    ASSERT_EQ(flow.N(), 1000);
    ExpectConsecutive(flow, 0, flight);
    // Indices 0 to 19 share second 1001 and 20 to 39 share second 1002, so positions 19 and 20 lie
    // on either side of the change.
    EXPECT_EQ(flow.Get(19).Time, flight.LandingTime + 1);
    EXPECT_EQ(flow.Get(20).Time, flight.LandingTime + 2);
}

// One set of shares that leaves a segment, or the whole window, without length. A spawn share of 0
// and a stay of 0 both give a window whose start and end are the same second.
struct DegenerateCase {
    const char* name;
    float earlyPeriod;
    float latePeriod;
    float spawnShare;
    int64_t stay;
    int atStart;  // count at the spawn start (a missing late period's share comes one second after the end)
};

TEST(PassengerFlowDepartureTest, EmptySegmentsAreSkippedWithoutDividingByZero) {
    const DegenerateCase cases[] = {
        {"no early period", 0.0f, 0.2f, 0.5f, 14400, 36},
        {"no late period", 0.2f, 0.0f, 0.5f, 14400, 0},
        {"no early nor late period", 0.0f, 0.0f, 0.5f, 14400, 36},
        {"no normal period", 0.5f, 0.5f, 0.5f, 14400, 0},
        {"no window (share 0)", 0.2f, 0.2f, 0.0f, 14400, 36},
        {"no window (no stay)", 0.2f, 0.2f, 0.5f, 0, 36},
    };
    for (const DegenerateCase& d : cases) {
        SCOPED_TRACE(d.name);
        PassengerFlowComputerOnDeparture::Parameters p;
        p.EarlyPeriodPrc = d.earlyPeriod;
        p.LatePeriodPrc = d.latePeriod;
        p.SpawnDurationRelativeToFlightParkingTime = d.spawnShare;
        const PassengerFlowComputerOnDeparture c(p, Narrowbody(180, d.stay));
        EXPECT_EQ(c.GetPassengersArrived(c.SpawnStartTime()), d.atStart);
        EXPECT_EQ(c.GetPassengersArrived(c.SpawnEndTime() + 1), 180);
        int previous = 0;
        for (int64_t t = c.SpawnStartTime(); t <= c.SpawnEndTime(); t += 7) {
            const int n = c.GetPassengersArrived(t);
            EXPECT_GE(n, previous) << t;
            EXPECT_LE(n, 180) << t;
            previous = n;
        }
        // Both margins matter. The flow leaves out its start time, so starting at SpawnStartTime()
        // would lose 36 passengers who are already there at that second. Without a late period the
        // last 18 come one second after the end.
        const PassengerFlow flow = c.GetPassengerDepartureFlow(c.SpawnStartTime() - 1, c.SpawnEndTime() + 1);
        EXPECT_EQ(flow.N(), 180);
    }
}

// GetPassengerDepartureTimes must give what the full flow gives, one entry per passenger, so a
// time is repeated when several come in the same second.
TEST(PassengerFlowDepartureTest, TheTimesAloneAreTheFlowsTimes) {
    struct Case {
        const char* name;
        PassengerFlowComputerOnDeparture::Parameters parameters;
        Flight flight;
    };
    PassengerFlowComputerOnDeparture::Parameters dense;
    dense.StartToArriveBeforeLandingSec = 0;
    PassengerFlowComputerOnDeparture::Parameters noSegments;
    noSegments.EarlyPeriodPrc = 0.0f;
    noSegments.LatePeriodPrc = 0.0f;
    const Case cases[] = {
        {"defaults", {}, Narrowbody()},
        {"many a second", dense, Narrowbody(1000, 100)},
        {"no early nor late period", noSegments, Narrowbody()},
        {"an odd stay", {}, Narrowbody(157, 14403)},
        {"no seats", {}, Narrowbody(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PassengerFlowComputerOnDeparture computer(c.parameters, c.flight);
        const int64_t start = computer.SpawnStartTime();
        const int64_t end = computer.SpawnEndTime();
        // Whole, cut in the middle of the window, before it, after it, and empty.
        const std::pair<int64_t, int64_t> windows[] = {
            {start - 10, end + 10}, {start, (start + end) / 2}, {(start + end) / 2, end + 1}, {0, start - 1}, {end + 2, end + 100}, {end, start}};
        for (const auto& [t1, t2] : windows) {
            const PassengerFlow flow = computer.GetPassengerDepartureFlow(t1, t2);
            std::vector<int64_t> expected;
            // Iterating a flow yields pointers to its elements, whereas Get(i) returns the element
            // by reference.
            for (const auto& element : flow) expected.push_back(element->Time);
            EXPECT_EQ(computer.GetPassengerDepartureTimes(t1, t2), expected) << t1 << " to " << t2;
        }
    }
}

TEST(PassengerFlowDepartureTest, TheTimesAreThoseOfTheCountSecondBySecond) {
    // Each second whose count passes the highest count so far brings the passengers between, as
    // walking every second finds them; also with shares that make a segment fall or the counts jump.
    struct Case {
        const char* name;
        // Shares of the seats and of the window, deliberately not limited to sensible sums: 0.7
        // and 0.6 of 180 seats make 126 early and 108 late passengers, 234 in all.
        float earlyPassengers, latePassengers, earlyPeriod, latePeriod;
        int pax;
        int64_t stay;
    };
    const Case cases[] = {
        {"defaults", 0.2f, 0.1f, 0.2f, 0.2f, 180, 14400},
        {"sparse", 0.2f, 0.1f, 0.2f, 0.2f, 7, 86400},
        {"dense", 0.3f, 0.3f, 0.1f, 0.1f, 5000, 600},
        {"odd shares", 0.37f, 0.11f, 0.13f, 0.29f, 157, 14403},
        {"early and late above the seats", 0.7f, 0.6f, 0.2f, 0.2f, 180, 14400},
        {"a falling early segment", -0.2f, 0.1f, 0.2f, 0.2f, 180, 14400},
        {"a falling late segment", 0.2f, -0.3f, 0.2f, 0.2f, 180, 14400},
        {"segments overlapping", 0.2f, 0.1f, 0.7f, 0.6f, 180, 14400},
        {"no early nor late period", 0.2f, 0.1f, 0.0f, 0.0f, 180, 14400},
        {"no normal period", 0.2f, 0.1f, 0.5f, 0.5f, 180, 14400},
        {"no stay", 0.2f, 0.1f, 0.2f, 0.2f, 180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassengerFlowComputerOnDeparture::Parameters p;
        p.EarlyPassengersPrc = c.earlyPassengers;
        p.LatePassengersPrc = c.latePassengers;
        p.EarlyPeriodPrc = c.earlyPeriod;
        p.LatePeriodPrc = c.latePeriod;
        const PassengerFlowComputerOnDeparture computer(p, Narrowbody(c.pax, c.stay));
        const int64_t start = computer.SpawnStartTime();
        const int64_t end = computer.SpawnEndTime();
        // The middle window is reversed when the spawn window is short: a stay of 600 gives 300 s,
        // so end - 777 lies before start + 333 and both sides must be empty. The last window
        // catches passengers who come one second after the end.
        const std::pair<int64_t, int64_t> windows[] = {{start - 10, end + 10}, {start + 333, end - 777}, {end - 1, end + 1}};
        for (const auto& [t1, t2] : windows) {
            std::vector<int64_t> walked;
            // Starting from the count at t1 leaves out those who have already come by then, which
            // matches the flow's excluded start.
            int count = computer.GetPassengersArrived(t1);
            for (int64_t t = std::max(t1, start); t <= std::min(t2, end + 1); ++t) {
                const int arrived = computer.GetPassengersArrived(t);
                // count holds the highest value so far and is not lowered when the curve falls, so
                // nobody comes twice. Counts of 5, 3, 6 bring a single passenger, at the 6.
                if (arrived - count < 1) continue;
                walked.insert(walked.end(), static_cast<size_t>(arrived - count), t);
                count = arrived;
            }
            EXPECT_EQ(computer.GetPassengerDepartureTimes(t1, t2), walked) << t1 << " to " << t2;
        }
    }
}

// 1e30 x 14400 is far above the largest int64_t, about 9.2e18, so the product cannot be converted
// to a time. The size is read after construction, which means the report has to come from the
// SpawnDurationSec() call.
TEST(PassengerFlowDepartureTest, ASpawnShareTooLargeForATimeIsReportedAndGivesNoWindow) {
    PassengerFlowComputerOnDeparture::Parameters p;
    p.SpawnDurationRelativeToFlightParkingTime = 1e30f;
    const PassengerFlowComputerOnDeparture c(p, Narrowbody());
    const size_t before = platform::CrashReporter::Reports().size();
    EXPECT_EQ(c.SpawnDurationSec(), 0);
    EXPECT_GT(platform::CrashReporter::Reports().size(), before);
}

// Each interval is a draw between 3 and 5 cut to whole seconds, so 4.9 becomes 4. The steps are
// therefore 3 or 4, and 5 needs a draw of exactly 5. The first passenger leaves one interval after
// the given start, not at it.
TEST(PassengerFlowArrivalTest, PassengersLeaveOneDrawnIntervalAfterAnother) {
    const Flight flight = Narrowbody(200);
    const PassengerFlowComputerOnArrival c({3.0f, 5.0f}, flight, false);
    const std::vector<int64_t> times = c.GetArrivalSpawnTimes(5000);
    ASSERT_EQ(times.size(), 200u);
    int64_t previous = 5000;
    bool sawThree = false, sawFour = false;
    for (const int64_t t : times) {
        const int64_t step = t - previous;
        EXPECT_GE(step, 3);
        EXPECT_LE(step, 5);
        sawThree |= step == 3;
        sawFour |= step == 4;
        previous = t;
    }
    EXPECT_TRUE(sawThree && sawFour);

    // The same flight id gives the same intervals, whatever was drawn in between.
    engine::Random::InitState(99);
    // Moves the shared generator to an unrelated state, so equal intervals below can come only
    // from reseeding.
    engine::Random::value();
    const PassengerFlowComputerOnArrival same({3.0f, 5.0f}, Narrowbody(200), false);
    const std::vector<int64_t> later = same.GetArrivalSpawnTimes(9000);
    ASSERT_EQ(later.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(later[i] - 9000, times[i] - 5000) << i;

    // Each draw is reseeded from "{flight id}_Disembarkation_{index}", whatever the index's digits.
    for (const size_t index : {size_t{0}, size_t{9}, size_t{10}, size_t{123}, size_t{199}}) {
        // The draw must follow directly, because any other draw in between would advance the
        // generator. For index 9 the seed text is "S0-200P-4H_Disembarkation_9"; indices 9 and 10
        // cover the step from one digit to two, and 199 is the last passenger.
        SimulationUtils::UpdateRandomSeed(flight.Id(), "Disembarkation_" + std::to_string(index));
        const auto expected = static_cast<int64_t>(engine::Random::Range(3.0f, 5.0f));
        EXPECT_EQ(times[index] - (index == 0 ? 5000 : times[index - 1]), expected) << index;
    }
}

// Arrival flows include their start time and leave out their end time, the reverse of departure
// flows. Steps are at least 3 s, so no two passengers share a time and times[20] divides them
// cleanly into 20 and 30.
TEST(PassengerFlowArrivalTest, PrecomputedTimesGiveTheFlowBetweenTwoTimes) {
    const Flight flight = Narrowbody(50);
    const PassengerFlowComputerOnArrival c({3.0f, 5.0f}, flight, true);
    const std::vector<int64_t> times = c.GetArrivalSpawnTimes(flight.LandingTime);
    const int64_t middle = times[20];
    const std::vector<int> indexes = c.GetFlowIndexesBetween(flight.LandingTime, middle);
    ASSERT_EQ(indexes.size(), 20u);  // spawn time 20 itself is excluded
    for (int i = 0; i < 20; ++i) EXPECT_EQ(indexes[static_cast<size_t>(i)], i);
    // The added second keeps the last passenger in, since the end time is excluded.
    const PassengerFlow rest = c.GetPassengerDisembarkationFlow(middle, times.back() + 1);
    ASSERT_EQ(rest.N(), 30);
    EXPECT_EQ(rest.Get(0).Time, middle);
    EXPECT_EQ(rest.Get(0).Value.Id, Passenger::GetPassengerId(flight.Id(), false, 20));
    EXPECT_FALSE(rest.Get(0).Value.IsDeparture);
    EXPECT_EQ(rest.Get(0).Value.ArrivingStatus, PassengerArrivingStatus::Normal);

    // Without precomputed times a flow cannot be cut out: the result is empty and a report is
    // filed. GetArrivalSpawnTimes needs no precomputation.
    const PassengerFlowComputerOnArrival plain({3.0f, 5.0f}, flight, false);
    const size_t before = platform::CrashReporter::Reports().size();
    EXPECT_EQ(plain.GetPassengerDisembarkationFlow(0, 100'000).N(), 0);
    EXPECT_GT(platform::CrashReporter::Reports().size(), before);
    EXPECT_TRUE(PassengerFlowComputerOnArrival({3.0f, 5.0f}, Narrowbody(0), false).GetArrivalSpawnTimes(0).empty());
}

// The stay is cut to whole hours, so 17999 s still shows as 4. The landing lies on the second day,
// and the name shows just the time of day: 86400 + 12309 gives 03:25:09.
TEST(PassengerFlowModelTest, FlightIdAndNameShowHaulNumberSeatsAndStay) {
    Flight flight = Narrowbody(180, 14400 + 3599);
    flight.Type = FlightType::LongHaul;
    flight.FlightNumber = 7;
    flight.BoardingGateId = 3;
    flight.LandingTime = 86400 + 3 * 3600 + 25 * 60 + 9;
    EXPECT_EQ(flight.Id(), "L7-180P-4H");
    EXPECT_EQ(flight.Name(), "L7 - G3 - NB - 180 pax - 03:25:09 - 4h");
    EXPECT_EQ(Flight().Id(), "S0-0P-4H");
    EXPECT_EQ(Flight().DepartureTime(), 900 + 14400);
    EXPECT_EQ(Flight().BoardingStartTime(), 900 + 14400 - 1800);
    const Flight copy = flight;
    EXPECT_EQ(copy.Name(), flight.Name());
}

// Follows one passenger through the required order: enter an area, enter its queue, leave the
// queue, leave the area. Leaving something that was not entered throws std::logic_error.
TEST(PassengerFlowModelTest, PassengerRecordsExitAndQueuingTimes) {
    Flight flight = Narrowbody();
    flight.BoardingGateId = 4;
    Passenger p(flight, 800, true, 3, PassengerArrivingStatus::Late);
    EXPECT_EQ(p.Id, "S0-180P-4H_3_True");
    EXPECT_EQ(p.ExitTime, -1);
    EXPECT_FALSE(p.MissedPlane());
    // The gate is known from the flight before the passenger has been anywhere; an area without an
    // assigned system gives -1.
    EXPECT_EQ(p.GetWaitingSystemId(WaitingAreaType::BoardingGate), 4);
    EXPECT_EQ(p.GetWaitingSystemId(WaitingAreaType::CheckIn), -1);
    EXPECT_THROW(p.LeaveWaitingArea(900), std::logic_error);
    EXPECT_THROW(p.LeaveQueuingSystem(900), std::logic_error);
    p.EnterWaitingArea(WaitingAreaType::Security, 900);
    p.EnterQueuingSystem(910);
    p.LeaveQueuingSystem(970);
    // Queuing time runs from entering the queue, 970 - 910 = 60, and not from entering the area at
    // 900.
    EXPECT_EQ(p.GetQueuingTime(WaitingAreaType::Security), 60);
    EXPECT_EQ(p.GetQueuingTime(WaitingAreaType::CheckIn), -1);
    EXPECT_THROW(p.LeaveQueuingSystem(990), std::logic_error);
    p.LeaveWaitingArea(1000);
    EXPECT_EQ(p.CurrentWaitingArea(), WaitingAreaType::None);
    p.MissPlane(20000);
    EXPECT_TRUE(p.MissedPlane());
    // Embarking after a missed plane clears the missed state.
    p.EmbarkInPlane(20001);
    EXPECT_FALSE(p.MissedPlane());
    // An arriving passenger has no plane to catch, so the limit is the largest time and no clock
    // value can exceed it.
    const Passenger arriving(flight, 1000, false, 0, PassengerArrivingStatus::Normal);
    EXPECT_EQ(arriving.FlightEmbarkLimitTime, std::numeric_limits<int64_t>::max());
}

// Equal times keep the order in which they were added: b and d at 10, then a and c at 30.
TEST(PassengerFlowModelTest, TemporalFlowSortIsStableAndSharesElements) {
    TemporalFlow<char> flow;
    EXPECT_EQ(flow.ToString(), "");
    flow.Add(30, 'a');
    flow.Add(10, 'b');
    flow.Add(30, 'c');
    flow.Add(10, 'd');
    TemporalFlow<char> copy;
    // Filled before the sort, so that it can show whether sorting one flow disturbs another
    // holding the same elements.
    copy.AddFlow(flow);
    flow.Sort();
    std::string order;
    for (const auto& e : flow) order += e->Value;
    EXPECT_EQ(order, "bdac");
    EXPECT_EQ(copy.Get(0).Value, 'a');          // the other flow keeps its order
    EXPECT_EQ(&copy.Get(0), &flow.Get(2));       // and the same element objects
    TemporalFlow<char> two;
    two.Add(3661, 'x');
    two.Add(59, 'y');
    // The text follows the order of adding, not of time: 3661 comes before 59 because the flow was
    // not sorted.
    EXPECT_EQ(two.ToString(), Tinkerholt::Extensions::Times::DisplayTimeFromSeconds(3661, false) + ", " +
                                  Tinkerholt::Extensions::Times::DisplayTimeFromSeconds(59, false));
}

}  // namespace passenger_flow_tests
}  // namespace airport
