// Offline taxiing: each phase priced once at its start (route times, the wait for a taxilane ramp,
// the take-off request and the first free runway slot) and an aircraft caught mid-taxi placed on
// its route, stepped back from occupied links.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/core/Pathfinding.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/airside/AirsideCustomExceptions.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Airfield;

class OfflineTaxiAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::LightSimulateTaxiwayIn;
    using EngineAircraft::LightSimulateTaxiwayOut;
    using EngineAircraft::LightSimulateTakeOffProcess;
};

TaxiwayLink& FindLink(testing::Graph& graph, const std::string& id) {
    for (const auto& link : graph.links)
        if (link->TaxiwayLinkId() == id) return *link;
    throw std::out_of_range(id);
}

// Aircraft of one test do not meet: the links they held are freed before the next.
void FreeLinks(testing::Graph& graph) {
    for (const auto& link : graph.links)
        while (link->IsOccupied()) link->DecrementAircraftCount();
}

bool NearPosition(Vector3 a, Vector3 b) { return Pathfinding::EqualsPosition(a, b, 0.01f); }

constexpr int64_t kEnd = Airfield::kLanding;  // the landing's end, where taxiing in starts

class OfflineTaxiingTest : public ::testing::Test {
protected:
    std::unique_ptr<OfflineTaxiAircraft> Landed(const std::string& id) {
        auto aircraft = std::make_unique<OfflineTaxiAircraft>(field.Flight(id), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{600, 0, 0});
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kEnd);
        aircraft->SetLandingEndTime(kEnd);
        return aircraft;
    }
    // The way out of the ramp: O1, the runway holding position RH, the runway entry RS.
    void AddWayOut() {
        TaxiwayLink& o1 = field.graph.Add("O1", {640, 0, 60}, TaxiwayLinkType::Out);
        hold = &field.graph.Add<TaxiwayHoldingPositionForRunway>("RH", {600, 0, 20}, TaxiwayLinkType::Out);
        TaxiwayLink& entry = field.graph.Add("RS", {0, 0, 0}, TaxiwayLinkType::Out);
        o1.SetNextLinksOut({hold});
        field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, &o1, hold});
        RunwayPoints points = field.runway.Points();
        points.DefaultStart.Link = &entry;
        field.runway.SetPoints(points);
        field.runway.UpdateCurrentEntryAndExitPoints();
    }
    std::unique_ptr<OfflineTaxiAircraft> PushedBack(const std::string& id, int64_t pushbackEnd) {
        auto aircraft = std::make_unique<OfflineTaxiAircraft>(field.Flight(id), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{680, 0, 80});
        aircraft->InitTaxiwayOutLinks(pushbackEnd);
        aircraft->SetPushbackEndTime(pushbackEnd);
        return aircraft;
    }

    Airfield field;
    TaxiwayLink* hold = nullptr;
};

struct TaxiInCase {
    const char* name;
    bool rampOnTaxilane;
    int64_t rampFreed;  // relative to the start, 0 for never
    bool rampInUse;
    int64_t now;        // relative to the start
    bool underWay;
    int64_t end;        // relative; checked when the phase is over
    const char* stepLink;  // where a placed aircraft stands (its step), when under way
};

// The route X, A, H (taxilane holding position), E: three 40-unit legs of 5 s at the pack's taxi
// speed; no other aircraft, so no traffic delay.
TEST_F(OfflineTaxiingTest, TaxiingInIsPricedOnceFromItsStartWithTheWaitForATaxilaneRamp) {
    const std::vector<TaxiInCase> cases{
        {"off the taxilane, over", false, 0, false, 20, false, 15, ""},
        {"off the taxilane, under way", false, 0, false, 7, true, 0, "H"},
        {"off the taxilane, its ramp left later: over then", false, 100, false, 200, false, 100, ""},
        {"off the taxilane, its ramp left later: held at the ramp's link", false, 100, false, 50, true, 0, "E"},
        {"taxilane ramp freed after the start", true, 30, false, 100, false, 10 + 30 + 5, ""},
        {"taxilane ramp freed after the start, waiting", true, 30, false, 40, true, 0, "E"},
        {"taxilane ramp freed before the start", true, -50, false, 100, false, 15, ""},
        {"taxilane ramp in use: held at the holding position", true, 0, true, 100, true, 0, "H"},
    };
    for (const TaxiInCase& c : cases) {
        RuntimeRegistry::ResetAll();
        Airfield local;
        local.ramp.SetSnappedToTaxilane(c.rampOnTaxilane);
        if (c.rampFreed != 0) local.ramp.SetLastFreedTime(kEnd + c.rampFreed);
        local.ramp.SetIsCurrentlyUsed(c.rampInUse);
        auto aircraft =
            std::make_unique<OfflineTaxiAircraft>(local.Flight("F1"), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{600, 0, 0});
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kEnd);
        aircraft->SetLandingEndTime(kEnd);
        EXPECT_EQ(aircraft->LightSimulateTaxiwayIn(kEnd - 100, kEnd + c.now), c.underWay) << c.name;
        EXPECT_EQ(aircraft->TaxiwayInStartTime(), kEnd) << c.name;
        EXPECT_EQ(local.flights.back()->RealTaxiwayInStartTime(), kEnd) << c.name;
        if (!c.underWay) {
            EXPECT_EQ(aircraft->TaxiwayInEndTime(), kEnd + c.end) << c.name;
            continue;
        }
        EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::TaxiwayIn) << c.name;
        ASSERT_NE(aircraft->CurrentTaxiwayLink(), nullptr) << c.name;
        EXPECT_EQ(aircraft->CurrentTaxiwayLink()->TaxiwayLinkId(), c.stepLink) << c.name;
        EXPECT_EQ(aircraft->CurrentTaxiwayLink()->AircraftCount().Value(), 1) << c.name << ": it holds its step link";
    }
}

