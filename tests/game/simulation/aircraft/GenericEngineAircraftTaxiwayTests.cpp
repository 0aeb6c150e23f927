// Taxiing: an aircraft taxiing in link by link by frames to its ramp, the holds at the taxilane
// and before an occupied ramp, the distance kept behind the aircraft in front (with its three
// observations, one delivered at the end of the frame), the runway holding position with the
// control-tower rule, and the remaining taxi time estimates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/equipment/EngineATC.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Airfield;
using testing::TestAircraft;
// The game date at which the tests start. Many frames pass it unchanged, since movement depends on
// the frame time and the date only matters for stamps and timed waits.
constexpr int64_t kLanded = Airfield::kLanding;

// One frame of 0.1 s at game speed 10: one game second, 8 units at the pack's taxi speed.
void Frame(TestAircraft& aircraft, int64_t date) {
    // The engine steps first, so that the aircraft moves by the time of this frame. The step also
    // delivers observations held back to the end of a frame. Only the aircraft passed in is
    // simulated, so the others in a test stand still.
    engine::EngineLoop::Step(1, 0.1);
    aircraft.InGameSimulation(date);
}

class TaxiingTest : public ::testing::Test {
protected:
    void SetUp() override { GameEngine::SetSpeed(10); }

    // An aircraft that has just rolled to the runway exit and starts taxiing in.
    std::unique_ptr<TestAircraft> TaxiingIn(const std::string& id, Vector3 at = {600, 0, 0}) {
        auto aircraft = field.Aircraft(field.Flight(id), at);
        // The runway positions are set before taxiing starts, since the route begins at the runway
        // exit.
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kLanded);
        // The engine is given a raw pointer while the caller receives the ownership, so a test
        // keeps the returned aircraft alive for as long as others may look for it in front of
        // them.
        SimulationEngine::AddAircraft(aircraft.get());
        aircraft->StartTaxiwayIn(kLanded);
        return aircraft;
    }
    // Frames until the aircraft's step is `link` or `limit` frames have run.
    static void RunUntilStep(TestAircraft& aircraft, const TaxiwayLink* link, int limit = 200) {
        // Reaching the step means that the aircraft now heads for `link`, not that it has arrived
        // there. When the limit runs out the loop ends without a failure, so the checks that
        // follow have to notice it.
        for (int i = 0; i < limit && aircraft.CurrentTaxiwayLink() != link; ++i) Frame(aircraft, kLanded);
    }

    Airfield field;
};

TEST_F(TaxiingTest, AnAircraftTaxisInLinkByLinkHoldingOneLinkAtATimeAndParksAfterTheLast) {
    auto aircraft = TaxiingIn("F1");
    ASSERT_EQ(testing::Ids(aircraft->TaxiwayLinks()), (std::vector<std::string>{"X", "A", "H", "E"}));
    std::vector<std::string> steps{"X"};
    // Two recorded hooks end the loop: the first, AskForServices, comes as taxiing starts, and the
    // second, StartParking, comes at the ramp.
    for (int frame = 0; frame < 100 && aircraft->hooks.size() < 2; ++frame) {
        Frame(*aircraft, kLanded + frame);
        // The index goes to 4 once the aircraft is past its last link, while CurrentTaxiwayLink()
        // is clamped to the route and would still return E. The index is therefore tested first,
        // and a null step stands for the way to the ramp, on which no link may be counted.
        const TaxiwayLink* step = aircraft->TaxiwayStepIndex() < 4 ? aircraft->CurrentTaxiwayLink() : nullptr;
        const std::string id = step ? step->TaxiwayLinkId() : "ramp";
        if (id != steps.back()) steps.push_back(id);
        for (const auto& link : field.graph.links)
            EXPECT_EQ(link->AircraftCount().Value(), link.get() == step ? 1 : 0) << link->TaxiwayLinkId() << " at frame " << frame;
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"X", "A", "H", "E", "ramp"}));
    ASSERT_EQ(aircraft->hooks.size(), 2u);
    // rfind with position 0 compares only the beginning of the text. The date after the @ depends
    // on how many frames the way takes and is left out of the check.
    EXPECT_EQ(aircraft->hooks[1].rfind("StartParking@", 0), 0u) << "parks only once past the last link, at the ramp entry";
    EXPECT_EQ(aircraft->Position(), field.rampEntry.Position());
}

