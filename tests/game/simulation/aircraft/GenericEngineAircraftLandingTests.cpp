// The landing: the roll-time formula and the offline padding with their rounding, the offline
// landing on a free, booked or saturated runway (wait, postpone or cancel), the aircraft placed
// mid-landing, the bus messages, and the landing in play from the approach to the taxiway.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/EngineLoop.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/GameEngineAction.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/airside/TaxiwayTrafficComputer.h"

namespace airport {
namespace {

using testing::Airfield;
using testing::TestAircraft;
using Generic = GenericEngineAircraft<PAXFlight, AircraftModel>;
using testing::L;

// The curve scales `speed`, and `distance` is cut into `steps` equal pieces. A piece takes its
// length divided by `speed` times the mean of the curve at its two ends, and the sum is rounded
// once to the whole seconds in `expected`.
struct RollCase {
    const char* name;
    engine::AnimationCurve curve;
    float speed;
    float distance;
    int steps;
    int64_t expected;
};

TEST(LandingDurationTest, TheRollIsTheSumOfEqualPiecesAtTheirMeanSpeedRoundedHalvesToEven) {
    // At constant 0.5 the speed is 5, so 100 units take 20 s. The line falling from 1 to 0 over
    // one piece has the mean 0.5 and gives the same 20 s; its start value alone would give 10 s,
    // and its end value would leave no speed at all. The 2.5 and 3.5 rows pin the rounding to the
    // even neighbour: 2 and 4, where rounding up would give 3 and 4.
    const std::vector<RollCase> cases{
        {"constant 1: distance / speed", engine::AnimationCurve::Constant(0, 1, 1.0f), 10, 100, 18, 10},
        {"constant 0.5 doubles it", engine::AnimationCurve::Constant(0, 1, 0.5f), 10, 100, 18, 20},
        {"2.5 rounds to 2", engine::AnimationCurve::Constant(0, 1, 1.0f), 1, 2.5f, 1, 2},
        {"3.5 rounds to 4", engine::AnimationCurve::Constant(0, 1, 1.0f), 2, 7, 2, 4},
        {"mean of both ends: 1 to 0 over one piece", engine::AnimationCurve::Linear(0, 1, 1, 0), 10, 100, 1, 20},
        {"no piece", engine::AnimationCurve::Constant(0, 1, 1.0f), 10, 100, 0, 0},
        {"no length", engine::AnimationCurve::Constant(0, 1, 1.0f), 10, 0, 18, 0},
    };
    for (const RollCase& c : cases)
        EXPECT_EQ(Generic::LandingOnTaxiwayDurationInSeconds(c.curve, c.speed, c.distance, c.steps), c.expected) << c.name;
}

TEST(LandingDurationTest, APieceWithoutSpeedIsReportedNotTimed) {
    // A curve at 0 gives each piece a mean speed of 0, which cannot be divided by. The result is 0
    // s, and the failure is reported once, not once for each of the 18 pieces.
    EXPECT_EQ(Generic::LandingOnTaxiwayDurationInSeconds(engine::AnimationCurve::Constant(0, 1, 0.0f), 10, 100, 18), 0);
    EXPECT_EQ(testing::ReportsOf("AircraftMovementCustomException"), 1u);
}

TEST(LandingDurationTest, TheLandingIsTheApproachPlusTheRoll) {
    Airfield field;
    auto aircraft = field.Aircraft(field.Flight("F1"));
    // The duration depends on the length of the roll, so the runway positions are set before it is
    // asked for. They lie 600 units apart, the distance passed to the formula below.
    aircraft->UpdateRunwayStartAndEndPositionsSimulation(L);
    const AircraftSpeedInfo* speeds = AircraftConfigData::GetAircraftSpeedInfo();
    const int64_t roll = Generic::LandingOnTaxiwayDurationInSeconds(speeds->LandingSpeedCurve(), 60, 600, 18);
    // At a constant 60 units per second the 600 units would take exactly 10 s, so a longer roll
    // shows that the curve is applied. The 100 s added below are the approach.
    EXPECT_GT(roll, 10) << "the pack's curve slows the roll below the landing speed";
    EXPECT_EQ(aircraft->LandingDuration(), 100 + roll);
}

struct PaddingCase {
    int64_t landing;
    int64_t padded;
};

TEST(OfflineLandingTest, TheDurationIsPaddedBy5PercentInSinglePrecisionAndRoundedHalvesToEven) {
    // 10 s gives 10.5 and goes to the even 10; 70 s gives 73.5 and goes to the even 74. For 110 s
    // the exact product 115.5 would go to 116, but 1.05 in single precision is slightly too small
    // and the product falls just under the half, hence 115. Computing in double precision or
    // rounding halves up would break these cases.
    const std::vector<PaddingCase> cases{{100, 105}, {10, 10}, {70, 74}, {110, 115}};
    for (const PaddingCase& c : cases) {
        // The reservations read below are static and not part of the airfield, so each case resets
        // the registry before it builds its own airfield.
        RuntimeRegistry::ResetAll();
        Airfield field;
        field.ApproachOnly(c.landing);
        auto aircraft = field.Aircraft(field.Flight("F1"));
        // The first date is that of the save, the second is `now`, up to which the landing is
        // simulated. Here `now` lies far past the padded end, so the landing is complete and the
        // call returns false; true means that the aircraft is still landing at `now`.
        EXPECT_FALSE(aircraft->LightSimulateLanding(L - 1, L + 1000));
        EXPECT_EQ(aircraft->LandingStartTime(), L);
        EXPECT_EQ(aircraft->LandingEndTime() - aircraft->LandingStartTime(), c.padded) << c.landing;
        // Calling back() on an empty container is undefined, so the test has to stop here if
        // nothing was booked. The booking runs for the padded duration, not the plain one: a
        // landing of 70 s keeps the runway until L + 74.
        ASSERT_FALSE(EngineRunway::SimulationReservations().empty());
        EXPECT_EQ(EngineRunway::SimulationReservations().back().ToTime, L + c.padded);
    }
}

// The runway is booked by another flight from L - 10 to `bookedUntil`; the aircraft is simulated
// up to `now`. The pack's short-haul type waits at most 1800 s before cancelling.
struct BookedCase {
    const char* name;
    int64_t bookedUntil;
    int64_t now;
    // Tells the two outcomes without cancellation apart: Approaching stands for a postponed
    // landing, None for one that took place. A cancelled case checks neither this nor
    // `landingStart`, and a postponed one does not check `landingStart`.
    AircraftStatus status;
    bool cancelled;
    int64_t landingStart;
};

TEST(OfflineLandingTest, ABookedRunwayDelaysPostponesOrCancelsTheLanding) {
    // The wait runs from the booked landing at L to the end of the other booking. 500 s is within
    // the limit of 1800 s and 2000 s is not, and a wait that is too long cancels the flight
    // whether the runway frees before or after `now`. Only for an accepted wait does `now` choose
    // between landing at L + 500 and staying on approach.
    const std::vector<BookedCase> cases{
        {"free again before now: lands when free", L + 500, L + 5000, AircraftStatus::None, false, L + 500},
        {"free after now: approaching, action moved", L + 500, L + 200, AircraftStatus::Approaching, false, L},
        {"free after now and too late: cancelled", L + 2000, L + 200, AircraftStatus::Approaching, true, L},
        {"free before now but too late: cancelled", L + 2000, L + 9000, AircraftStatus::None, true, L},
    };
    for (const BookedCase& c : cases) {
        RuntimeRegistry::ResetAll();
        Airfield field;
        field.ApproachOnly(100);
        // The second argument is a length, not an end date, so the start is subtracted from
        // `bookedUntil`. The booking starts before L and therefore covers the date at which the
        // aircraft wants to land.
        field.runway.AddRunwayReservation(L - 10, c.bookedUntil - (L - 10), "other");
        PAXFlight& flight = field.Flight("F1");
        auto aircraft = field.Aircraft(flight);
        aircraft->LightSimulateLanding(L - 100, c.now);
        EXPECT_EQ(flight.IsCancelled(), c.cancelled) << c.name;
        if (c.cancelled) continue;
        if (c.status == AircraftStatus::Approaching) {
            EXPECT_TRUE(aircraft->IsApproaching()) << c.name;
            EXPECT_EQ(flight.RealLandingStartTime(), 0) << c.name << ": not landed";
        } else {
            EXPECT_EQ(aircraft->LandingStartTime(), c.landingStart) << c.name;
            EXPECT_EQ(flight.RealLandingStartTime(), c.landingStart) << c.name;
        }
    }
}

// Initialises the offline simulation with a chosen general-aviation delay, in seconds. It owns the
// config whose raw pointer goes to LightSimulation::Init, so a test keeps the rig in scope for as
// long as it simulates landings.
struct OfflineRig {
    explicit OfflineRig(int generalAviationDelay = 300) {
        nlohmann::json fields = testing::SimulationFields({3600});
        fields["generalAviationFlightDefaultDelay"] = generalAviationDelay;
        simulationInfo = testing::MakeConfig<SimulationEngineInfo>(fields);
        LightSimulation::Init(simulationInfo.get());
    }
    std::unique_ptr<SimulationEngineInfo> simulationInfo;
};

TEST(OfflineLandingTest, ASaturatedTaxiwayCancelsAPassengerFlightAtTheFirstRetryStillSaturated) {
    OfflineRig rig;
    Airfield field;
    field.ApproachOnly(100);
    // Twelve aircraft are just enough to saturate the taxiway: in the second half of this test a
    // single departure ends the saturation. They enter at L - 1, before the landing is due.
    for (int i = 0; i < 12; ++i) TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(L - 1);
    PAXFlight& flight = field.Flight("F1");
    auto aircraft = field.Aircraft(flight);
    // `now` is far away, so the flight is not merely postponed: the retry at L + 1800 falls before
    // it, finds all twelve aircraft still there and cancels.
    EXPECT_FALSE(aircraft->LightSimulateLanding(L - 100, L + 99999));
    EXPECT_TRUE(flight.IsCancelled());

    // Saturation over by the first retry: the landing moves by the delay (1800 s) and takes place.
    RuntimeRegistry::ResetAll();
    // The registry has just been reset, so the simulation and the airfield are set up anew. The
    // first rig and airfield are still in scope but play no further part.
    OfflineRig rig2;
    Airfield field2;
    field2.ApproachOnly(100);
    for (int i = 0; i < 12; ++i) TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(L - 1);
    TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayIn(L + 1000);
    PAXFlight& flight2 = field2.Flight("F2");
    auto aircraft2 = field2.Aircraft(flight2);
    EXPECT_FALSE(aircraft2->LightSimulateLanding(L - 100, L + 99999));
    EXPECT_FALSE(flight2.IsCancelled());
    EXPECT_EQ(aircraft2->LandingStartTime(), L + 1800);
}

// A general-aviation flight is never cancelled: it waits by the simulation's default delay (300 s)
// while the taxiway stays saturated, and is postponed once the next try lies after now.
TEST(OfflineLandingTest, ASaturatedTaxiwayPostponesAGeneralAviationFlight) {
    OfflineRig rig;
    Airfield field;
    field.ApproachOnly(100);
    for (int i = 0; i < 12; ++i) TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(L - 1);
    // The departure at L + 700 lies between two tries of the 300 s rhythm: L + 600 still finds the
    // taxiway saturated and L + 900 is the first to find it free.
    TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayIn(L + 700);
    GeneralAviationFlight flight("GA1", "GR1", 0, field.pack.GaModel(), L, 0, 0);
    testing::TestGeneralAviationAircraft late(flight, AircraftConfigData::GetAircraftSpeedInfo(), {});
    EXPECT_FALSE(late.LightSimulateLanding(L - 100, L + 400));
    EXPECT_TRUE(late.IsApproaching()) << "L + 300 still saturated, L + 600 after now";
    EXPECT_FALSE(flight.IsCancelled());
    EXPECT_EQ(late.LandingStartTime(), L + 600);

    // The same aircraft is simulated again with a later `now`. Being postponed is not final: the
    // landing settles on the first free try, L + 900.
    EXPECT_FALSE(late.LightSimulateLanding(L - 100, L + 99999));
    EXPECT_EQ(late.LandingStartTime(), L + 900) << "L + 300 and L + 600 saturated, L + 900 free";
}

// Without a delay to wait by, a flight that may not be cancelled could never leave a lasting
// saturation: it is reported and lands as booked rather than retrying forever.
TEST(OfflineLandingTest, ASaturatedTaxiwayWithoutLandingDelayLetsTheLandingGoAhead) {
    OfflineRig rig(0);
    Airfield field;
    field.ApproachOnly(100);
    // No departure is registered, so the saturation lasts for good, and a delay of 0 s would try
    // the same second again and again.
    for (int i = 0; i < 12; ++i) TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(L - 1);
    GeneralAviationFlight flight("GA1", "GR1", 0, field.pack.GaModel(), L, 0, 0);
    testing::TestGeneralAviationAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {});
    EXPECT_FALSE(aircraft.LightSimulateLanding(L - 100, L + 99999));
    EXPECT_EQ(aircraft.LandingStartTime(), L);
    EXPECT_EQ(flight.RealLandingStartTime(), L);
    EXPECT_EQ(testing::ReportsOf("AircraftMovementCustomException"), 1u);
}

TEST(OfflineLandingTest, TheMessagesGoOutOnlyForALandingAfterTheSave) {
    Airfield field;
    field.ApproachOnly(100);
    std::vector<std::string> heard;
    platform::Messenger::AddListener<IAircraftModel*>(BroadcastEvents::FlightLanded, [&](IAircraftModel*) { heard.push_back("landed"); });
    platform::Messenger::AddListener<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, [&](std::string contract, int64_t delay) {
        heard.push_back("delay " + contract + " " + std::to_string(delay));
    });
    // The booking ends at L - 10 + 70 = L + 60, which makes the delay of 60 s in the message. The
    // delay is announced before the landing, and the comparison of the whole list keeps that
    // order.
    field.runway.AddRunwayReservation(L - 10, 70, "other");
    auto after = field.Aircraft(field.Flight("F1"));
    after->LightSimulateLanding(L - 100, L + 5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"delay C1 60", "landed"}));

    heard.clear();
    auto before = field.Aircraft(field.Flight("F2", L + 1000));
    // This landing at L + 1000 lies before the save at L + 2000, so it is worked out without any
    // message, although it is simulated in the same way.
    before->LightSimulateLanding(L + 2000, L + 5000);
    EXPECT_TRUE(heard.empty()) << "landed before the save: already told";
}