// A taxilane ramp whose route has no taxilane holding position (H swapped for a plain link P):
// reported once, and priced as a route off the taxilane, where nothing holds it short of a ramp
// in use and only the ramp's last pushback delays its end.
TEST_F(OfflineTaxiingTest, ATaxilaneRouteWithoutItsHoldingPositionIsReportedAndPricedOffTheTaxilane) {
    struct Case {
        const char* name;
        int64_t rampFreed;  // relative to the start, 0 for never
        bool rampInUse;
        int64_t end;        // relative to the start
    };
    const Case cases[] = {
        {"ramp in use: not held", 0, true, 15},
        {"ramp freed after the start: no taxilane wait added", 30, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeRegistry::ResetAll();
        Airfield local;
        TaxiwayLink& a = FindLink(local.graph, "A");
        TaxiwayLink& plain = local.graph.Add("P", local.holding->Position());
        a.SetNextLinksIn({&plain});
        local.taxiway.SetTaxiwayLinks({&a, &plain});
        local.ramp.SetSnappedToTaxilane(true);
        if (c.rampFreed != 0) local.ramp.SetLastFreedTime(kEnd + c.rampFreed);
        local.ramp.SetIsCurrentlyUsed(c.rampInUse);
        auto aircraft =
            std::make_unique<OfflineTaxiAircraft>(local.Flight("F1"), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{600, 0, 0});
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kEnd);
        aircraft->SetLandingEndTime(kEnd);
        const size_t reportsBefore = platform::CrashReporter::Reports().size();
        EXPECT_FALSE(aircraft->LightSimulateTaxiwayIn(kEnd - 100, kEnd + 100));
        EXPECT_EQ(aircraft->TaxiwayInEndTime(), kEnd + c.end);
        const auto& reports = platform::CrashReporter::Reports();
        ASSERT_GT(reports.size(), reportsBefore) << "the missing holding position is reported";
        EXPECT_NE(reports.back().message.find(AircraftMovementCustomException::NoTaxilaneHoldingPointReason("F1")), std::string::npos);
    }
}

TEST_F(OfflineTaxiingTest, AnAircraftPlacedMidTaxiStandsAtItsFractionOfTheRouteOrStepsBackFromOccupiedLinks) {
    struct Case {
        std::vector<std::string> occupied;
        std::string step;
        Vector3 position;
    };
    // 12 s of 15: 96 of the 120 units, on the leg H to E.
    const std::vector<Case> cases{
        {{}, "E", {616, 0, 80}},
        {{"E"}, "H", {600, 0, 80}},
        {{"E", "H"}, "A", {600, 0, 40}},
        {{"E", "H", "A", "X"}, "X", {600, 0, 0}},
    };
    for (const Case& c : cases) {
        RuntimeRegistry::ResetAll();
        Airfield local;
        for (const std::string& id : c.occupied) FindLink(local.graph, id).IncrementAircraftCount();
        auto aircraft =
            std::make_unique<OfflineTaxiAircraft>(local.Flight("F1"), AircraftConfigData::GetAircraftSpeedInfo(), Vector3{600, 0, 0});
        aircraft->UpdateRunwayStartAndEndPositionsSimulation(kEnd);
        aircraft->SetLandingEndTime(kEnd);
        ASSERT_TRUE(aircraft->LightSimulateTaxiwayIn(kEnd - 100, kEnd + 12)) << c.step;
        EXPECT_EQ(aircraft->CurrentTaxiwayLink()->TaxiwayLinkId(), c.step);
        EXPECT_TRUE(NearPosition(aircraft->Position(), c.position)) << c.step;
        const int64_t expectedCount = 1 + static_cast<int64_t>(std::count(c.occupied.begin(), c.occupied.end(), c.step));
        EXPECT_EQ(aircraft->CurrentTaxiwayLink()->AircraftCount().Value(), expectedCount) << c.step;
    }
}