// A ramp entry link on the taxiway graph ends the planned route itself: it is kept once, or the
// aircraft would hold it twice.
TEST_F(TaxiingTest, ARouteEndingAtTheRampsLinkKeepsItOnce) {
    // With E reachable from H and listed on the taxiway, the search already ends at E. The ramp's
    // own entry link is E as well, so adding it without a check would give X, A, H, E, E.
    field.holding->SetNextLinksIn({field.entryLink});
    field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, field.entryLink});
    auto aircraft = TaxiingIn("F1");
    EXPECT_EQ(testing::Ids(aircraft->TaxiwayLinks()), (std::vector<std::string>{"X", "A", "H", "E"}));
}

TEST_F(TaxiingTest, ANewRouteReleasesNothingItDoesNotHold) {
    field.exit->IncrementAircraftCount();  // another aircraft heads for the exit
    auto aircraft = TaxiingIn("F1");
    EXPECT_EQ(field.exit->AircraftCount().Value(), 2);
    // The count of 2 is the other aircraft plus this one. Starting again at step 0 adds 1 and
    // takes nothing away; a release here could take the place that belongs to the other aircraft.
    aircraft->SetTaxiwayStep(0);
    EXPECT_EQ(field.exit->AircraftCount().Value(), 3) << "step 0 starts a route: nothing is released";
}

// The first three flags set the scene at the holding position. `waits` is the expected answer:
// either an outbound aircraft or an occupied ramp is enough to hold the aircraft, unless the flux
// expansion is unlocked.
struct TaxilaneCase {
    const char* name;
    bool aircraftMovingOut;
    bool rampInUse;
    bool fluxUnlocked;
    bool waits;
};

TEST_F(TaxiingTest, AtTheTaxilaneHoldingPositionAnInboundAircraftWaitsForTheTaxilaneAndItsRamp) {
    const std::vector<TaxilaneCase> cases{
        {"free", false, false, false, false},
        {"an aircraft moving out", true, false, false, true},
        {"its ramp in use", false, true, false, true},
        {"flux expansion: never", true, true, true, false},
    };
    for (const TaxilaneCase& c : cases) {
        RuntimeRegistry::ResetAll();
        // SetUp ran once, before the first case, so the game speed is set again after each reset.
        GameEngine::SetSpeed(10);
        Airfield local;
        TestAircraft other(local.Flight("OUT"), AircraftConfigData::GetAircraftSpeedInfo(), {});
        // The list holds plain pointers, and its mere entry blocks the taxilane: `other` never
        // moves. It is declared in the loop body and so outlives the simulated frames of its case.
        if (c.aircraftMovingOut) local.taxiway.MovingOnTaxilaneOutAircraftList().push_back(&other);
        TaxiwayEngineExpansion flux(TaxiwayExpansionType::AircraftFlux);
        if (c.fluxUnlocked) flux.Unlock(0);
        local.taxiway.InitExpansions({&flux});
        auto aircraft = local.Aircraft(local.Flight("F1"), {600, 0, 0});
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kLanded);
        aircraft->StartTaxiwayIn(kLanded);
        // The loop ends when the aircraft heads for the holding position. The ten frames after it,
        // up to 80 units of way, let it arrive and either stop there or go on.
        for (int i = 0; i < 50 && aircraft->CurrentTaxiwayLink() != local.holding; ++i) Frame(*aircraft, kLanded);
        local.ramp.SetIsCurrentlyUsed(c.rampInUse);
        for (int i = 0; i < 10; ++i) Frame(*aircraft, kLanded);
        EXPECT_EQ(aircraft->WaitingAtHoldingPosition(), c.waits) << c.name;
        // An aircraft that waits keeps the holding link as its step, so it goes on holding that
        // link's count. One that may pass has moved on to a later step by now.
        EXPECT_EQ(aircraft->CurrentTaxiwayLink() == local.holding, c.waits) << c.name;
        if (!c.waits) continue;
        // Free again: the flag clears on one frame, the aircraft moves from the next.
        local.taxiway.MovingOnTaxilaneOutAircraftList().clear();
        local.ramp.SetIsCurrentlyUsed(false);
        Frame(*aircraft, kLanded);
        EXPECT_FALSE(aircraft->WaitingAtHoldingPosition()) << c.name;
        EXPECT_EQ(aircraft->Position(), local.holding->Position()) << c.name << ": not moved yet";
        for (int i = 0; i < 3; ++i) Frame(*aircraft, kLanded);
        EXPECT_EQ(aircraft->CurrentTaxiwayLink(), local.entryLink) << c.name;
    }
}