TEST(OfflineLandingTest, ALandingEndingAtNowIsOverAndOneUnderWayIsPlacedOnItsPath) {
    Airfield field;
    field.ApproachOnly(100);  // padded 105 s, all of it approach
    auto done = field.Aircraft(field.Flight("F1"));
    EXPECT_FALSE(done->LightSimulateLanding(L - 1, L + 105)) << "now < LandingEndTime is required";

    auto flying = field.Aircraft(field.Flight("F2", L + 1000));
    // 21 s into a padded landing of 105 s is one fifth of the way, so the aircraft stands at x =
    // -6000 + 1200 = -4800. Unlike a finished landing, one under way also tags the runway as used,
    // until its padded end.
    EXPECT_TRUE(flying->LightSimulateLanding(L - 1, L + 1000 + 21));
    EXPECT_EQ(flying->Status().Value(), AircraftStatus::Landing);
    EXPECT_NEAR(flying->Position().x, -6000.0f + 6000.0f * 21 / 105, 0.01f);
    EXPECT_TRUE(field.runway.IsCurrentlyUsed().Value());
    EXPECT_EQ(field.runway.NextTimeItIsAvailable(), L + 1000 + 105);
}

TEST(OfflineLandingTest, AnAircraftOnTheRollIsPlacedOnTheRunwayFacingTheExit) {
    Airfield field;
    field.ApproachOnly(50);  // 3000 units of approach, then a roll of 600
    // `points` is a copy, so moving the runway end changes the airfield only once the copy is
    // handed back with SetPoints.
    RunwayPoints points = field.runway.Points();
    points.DefaultEnd.Position = {points.DefaultStart.Position.x + 600, 0, 0};
    field.runway.SetPoints(points);
    auto landed = field.Aircraft(field.Flight("F1"));
    EXPECT_FALSE(landed->LightSimulateLanding(L - 1, L + 99999));
    // The first aircraft flies the whole landing only to yield its padded length. The second one,
    // booked long after it so that the two do not meet on the runway, is then observed one second
    // before its end, which falls in the roll.
    const int64_t total = landed->LandingEndTime() - landed->LandingStartTime();

    auto rolling = field.Aircraft(field.Flight("F2", L + 10000));
    EXPECT_TRUE(rolling->LightSimulateLanding(L - 1, L + 10000 + total - 1));
    EXPECT_EQ(rolling->Status().Value(), AircraftStatus::LandingOnRunway);
    EXPECT_FLOAT_EQ(rolling->StoredRunwayDistance(), 600.0f);
    EXPECT_GT(rolling->Position().x, points.DefaultStart.Position.x);
    EXPECT_GT(rolling->Forward().x, 0.99f) << "faces the exit";
}