TEST_F(OfflineTaxiingTest, APhaseOfNoDurationIsOverAndThePlacedStepStaysOnTheRoute) {
    auto aircraft = Landed("F1");
    aircraft->InitTaxiwayInLinks(kEnd);
    aircraft->PlaceAircraftOnTaxiway(kEnd + 5, kEnd, 0, true, nullptr, {{600, 0, 0}, {600, 0, 40}}, 3);
    EXPECT_EQ(aircraft->TaxiwayStepIndex(), 3) << "within the four links";
    EXPECT_TRUE(NearPosition(aircraft->Position(), Vector3(600, 0, 40))) << "at the end of the phase";
}

TEST_F(OfflineTaxiingTest, TaxiingOutWaitsAtTheRunwayHoldingPositionForItsRequestAndAFreeRunwaySlot) {
    AddWayOut();
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    const int64_t start = kEnd + 3600;
    auto probe = PushedBack("P", start);
    ASSERT_EQ(testing::Ids(probe->TaxiwayLinks()), (std::vector<std::string>{"O1", "RH", "RS"}));
    const int64_t atHold = start + probe->TimeToHoldingPointForRunway(start);
    const int64_t authorized = atHold + flow->RequestTakeOffDuration();
    const int64_t takeOff = probe->TakeOffDuration();

    // Still on the way to the holding position.
    auto early = PushedBack("A", start);
    EXPECT_TRUE(early->LightSimulateTaxiwayOut(start - 100, atHold - 1));
    EXPECT_EQ(early->Status().Value(), AircraftStatus::TaxiwayOut);
    EXPECT_EQ(early->TaxiwayStepIndex(), 1);
    FreeLinks(field.graph);
    // At the holding position until the authorization.
    auto holding = PushedBack("B", start);
    EXPECT_TRUE(holding->LightSimulateTaxiwayOut(start - 100, authorized - 1));
    EXPECT_TRUE(holding->WaitingAtHoldingPosition());
    EXPECT_TRUE(NearPosition(holding->Position(), hold->Position()));
    FreeLinks(field.graph);

    // A reservation over the authorization time: the aircraft waits at the holding position until
    // the reservation leaves room for its take-off, and its taxi-out end moves with it.
    field.runway.AddRunwayReservation(authorized - 10, 500, "OTHER");
    auto waiting = PushedBack("C", start);
    EXPECT_TRUE(waiting->LightSimulateTaxiwayOut(start - 100, authorized + 100));
    EXPECT_TRUE(waiting->WaitingAtHoldingPosition());
    FreeLinks(field.graph);
    auto gone = PushedBack("D", start);
    EXPECT_FALSE(gone->LightSimulateTaxiwayOut(start - 100, authorized + 5000));
    const int64_t departure = authorized + 490;
    EXPECT_EQ(gone->TaxiwayOutEndTime(), departure + gone->TimeFromHoldingPointForRunwayToTheEnd(departure));
    // Its own reservation follows the one it waited for.
    const std::vector<SimulationReservation>& reservations = EngineRunway::SimulationReservations();
    ASSERT_FALSE(reservations.empty());
    EXPECT_EQ(reservations.back().FlightId, gone->Flight()->FlightId());
    EXPECT_EQ(reservations.back().FromTime, departure);
    EXPECT_EQ(reservations.back().ToTime, departure + gone->TimeFromHoldingPointForRunwayToTheEnd(departure) + takeOff +
                                              flow->WaitForAtcClearanceDuration() + flow->MinTimeBetweenTwoTakeOffs());
    // The take-off waits for the clearance once on the runway, after the way from the holding position.
    EXPECT_FALSE(gone->LightSimulateTakeOffProcess(start - 100, authorized + 5000));
    EXPECT_EQ(gone->TakeOffStartTime(), gone->TaxiwayOutEndTime() + flow->WaitForAtcClearanceDuration());
}

TEST_F(OfflineTaxiingTest, SteppingBackAtTheRunwayHoldingPositionClearsTheAuthorizationAndWaitsForTheLink) {
    AddWayOut();
    auto free = PushedBack("A", kEnd);
    free->SetTakeOffAuthorizedTime(kEnd + 60);
    free->PlaceAircraftAtHoldingPositionForRunway();
    EXPECT_TRUE(free->WaitingAtHoldingPosition());
    EXPECT_FALSE(free->WaitingForNextLinkToBeFreed());
    EXPECT_EQ(free->TakeOffAuthorizedTime(), kEnd + 60);
    EXPECT_TRUE(NearPosition(free->Position(), hold->Position()));

    auto behind = PushedBack("B", kEnd);
    behind->SetTakeOffAuthorizedTime(kEnd + 60);
    behind->PlaceAircraftAtHoldingPositionForRunway();
    EXPECT_FALSE(behind->WaitingAtHoldingPosition());
    EXPECT_TRUE(behind->WaitingForNextLinkToBeFreed());
    EXPECT_EQ(behind->TakeOffAuthorizedTime(), 0);
    EXPECT_EQ(behind->TaxiwayStepIndex(), 0);
    EXPECT_TRUE(NearPosition(behind->Position(), FindLink(field.graph, "O1").Position()));
}

}  // namespace
}  // namespace airport