TEST_F(TaxiingTest, AnInboundAircraftStopsShortOfItsRampWhileTheRampIsInUse) {
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    auto aircraft = TaxiingIn("F1");
    // Half the aircraft's length is added because positions refer to its middle while the distance
    // is kept from its nose. The limit itself counts as too close: at exactly `reach` the aircraft
    // stops, and 0.01 further back it does not.
    const float reach = flow->MinDistanceBetweenAircraftAndOccupiedRamp() + aircraft->AircraftModel()->Length() * 0.5f;
    field.ramp.SetIsCurrentlyUsed(true);
    aircraft->SetPosition({680 - reach, 0, 80});
    EXPECT_TRUE(aircraft->RampIsUsedAndTooClose());
    aircraft->SetPosition({680 - reach - 0.01f, 0, 80});
    EXPECT_FALSE(aircraft->RampIsUsedAndTooClose());
    field.ramp.SetIsCurrentlyUsed(false);
    // The aircraft now stands right at the ramp entry, the closest it can be, so only the state of
    // the ramp can make the answer false.
    aircraft->SetPosition({680, 0, 80});
    EXPECT_FALSE(aircraft->RampIsUsedAndTooClose()) << "a free ramp lets it come";
}

TEST_F(TaxiingTest, TheAircraftBehindKeepsItsDistanceAndFollowsTheOneInFront) {
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    auto front = TaxiingIn("F1");
    // The front aircraft is moved ahead before the second one starts at the exit. From then on it
    // gets no frames and stands still with its link held.
    RunUntilStep(*front, field.holding);
    auto behind = TaxiingIn("F2");
    EXPECT_EQ(behind->ClosestAircraftInFront(), front.get()) << "the front's link lies ahead on the same route";
    EXPECT_EQ(front->ClosestAircraftInFront(), nullptr);

    // The front one stands still: the one behind stops at the minimum distance.
    const float gap = flow->TaxiwayMinDistanceBetweenAircraft() + behind->AircraftModel()->Length() * 0.5f;
    for (int i = 0; i < 100; ++i) Frame(*behind, kLanded);
    const float distance = Vector3::Distance(behind->Position(), front->Position());
    EXPECT_LE(distance, gap);
    // The distance is tested before a frame's move and the aircraft halts once it is within the
    // gap. The last permitted move may start just outside the gap and cover 8 units, so the final
    // distance lies between gap - 8 and gap.
    EXPECT_GT(distance, gap - 8.0f) << "one frame's step at most inside the gap";
    EXPECT_TRUE(behind->AircraftInFrontIsTooClose());

    // (a) The front one leaves the taxiway (it is gone): the one behind looks again at once.
    front->Status().SetValue(AircraftStatus::Gone);
    // No frame runs between the status change and this check, so the search for a new aircraft in
    // front happens within the change itself.
    EXPECT_EQ(behind->ClosestAircraftInFront(), nullptr);
}

TEST_F(TaxiingTest, TwoAircraftHeadingForTheSameLinkTheNearerIsInFront) {
    auto near = TaxiingIn("F1", {600, 0, 30});
    auto far = TaxiingIn("F2", {600, 0, 10});
    // With both on the same step the order of links cannot tell who leads, so the distance to the
    // shared link decides. z = 30 is 20 units further along than z = 10. The answer has to be true
    // in one direction only, or each aircraft would wait for the other.
    near->SetTaxiwayStep(1);
    far->SetTaxiwayStep(1);
    ASSERT_EQ(near->CurrentTaxiwayLink(), far->CurrentTaxiwayLink());
    EXPECT_TRUE(far->AircraftIsInFrontAndInTheSamePath(*near));
    EXPECT_FALSE(near->AircraftIsInFrontAndInTheSamePath(*far));
}