TEST(LandingInPlayTest, TheAircraftFliesRollsAndTurnsOntoTheTaxiwayWithItsTimesAndMessages) {
    Airfield field;
    const int64_t start = L;
    PAXFlight& flight = field.Flight("F1", start);
    auto aircraft = field.Aircraft(flight);
    int landed = 0;
    platform::Messenger::AddListener<IAircraftModel*>(BroadcastEvents::FlightLanded, [&](IAircraftModel*) { ++landed; });

    // One call enters the Landing state, stamps the flight, finds the runway exit, tags the runway
    // and sends the message. The runway is kept for the plain LandingDuration(), without the 5
    // percent that the offline landing adds.
    aircraft->StartLanding(start);
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Landing);
    EXPECT_EQ(flight.RealLandingStartTime(), start);
    EXPECT_EQ(aircraft->RunwayEndPosition(), engine::Vector3(600, 0, 0)) << "the exit for the ramp's entry";
    EXPECT_TRUE(field.runway.IsCurrentlyUsed().Value());
    EXPECT_EQ(field.runway.NextTimeItIsAvailable(), start + aircraft->LandingDuration());
    EXPECT_EQ(landed, 1);

    GameEngine::SetSpeed(60);
    int frames = 0;
    // Each frame covers 0.1 s times speed 60, so 6 game seconds. The date passed in stays the same
    // while the aircraft moves on, as the frame time drives the movement. The frame limit ends the
    // loop if the state never changes, and the check after it then fails.
    while (aircraft->Landing() && frames++ < 1000) {
        engine::EngineLoop::Step(1, 0.1);
        aircraft->InGameSimulation(start);
    }
    EXPECT_TRUE(aircraft->LandingOnRunway());
    EXPECT_FLOAT_EQ(aircraft->StoredRunwayDistance(), 600.0f);
    while (aircraft->LandingOnRunway() && frames++ < 2000) {
        engine::EngineLoop::Step(1, 0.1);
        // The roll gets a later date, so the end of the landing and the start of taxiing can be
        // recognised below: both carry start + 50, the date of the frame in which the aircraft
        // reached the exit.
        aircraft->InGameSimulation(start + 50);
    }
    ASSERT_TRUE(aircraft->OnTaxiwayIn());
    EXPECT_EQ(aircraft->LandingEndTime(), start + 50);
    EXPECT_EQ(aircraft->TaxiwayInStartTime(), start + 50);
    EXPECT_EQ(flight.RealTaxiwayInStartTime(), start + 50);
    EXPECT_FALSE(field.runway.IsCurrentlyUsed().Value());
    EXPECT_EQ(testing::Ids(aircraft->TaxiwayLinks()), (std::vector<std::string>{"X", "A", "H", "E"}));
    EXPECT_EQ(aircraft->hooks, std::vector<std::string>{"AskForServices@" + std::to_string(start + 50)});
}