TEST_F(TaxiingTest, ALinkCountChangeIsSeenAtTheEndOfTheFrameAndStatusChangesEndTheObservations) {
    TaxiwayLink* a = field.graph.links[1].get();
    auto behind = TaxiingIn("F2");
    behind->SetTaxiwayStep(1);  // heading for A, 40 units away
    auto front = field.Aircraft(field.Flight("F1"), {600, 0, 60});
    SimulationEngine::AddAircraft(front.get());
    front->Status().SetValue(AircraftStatus::TaxiwayIn);
    // The route is put in by hand, without a step, so no link is held yet. It has to be in place
    // before SetTaxiwayStep, which counts the aircraft on the link at that index.
    front->TaxiwayLinks() = {a, field.holding};
    EXPECT_EQ(behind->ClosestAircraftInFront(), nullptr);

    // (b) The front aircraft heads for A too, and is nearer to it: A's count changes.
    front->SetTaxiwayStep(0);
    EXPECT_EQ(behind->ClosestAircraftInFront(), nullptr) << "delivered at the end of the frame";
    // The engine is stepped without simulating any aircraft. Nobody moves, so the new answer can
    // come only from the observation delivered at the end of the frame.
    engine::EngineLoop::Step(1, 0.1);
    EXPECT_EQ(behind->ClosestAircraftInFront(), front.get());

    // (c) The aircraft behind parks: its observations end, so the front one leaving goes unseen.
    behind->Status().SetValue(AircraftStatus::Parking);
    front->Status().SetValue(AircraftStatus::Gone);
    EXPECT_EQ(behind->ClosestAircraftInFront(), front.get());
}

// `landingWaiting` and `endLinkOccupied` matter only with a tower: a waiting landing blocks the
// take-off until an aircraft holds the link at the runway's end. `granted` is the state once the
// authorization time is reached.
struct TaxiClearanceCase {
    const char* name;
    bool tower;
    bool landingWaiting;
    bool endLinkOccupied;
    bool granted;
};

TEST_F(TaxiingTest, AtTheRunwayHoldingPositionTheTakeOffWaitsForItsAuthorizationAndTheTowerRule) {
    const std::vector<TaxiClearanceCase> cases{
        {"no tower", false, true, false, true},
        {"tower, nobody landing", true, false, false, true},
        {"tower, a landing waits", true, true, false, false},
        {"tower, the landing holds the end link", true, true, true, true},
    };
    for (const TaxiClearanceCase& c : cases) {
        RuntimeRegistry::ResetAll();
        Airfield local;
        const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
        EngineATC tower;
        if (c.tower) SimulationEngine::AddNewEngineBuildable(&tower);
        if (c.landingWaiting) SimulationEngine::AircraftWaitingForLanding().push_back("F9");
        // The count is raised by hand and stands for a landed aircraft that is already on the exit
        // link.
        if (c.endLinkOccupied) local.exit->IncrementAircraftCount();
        testing::Graph out;
        TaxiwayLink& hold = out.Add<TaxiwayHoldingPositionForRunway>("RH", {0, 0, 40});
        TaxiwayLink& entry = out.Add("RE", {0, 0, 0});
        auto aircraft = local.Aircraft(local.Flight("F1"), hold.Position());
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kLanded);
        aircraft->Status().SetValue(AircraftStatus::TaxiwayOut);
        aircraft->TaxiwayLinks() = {&hold, &entry};
        aircraft->SetTaxiwayStep(0);

        // The first attempt to leave the link does not move the aircraft. It files the request:
        // the waiting flag is set, and the authorization time becomes the date plus the request
        // duration.
        aircraft->TryToGoToNextLinkOut(kLanded);
        ASSERT_TRUE(aircraft->WaitingAtHoldingPosition()) << c.name;
        EXPECT_EQ(aircraft->TakeOffAuthorizedTime(), kLanded + flow->RequestTakeOffDuration()) << c.name;
        // No engine step runs here, so the date alone ends the wait: one second early changes
        // nothing, and the exact second lets the request be decided.
        aircraft->InGameSimulation(kLanded + flow->RequestTakeOffDuration() - 1);
        EXPECT_TRUE(aircraft->WaitingAtHoldingPosition()) << c.name << ": before its time";
        aircraft->InGameSimulation(kLanded + flow->RequestTakeOffDuration());
        EXPECT_EQ(aircraft->WaitingAtHoldingPosition(), !c.granted) << c.name;
        EXPECT_EQ(local.runway.IsCurrentlyUsed().Value(), c.granted) << c.name;
        if (c.granted) {
            // The booking covers all that is still to come after the authorization: the way to the
            // runway, the wait for clearance, the take-off itself and the gap before the next
            // take-off.
            EXPECT_EQ(local.runway.NextTimeItIsAvailable(),
                      kLanded + flow->RequestTakeOffDuration() + aircraft->RemainingTimeOnTaxiway(kLanded) + flow->WaitForAtcClearanceDuration() +
                          aircraft->TakeOffDuration() + flow->MinTimeBetweenTwoTakeOffs())
                << c.name;
        }
    }
}