TEST(LandingInPlayTest, ShouldGoToRampViaTaxiwayIgnoresTheHeight) {
    Airfield field;
    // The exit is at (600, 0, 0). Both x and z are 0.4 off, which is 0.57 as a straight distance,
    // and still count as arrived: the tolerance of 0.5 holds for each axis separately, and 0.5
    // itself is already outside it.
    auto aircraft = field.Aircraft(field.Flight("F1"), {600.4f, 10, -0.4f});
    aircraft->UpdateRunwayStartAndEndPositionsSimulation(L);
    EXPECT_TRUE(aircraft->ShouldGoToRampViaTaxiway());
    aircraft->SetPosition({600.5f, 0, 0});
    EXPECT_FALSE(aircraft->ShouldGoToRampViaTaxiway());
    aircraft->SetPosition({0.999f, 0, 0});
    EXPECT_TRUE(aircraft->ShouldLandOnRunway());
    aircraft->SetPosition({1.0f, 0, 0});
    EXPECT_FALSE(aircraft->ShouldLandOnRunway()) << "exactly 1.0 keeps flying";
}

TEST(LandingInPlayTest, ARampWithoutEntryPointIsReportedAndTheAircraftWaitsApproachingForItsMovedLanding) {
    testing::EngineRig rig(60);
    rig.Date().Init(L - 60);
    Airfield field;
    field.ramp.SetEntryPoint(nullptr, nullptr);
    PAXFlight& flight = field.Flight("F1");
    // The trigger action exists before the landing is tried because the failed landing postpones
    // this very action. Without the move the aircraft would stay on approach with nothing left to
    // start its landing.
    GameEngineAction* landing = rig.engine->ActionsManager().AddTriggerLandingAction(flight);
    ASSERT_NE(landing, nullptr);
    auto aircraft = field.Aircraft(flight);
    EXPECT_NO_THROW(aircraft->StartLanding(L)) << "the failure stays in the landing";
    EXPECT_EQ(testing::ReportsOf("UpdateRunwayStartAndEndPositionsInGameCustomException"), 1u);
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);
    EXPECT_EQ(aircraft->LandingStartTime(), 0) << "no landing times";
    EXPECT_EQ(flight.RealLandingStartTime(), 0);
    EXPECT_EQ(landing->TimeToExecute, L + aircraft->LightSimulationLandingDelay()) << "tried again after the landing delay";
    EXPECT_FALSE(field.runway.IsCurrentlyUsed().Value()) << "the runway is not tagged";
}

TEST(LandingInPlayTest, ARunwayBookedInGamePostponesOrCancelsTheLanding) {
    Airfield field;
    PAXFlight& flight = field.Flight("F1");
    auto aircraft = field.Aircraft(flight);
    // The wait is measured from this start time to the date at which the runway is free again, so
    // it is set first. 1800 s equals the longest accepted wait, and one second more cancels.
    aircraft->SetLandingStartTime(L);
    aircraft->SetRunwayAsUnavailableForLanding(L + 1800);
    EXPECT_TRUE(aircraft->IsApproaching());
    EXPECT_FALSE(flight.IsCancelled()) << "a wait of exactly the delay is still waited";
    aircraft->SetRunwayAsUnavailableForLanding(L + 1801);
    EXPECT_TRUE(flight.IsCancelled());
}

}  // namespace
}  // namespace airport