TEST_F(TaxiingTest, AnAircraftPastItsAuthorizationTimePassesTheHoldingPositionWithoutTaggingTheRunway) {
    testing::Graph out;
    TaxiwayLink& hold = out.Add<TaxiwayHoldingPositionForRunway>("RH", {0, 0, 40});
    TaxiwayLink& entry = out.Add("RE", {0, 0, 0});
    auto aircraft = field.Aircraft(field.Flight("F1"), hold.Position());
    aircraft->Status().SetValue(AircraftStatus::TaxiwayOut);
    aircraft->TaxiwayLinks() = {&hold, &entry};
    aircraft->SetTaxiwayStep(0);
    // An authorization time already in the past means that the request was dealt with before. The
    // aircraft passes at once, without a new request, and the runway is left untagged.
    aircraft->SetTakeOffAuthorizedTime(kLanded - 5);
    aircraft->TryToGoToNextLinkOut(kLanded);
    EXPECT_FALSE(aircraft->WaitingAtHoldingPosition());
    EXPECT_EQ(aircraft->CurrentTaxiwayLink(), &entry);
    EXPECT_FALSE(field.runway.IsCurrentlyUsed().Value());
    // The last link: on to the runway start, then the take-off roll.
    aircraft->TryToGoToNextLinkOut(kLanded);
    // Leaving the last link releases its count and makes the runway start the next target, with no
    // link held on that stretch. Only the attempt after that starts the take-off roll.
    EXPECT_EQ(entry.AircraftCount().Value(), 0);
    EXPECT_EQ(aircraft->NextTaxiwayStepPosition(), aircraft->RunwayStartPosition());
    aircraft->TryToGoToNextLinkOut(kLanded + 1);
    EXPECT_EQ(aircraft->hooks, std::vector<std::string>{"StartTakeOffOnRunway@" + std::to_string(kLanded + 1)});
}

// Outbound: from the ramp over the Out links to the runway holding position, where the take-off
// is requested and waited for, then on to the runway entry, the take-off start.
TEST_F(TaxiingTest, AnAircraftTaxisOutFromItsRampAndWaitsAtTheRunwayHoldingPositionForItsAuthorization) {
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    TaxiwayLink& o1 = field.graph.Add("O1", {640, 0, 60}, TaxiwayLinkType::Out);
    TaxiwayLink& hold = field.graph.Add<TaxiwayHoldingPositionForRunway>("RH", {600, 0, 20}, TaxiwayLinkType::Out);
    TaxiwayLink& entry = field.graph.Add("RS", {0, 0, 0}, TaxiwayLinkType::Out);
    o1.SetNextLinksOut({&hold});
    // RS is neither in this list nor linked from RH. It reaches the route through the runway's
    // DefaultStart.Link set below, which is added after the runway holding position.
    field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, &o1, &hold});
    RunwayPoints points = field.runway.Points();
    points.DefaultStart.Link = &entry;
    field.runway.SetPoints(points);
    field.runway.UpdateCurrentEntryAndExitPoints();

    auto aircraft = field.Aircraft(field.Flight("F1"), {680, 0, 80});
    aircraft->InitTaxiwayOutLinks(kLanded);
    ASSERT_EQ(testing::Ids(aircraft->TaxiwayLinks()), (std::vector<std::string>{"O1", "RH", "RS"}));
    EXPECT_EQ(aircraft->RunwayStartPosition(), entry.Position()) << "the entry link is the take-off start";
    aircraft->SetTaxiwayStep(0);
    // -1 is no valid date, so it would show that the observer was never called. Observers run
    // inside the status change, so StartGoToRunway has to store the start time before it sets the
    // status, or they would read an old one.
    int64_t startSeenByObservers = -1;
    auto seen = aircraft->Status().Subscribe([&](const AircraftStatus& status) {
        if (status == AircraftStatus::TaxiwayOut) startSeenByObservers = aircraft->TaxiwayOutStartTime();
    });
    aircraft->StartGoToRunway(kLanded);
    EXPECT_TRUE(aircraft->OnTaxiwayOut());
    EXPECT_EQ(aircraft->TaxiwayOutStartTime(), kLanded);
    EXPECT_EQ(startSeenByObservers, kLanded) << "the delay is read as the status changes";

    int64_t t = kLanded;
    // The date now advances by one second a frame, in step with the game second that a frame
    // covers, because the wait for the authorization is measured in dates. On leaving the loop `t`
    // is the date of arrival.
    for (int i = 0; i < 100 && !aircraft->WaitingAtHoldingPosition(); ++i) Frame(*aircraft, ++t);
    ASSERT_TRUE(aircraft->WaitingAtHoldingPosition());
    EXPECT_TRUE(Pathfinding::EqualsPosition(aircraft->Position(), hold.Position(), 0.5f)) << "held on arrival at the link";
    const int64_t authorized = aircraft->TakeOffAuthorizedTime();
    EXPECT_EQ(authorized, t + flow->RequestTakeOffDuration());
    while (t < authorized - 1) Frame(*aircraft, ++t);
    EXPECT_TRUE(aircraft->WaitingAtHoldingPosition());
    EXPECT_FALSE(field.runway.IsCurrentlyUsed().Value());
    // This is the frame whose date equals the authorization time. It both ends the wait and tags
    // the runway, which has stayed free for others until now.
    Frame(*aircraft, ++t);
    EXPECT_FALSE(aircraft->WaitingAtHoldingPosition());
    EXPECT_TRUE(field.runway.IsCurrentlyUsed().Value()) << "tagged for the take-off";
    // From RH to RS it is about 600 units, or some 75 frames at 8 units each, so 200 frames leave
    // ample room.
    for (int i = 0; i < 200 && aircraft->hooks.empty(); ++i) Frame(*aircraft, ++t);
    EXPECT_EQ(aircraft->hooks, std::vector<std::string>{"StartTakeOffOnRunway@" + std::to_string(t)});
    EXPECT_TRUE(Pathfinding::EqualsPosition(aircraft->Position(), entry.Position(), 0.5f));
    EXPECT_EQ(hold.AircraftCount().Value() + entry.AircraftCount().Value(), 0);
}

// Expected seconds for an aircraft whose current step is `step`. The names follow the estimates
// checked in the loop, in the same order.
struct EstimateCase {
    const char* name;
    int step;
    int64_t remaining, toTaxilane, toTaxilaneHold, taxilaneOut, toRunwayHold, fromRunwayHold, fromTaxilaneHold;
};

TEST_F(TaxiingTest, TheRemainingTaxiTimesSumWholeSecondSegmentsFromTheStepLink) {
    // Five links 80 units apart (10 s each at speed 8): default, taxilane hold, end of the
    // outbound taxilane, runway hold, runway entry.
    testing::Graph route;
    TaxiwayLink& l0 = route.Add("L0", {0, 0, 0});
    TaxiwayLink& l1 = route.Add<TaxiwayHoldingPositionForTaxilane>("L1", {80, 0, 0});
    TaxiwayLink& l2 = route.Add<TaxiwayEndOfTaxilaneOutLink>("L2", {160, 0, 0});
    TaxiwayLink& l3 = route.Add<TaxiwayHoldingPositionForRunway>("L3", {240, 0, 0});
    TaxiwayLink& l4 = route.Add("L4", {320, 0, 0});
    // From L0 the taxilane hold L1 is 10 s away, and 20 s with the segment that leaves it. From L2
    // no taxilane hold lies ahead, so the times to it run to the end of the route, 20 s, while the
    // time from it is 0. At the last link no segment is left and each estimate is 0.
    const std::vector<EstimateCase> cases{
        // TimeToAGivenType includes the segment leaving the link; RemainingTimeToTaxilane stops on it.
        {"from the start", 0, 40, 10, 20, 30, 40, 10, 30},
        {"past the taxilane", 2, 20, 20, 20, 10, 20, 10, 0},
        {"at the last link", 4, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const EstimateCase& c : cases) {
        auto aircraft = field.Aircraft(field.Flight(std::string("E") + c.name));
        aircraft->TaxiwayLinks() = {&l0, &l1, &l2, &l3, &l4};
        aircraft->SetTaxiwayStep(0);
        if (c.step) aircraft->SetTaxiwayStep(c.step);
        EXPECT_EQ(aircraft->RemainingTimeOnTaxiway(kLanded), c.remaining) << c.name;
        EXPECT_EQ(aircraft->RemainingTimeOnTaxilaneIn(kLanded), c.remaining) << c.name;
        EXPECT_EQ(aircraft->RemainingTimeToTaxilane(kLanded), c.toTaxilane) << c.name;
        EXPECT_EQ(aircraft->TimeToHoldingPointForTaxilane(kLanded), c.toTaxilaneHold) << c.name;
        EXPECT_EQ(aircraft->RemainingTimeOnTaxilaneOut(kLanded), c.taxilaneOut) << c.name;
        EXPECT_EQ(aircraft->TimeToHoldingPointForRunway(kLanded), c.toRunwayHold) << c.name;
        EXPECT_EQ(aircraft->TimeFromHoldingPointForRunwayToTheEnd(kLanded), c.fromRunwayHold) << c.name;
        EXPECT_EQ(aircraft->TimeFromAGivenTypeToTheEnd<TaxiwayHoldingPositionForTaxilane>(kLanded), c.fromTaxilaneHold) << c.name;
    }

    // The taxilane frees for one direction once the aircraft of the other have left it: outbound
    // ones at the end of the outbound taxilane, inbound ones at their ramp.
    auto outbound = field.Aircraft(field.Flight("Out"));
    outbound->TaxiwayLinks() = {&l0, &l1, &l2, &l3, &l4};
    outbound->SetTaxiwayStep(0);
    auto inbound = field.Aircraft(field.Flight("In"));
    inbound->TaxiwayLinks() = {&l0, &l1, &l2, &l3, &l4};
    inbound->SetTaxiwayStep(2);
    EngineTaxiway taxilane;
    EXPECT_EQ(taxilane.NextTimeTaxilaneInIsAvailable(kLanded), kLanded) << "free now";
    EXPECT_EQ(taxilane.NextTimeTaxilaneOutIsAvailable(kLanded), kLanded);
    // The same outbound aircraft is listed twice to tell a sum from a maximum: 30 + 30 = 60 s,
    // where the longest alone would give 30 s. The inbound one, at step 2, has two segments to its
    // ramp, so 20 s.
    taxilane.MovingOnTaxilaneOutAircraftList() = {outbound.get(), outbound.get()};
    taxilane.MovingOnTaxilaneInAircraftList() = {inbound.get()};
    EXPECT_EQ(taxilane.NextTimeTaxilaneInIsAvailable(kLanded), kLanded + 30 + 30) << "the sum of the outbound aircraft's taxilane times";
    EXPECT_EQ(taxilane.NextTimeTaxilaneOutIsAvailable(kLanded), kLanded + 20);

    // Each segment is rounded on its own: three 0.5 s segments make 0 s, not 2.
    testing::Graph shortHops;
    std::vector<TaxiwayLink*> hops;
    // 4 units at speed 8 take 0.5 s, a half that rounds to the even 0. Adding first would give 1.5
    // s and round to 2, so the estimate of a route with many short links can be well below the
    // true time.
    for (int i = 0; i < 4; ++i) hops.push_back(&shortHops.Add("S" + std::to_string(i), {4.0f * static_cast<float>(i), 0, 0}));
    auto aircraft = field.Aircraft(field.Flight("S"));
    aircraft->TaxiwayLinks() = hops;
    EXPECT_EQ(aircraft->RemainingTimeOnTaxiway(kLanded), 0);
    EXPECT_EQ(aircraft->TimeToGoToNextLink(kLanded), 0);
}

TEST_F(TaxiingTest, TheCurrentLinkIsTheStepClampedAndTheOneBeforeTheLastWhileParking) {
    auto aircraft = TaxiingIn("F1");
    EXPECT_EQ(aircraft->CurrentTaxiwayLink(), field.exit);
    aircraft->Status().SetValue(AircraftStatus::Parking);
    // While parking the step no longer counts: the aircraft is still at step 0, X, yet the link
    // before the last, H, is returned.
    EXPECT_EQ(aircraft->CurrentTaxiwayLink(), field.holding);
    EXPECT_EQ(aircraft->PrintTaxiwayLinks(), "X | A | H | E");
    EXPECT_TRUE(aircraft->HasTaxilaneHoldingPoint());
    EXPECT_EQ(aircraft->GetIndexOfTaxilaneHoldingPoint(), 2);
    aircraft->TaxiwayLinks().clear();
    // An empty route has no index to clamp to, so the answer is null, and callers have to allow
    // for it.
    EXPECT_EQ(aircraft->CurrentTaxiwayLink(), nullptr);
    EXPECT_EQ(aircraft->PrintTaxiwayLinks(), "No taxiway links registered");
}

}  // namespace
}  // namespace airport
