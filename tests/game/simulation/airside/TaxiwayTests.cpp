// The taxiway graph: start links, next links, the greedy route walk with its forced steps and its
// loop guard, the installation of expansions' links and the ramps' path hooks, expansion dates,
// the taxi speed and the taxiway's upgrades.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/SpeedByWear.h"
#include "game/data/config/TaxiwayInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/support/AirsideTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Expansions;
using testing::Graph;
using testing::Ids;
using testing::Now;
using testing::ReportsOf;
using Type = TaxiwayLinkType;
using Expansion = TaxiwayExpansionType;
using Ids_t = std::vector<std::string>;

// The kind of report that route tests count through ReportsOf. A route without a start link and a
// route that runs into a loop each add one, while a route that simply ends adds none.
constexpr std::string_view kRouteReport = "TaxiwayRouteCustomException";

// Walks with an empty list, so the returned links are the walk's own. The search itself puts its
// links in front of whatever the list already holds, which the tests that need it check by calling
// FindShortestPath directly.
std::vector<TaxiwayLink*> Route(const EngineTaxiway& taxiway, Vector3 start, Vector3 target, Type type, HaulType haul,
                                float* length = nullptr) {
    std::vector<TaxiwayLink*> route;
    const float covered = taxiway.FindShortestPath(Now(), route, start, target, type, haul);
    if (length) *length = covered;
    return route;
}

// ---- Start link ----

struct TaxiwayStartCase {
    const char* name;
    Type type;
    // Takes IO out of the choice, so that the start must fall back to a link of the route's own
    // type.
    bool inAndOutDisabled;
    const char* expected;
};

// The same three links serve all cases; only the route's direction and IO's state change.
class TaxiwayStartLink : public ::testing::TestWithParam<TaxiwayStartCase> {};

// P (In) at 10, Q (Out) at 5, IO (both ways) at 3: each route ends where it starts (the target is
// the start link's own position), so the route is the start link alone.
TEST_P(TaxiwayStartLink, IsTheNearestOfTheRouteTypeOrAnActiveInAndOutLink) {
    const TaxiwayStartCase& c = GetParam();
    Graph graph;
    TaxiwayLink& p = graph.Add("P", {10, 0, 0}, Type::In);
    TaxiwayLink& q = graph.Add("Q", {5, 0, 0}, Type::Out);
    TaxiwayLink& io = graph.Add("IO", {3, 0, 0}, Type::In);
    // IO is added as an inbound link and becomes InAndOut by having next links in both directions.
    // The assertion below stops the test if that no longer happens, as the cases would then check
    // something else.
    io.SetNextLinksIn({&p});
    io.SetNextLinksOut({&q});
    ASSERT_EQ(io.Type(), Type::InAndOut);
    io.IsDisabled = c.inAndOutDisabled;
    EngineTaxiway taxiway;
    taxiway.SetTaxiwayLinks(graph.All());  // as installed, before the next installation drops IO
    const std::string expected = c.expected;
    // Standing on the target makes any further step a step away. With IO expected the target is x
    // 3: P is 7 from it and IO is 0, so the walk ends on IO.
    const Vector3 target = expected == "IO" ? io.Position() : expected == "P" ? p.Position() : q.Position();
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, target, c.type, HaulType::ShortHaul)), Ids_t{expected});
}

// From the origin the distances are IO 3, Q 5 and P 10. With IO disabled an inbound route starts
// at P although Q is nearer, because Q is an outbound link.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayStartLink,
                         ::testing::Values(TaxiwayStartCase{"InTakesActiveInAndOut", Type::In, false, "IO"},
                                           TaxiwayStartCase{"OutTakesActiveInAndOut", Type::Out, false, "IO"},
                                           TaxiwayStartCase{"InSkipsDisabledInAndOut", Type::In, true, "P"},
                                           TaxiwayStartCase{"OutSkipsDisabledInAndOut", Type::Out, true, "Q"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both links are 5 from the start, so only their order in the installed list decides. The target
// is the position of "first", and neither link has a next one, so the route shows the start choice
// alone.
TEST(TaxiwayStartLink, OnATieTheFirstListedLinkStarts) {
    Graph graph;
    graph.Add("first", {0, 0, 5});
    graph.Add("second", {0, 0, -5});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {0, 0, 5}, Type::In, HaulType::ShortHaul)), Ids_t{"first"});
}

// An outbound link cannot start an inbound route even when the aircraft stands right on it.
TEST(TaxiwayStartLink, WithoutOneTheRouteIsReportedAndLeftAsItWas) {
    Graph graph;
    graph.Add("out_only", {0, 0, 0}, Type::Out);
    // This link is never installed. It only fills the caller's list, to show that a failed search
    // neither clears that list nor adds to it.
    TaxiwayLink& before = graph.Add("before", {9, 9, 9});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks({graph.links[0].get()}, Expansion::Default);
    std::vector<TaxiwayLink*> route{&before};
    // A covered length of zero goes with the failure, but the report is what tells it from a route
    // of no length.
    EXPECT_EQ(taxiway.FindShortestPath(Now(), route, {0, 0, 0}, {10, 0, 0}, Type::In, HaulType::ShortHaul), 0.0f);
    EXPECT_EQ(Ids(route), Ids_t{"before"});
    EXPECT_EQ(ReportsOf(kRouteReport), 1u);
}

// ---- Next link ----

TEST(TaxiwayNextLink, TakesTheNearestAllowedActiveCandidateAndTheFirstListedOnATie) {
    Graph graph;
    TaxiwayLink& from = graph.Add("from", {0, 0, 0});
    TaxiwayLink& first = graph.Add("first", {0, 0, 5});
    TaxiwayLink& second = graph.Add("second", {0, 0, -5});
    TaxiwayLink& far = graph.Add("far", {0, 0, 50});
    from.SetNextLinksIn({&first, &second, &far});
    // Measured from this target the candidates are 5, 5 and 50 away. The checks below then remove
    // one candidate after another, so their order matters: each builds on the restrictions set
    // before it.
    const Vector3 target{0, 0, 0};
    EXPECT_EQ(from.NextLinkIn(HaulType::MediumHaul, target), &first);
    // The list restricts by haul: medium haul now has to skip this link, while short haul still
    // gets it in the check after next.
    first.AllowedAircraftHauls = {HaulType::ShortHaul};
    EXPECT_EQ(from.NextLinkIn(HaulType::MediumHaul, target), &second) << "haul not allowed";
    EXPECT_EQ(from.NextLinkIn(HaulType::ShortHaul, target), &first);
    second.IsDisabled = true;
    EXPECT_EQ(from.NextLinkIn(HaulType::MediumHaul, target), &far) << "disabled";
    far.IsDisabled = true;
    // No candidate is left for medium haul, and the answer is null rather than a link that is
    // barred. The outbound question below is null for another reason: no outbound next links were
    // set.
    EXPECT_EQ(from.NextLinkIn(HaulType::MediumHaul, target), nullptr);
    EXPECT_EQ(from.NextLinkOut(HaulType::ShortHaul, target), nullptr);
}

// InAndOut describes a link, not a direction of travel, so it is refused just like a value outside
// the enumeration.
TEST(TaxiwayNextLink, ATypeOtherThanInOrOutIsRefusedNamingIt) {
    Graph graph;
    TaxiwayLink& from = graph.Add("from", {0, 0, 0});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    for (const Type type : {Type::InAndOut, static_cast<Type>(7)}) {
        // The exception is caught by hand because its text is checked too: it has to name the
        // offending parameter. ADD_FAILURE covers the case where nothing is thrown.
        try {
            taxiway.NextLink(from, type, HaulType::ShortHaul, {});
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("taxiwayLinkType"), std::string::npos);
        }
        // The list already holds a link, so an unchanged size shows that the refusal comes without
        // adding to the caller's route.
        std::vector<TaxiwayLink*> route{&from};
        EXPECT_THROW(taxiway.FindShortestPath(Now(), route, {}, {}, type, HaulType::ShortHaul), std::out_of_range);
        EXPECT_EQ(route.size(), 1u);
    }
}

// One inbound step from a flux link. The haul, the flux expansion and the target's z together
// decide whether the taxilane link beats the nearest one.
struct TaxilaneEntryCase {
    const char* name;
    HaulType haul;
    bool fluxUnlocked;
    // Also places "near", which lies 1 beyond the target in z and so wins whenever plain distance
    // decides.
    float targetZ;
    const char* expected;
};

class TaxiwayGeneralAviationTaxilaneEntry : public ::testing::TestWithParam<TaxilaneEntryCase> {};

// From a flux link on the taxilane (z 400), "near" is the nearest next link but only "lane" lies on
// the taxilane.
TEST_P(TaxiwayGeneralAviationTaxilaneEntry, TakesTheTaxilaneLinkTowardsTheGeneralAviationArea) {
    const TaxilaneEntryCase& c = GetParam();
    Graph graph;
    // The starting link has both properties the rule looks at here: it belongs to the flux
    // expansion and it is marked as lying on the taxilane.
    auto& from = graph.Add("from", {0, 0, 400}, Type::In, Expansion::AircraftFlux);
    from.SetIsOnTaxilane(true);
    TaxiwayLink& near = graph.Add("near", {0, 0, c.targetZ + 1});
    // For a target at z 300 this link is about 108 away (60 in x, 90 in z) against 1 for "near",
    // so it can be chosen only by the taxilane rule.
    TaxiwayLink& lane = graph.Add("lane", {60, 0, 390});
    lane.SetIsOnTaxilane(true);
    from.SetNextLinksIn({&near, &lane});
    Expansions expansions;
    // The unlock date lies 10 before the date asked about, so the expansion is in effect. Without
    // this call the taxiway knows no flux expansion at all, which counts as locked.
    if (c.fluxUnlocked) expansions.Unlocked(Expansion::AircraftFlux, Now() - 10);
    EngineTaxiway taxiway;
    taxiway.InitExpansions(expansions.All());
    EXPECT_EQ(taxiway.NextLink(from, Type::In, c.haul, {0, 0, c.targetZ})->TaxiwayLinkId(), c.expected);
}

// The first case meets all conditions and each other case breaks one of them. For the target's z,
// 300 lies inside the area while 250 and 380 lie outside it; the exact limits are not tested here.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayGeneralAviationTaxilaneEntry,
                         ::testing::Values(TaxilaneEntryCase{"IntoTheArea", HaulType::GeneralAviation, true, 300, "lane"},
                                           TaxilaneEntryCase{"FluxLocked", HaulType::GeneralAviation, false, 300, "near"},
                                           TaxilaneEntryCase{"ShortHaul", HaulType::ShortHaul, true, 300, "near"},
                                           TaxilaneEntryCase{"TargetBelowTheArea", HaulType::GeneralAviation, true, 250, "near"},
                                           TaxilaneEntryCase{"TargetOnTheTaxilane", HaulType::GeneralAviation, true, 380, "near"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the holding expansion is unlocked, the distance that picks the next link is measured to the
// runway's holding start instead of to the route's target, and only for general aviation.
TEST(TaxiwayNextLink, AnOutboundGeneralAviationAircraftHeadsForTheHoldingStartOnceItIsUnlocked) {
    Graph graph;
    TaxiwayLink& from = graph.Add("from", {0, 0, 0}, Type::Out);
    // The two candidates pull in opposite directions. From the target at x -20 they are 10 and 110
    // away; from the holding start at x 100 they are 110 and 10 away, so a change of reference
    // point flips the choice.
    TaxiwayLink& towardsTarget = graph.Add("towards_target", {-10, 0, 0}, Type::Out);
    TaxiwayLink& towardsHolding = graph.Add("towards_holding", {90, 0, 0}, Type::Out);
    from.SetNextLinksOut({&towardsTarget, &towardsHolding});
    EngineRunway runway;
    RunwayPoints points;
    points.StartForHoldingGeneralAviation.Position = {100, 0, 0};
    runway.SetPoints(points);
    // The runway is registered with the engine and not handed to the taxiway, whose NextLink call
    // has no parameter for it.
    SimulationEngine::AddNewEngineBuildable(&runway);
    Expansions expansions;
    // Added but still locked, so the first check below sees the plain rule. Unlocking the same
    // object later is enough; the taxiway need not be initialised again.
    TaxiwayEngineExpansion& holding = expansions.Add(Expansion::HoldingPositionGeneralAviation);
    EngineTaxiway taxiway;
    taxiway.InitExpansions(expansions.All());
    const Vector3 target{-20, 0, 0};
    EXPECT_EQ(taxiway.NextLink(from, Type::Out, HaulType::GeneralAviation, target), &towardsTarget);
    holding.Unlock(Now());
    EXPECT_EQ(taxiway.NextLink(from, Type::Out, HaulType::GeneralAviation, target), &towardsHolding);
    EXPECT_EQ(taxiway.NextLink(from, Type::Out, HaulType::ShortHaul, target), &towardsTarget);
}

// ---- The walk ----

TEST(TaxiwayRoute, StopsWhenTheNextLinkIsFartherAndCountsOnlyTheLegsWalked) {
    Graph graph;
    TaxiwayLink& a = graph.Add("A", {0, 0, 0});
    TaxiwayLink& b = graph.Add("B", {10, 0, 0});
    TaxiwayLink& c = graph.Add("C", {30, 0, 0});
    // Links are chained one way, A to B to C, and C has no next link, so a walk that reaches C
    // ends there for want of a successor.
    a.SetNextLinksIn({&b});
    b.SetNextLinksIn({&c});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    float length = 0;
    // From x 15 the links are A 15, B 5 and C 15 away, so the step from B to C would lead away and
    // the walk stops at B. The length is the leg from A to B alone; the 1 from the start to A is
    // not counted either.
    EXPECT_EQ(Ids(Route(taxiway, {-1, 0, 0}, {15, 0, 0}, Type::In, HaulType::ShortHaul, &length)), (Ids_t{"A", "B"}));
    EXPECT_FLOAT_EQ(length, 10.0f) << "the last leg to the target is not added";
    // With the target at x 40 the distances fall from 40 to 30 to 10, so all three links are
    // taken. The length is 10 + 20 + 10, the last 10 being the way from C to the target.
    EXPECT_EQ(Ids(Route(taxiway, {-1, 0, 0}, {40, 0, 0}, Type::In, HaulType::ShortHaul, &length)), (Ids_t{"A", "B", "C"}));
    EXPECT_FLOAT_EQ(length, 40.0f) << "to the last link, then to the target";

    TaxiwayLink& held = graph.Add("held", {99, 0, 0});
    // The held link is not installed on the route's path; it stands for what a caller collected
    // earlier, which must keep its place behind the new links.
    std::vector<TaxiwayLink*> route{&held};
    taxiway.FindShortestPath(Now(), route, {-1, 0, 0}, {15, 0, 0}, Type::In, HaulType::ShortHaul);
    EXPECT_EQ(Ids(route), (Ids_t{"A", "B", "held"})) << "in front of what the list held";
}

// One step from A to F, in the route's own direction, at a given z.
struct FluxCase {
    const char* name;
    Type type;
    // Used for the links, the start and the target alike, so the distances stay the same in all
    // cases and only the side of the taxilane changes.
    float z;
    Ids_t expected;
};

class TaxiwayRouteFlux : public ::testing::TestWithParam<FluxCase> {};

// The flux link F is farther from the target than A.
TEST_P(TaxiwayRouteFlux, AFartherFluxLinkStopsOnlyAnInboundRouteAboveTheTaxilane) {
    const FluxCase& c = GetParam();
    Graph graph;
    TaxiwayLink& a = graph.Add("A", {0, 0, c.z}, c.type);
    TaxiwayLink& f = graph.Add("F", {10, 0, c.z}, c.type, Expansion::AircraftFlux);
    // An outbound route reads the outbound next links, so F has to be set in the list that matches
    // the direction; otherwise the route would end at A for lack of a successor.
    if (c.type == Type::In)
        a.SetNextLinksIn({&f});
    else
        a.SetNextLinksOut({&f});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, c.z}, {-10, 0, c.z}, c.type, HaulType::ShortHaul)), c.expected);
}

// A is 10 from the target and F is 20, so by distance alone each route would stop at A. Going on
// to F is the exception for flux links, and z 370 still belongs to it: the route stops only
// strictly above that line.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayRouteFlux,
                         ::testing::Values(FluxCase{"InboundAboveTheTaxilane", Type::In, 400, {"A"}},
                                           FluxCase{"InboundBelowTheTaxilane", Type::In, 300, {"A", "F"}},
                                           FluxCase{"InboundAtTheTaxilaneLine", Type::In, 370, {"A", "F"}},
                                           FluxCase{"Outbound", Type::Out, 400, {"A", "F"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shared by the rapid exit and the medium-haul suites: the links are fixed in each test, and the
// haul alone decides whether a step away from the target is forced.
struct ForcedCase {
    const char* name;
    HaulType haul;
    Ids_t expected;
};

class TaxiwayRouteRapidExit : public ::testing::TestWithParam<ForcedCase> {};

// The rapid exit R leads to X, away from the target.
TEST_P(TaxiwayRouteRapidExit, ShortHaulAndGeneralAviationAlwaysTakeTheRapidExitsNextLink) {
    // The target is at x -10, so R is 10 away and X is 20. A walk by distance ends at R, and X can
    // appear only through the forced step.
    Graph graph;
    TaxiwayLink& r = graph.Add("R", {0, 0, 0}, Type::In, Expansion::RapidExit);
    TaxiwayLink& x = graph.Add("X", {10, 0, 0});
    r.SetNextLinksIn({&x});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {-10, 0, 0}, Type::In, GetParam().haul)), GetParam().expected);
}

// Medium and long haul have no forced step here, so for them the distance rule ends the route at
// R.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayRouteRapidExit,
                         ::testing::Values(ForcedCase{"ShortHaul", HaulType::ShortHaul, {"R", "X"}},
                                           ForcedCase{"GeneralAviation", HaulType::GeneralAviation, {"R", "X"}},
                                           ForcedCase{"MediumHaul", HaulType::MediumHaul, {"R"}},
                                           ForcedCase{"LongHaul", HaulType::LongHaul, {"R"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class TaxiwayRouteMediumHaul : public ::testing::TestWithParam<ForcedCase> {};

// L's next inbound link M is a medium-haul-upgrade link, farther from the target; L's next
// outbound link is X.
TEST_P(TaxiwayRouteMediumHaul, AMediumHaulAircraftGoesOnOverTheOutboundLinkInsteadOfAnUpgradeLink) {
    // The distances to the target are L 10, M 20 and X about 32. X is the farthest of the three,
    // so its place in the route cannot come from the distance rule.
    Graph graph;
    TaxiwayLink& l = graph.Add("L", {0, 0, 0});
    TaxiwayLink& m = graph.Add("M", {10, 0, 0}, Type::In, Expansion::RunwayMediumHaulUpgrade);
    TaxiwayLink& x = graph.Add("X", {0, 0, -30}, Type::Out);
    l.SetNextLinksIn({&m});
    l.SetNextLinksOut({&x});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {-10, 0, 0}, Type::In, GetParam().haul)), GetParam().expected);
}

// The other hauls do consider M, find it farther than L and stop, without turning to the outbound
// link.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayRouteMediumHaul,
                         ::testing::Values(ForcedCase{"MediumHaul", HaulType::MediumHaul, {"L", "X"}},
                                           ForcedCase{"ShortHaul", HaulType::ShortHaul, {"L"}},
                                           ForcedCase{"LongHaul", HaulType::LongHaul, {"L"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Forced steps ignore distance, so they could circle for ever. The walk marks the links it has
// used and ends when it meets one again.
TEST(TaxiwayRoute, ALoopEndsTheRouteBeforeTheRepeatedLinkWithAReport) {
    Graph graph;
    TaxiwayLink& a = graph.Add("A", {0, 0, 0}, Type::In, Expansion::RapidExit);
    // B needs a forced step as well. From the target at x 50, A is 50 away and B 40, so the
    // distance rule would end the walk at B and the loop would never be reached.
    TaxiwayLink& b = graph.Add("B", {10, 0, 0}, Type::In, Expansion::RapidExit2);
    a.SetNextLinksIn({&b});
    b.SetNextLinksIn({&a});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {50, 0, 0}, Type::In, HaulType::ShortHaul)), (Ids_t{"A", "B"}));
    EXPECT_EQ(ReportsOf(kRouteReport), 1u);
    // A second route marks its links afresh.
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {50, 0, 0}, Type::In, HaulType::ShortHaul)), (Ids_t{"A", "B"}));
    EXPECT_EQ(ReportsOf(kRouteReport), 2u);
}

// A short-haul step from a rapid exit looks at the inbound next links even when the route is
// outbound. X is nearer to the target (15 against 20), yet it is left out because it is only an
// outbound successor.
TEST(TaxiwayRoute, AForcedStepWithNoNextLinkEndsTheRouteThere) {
    Graph graph;
    TaxiwayLink& r = graph.Add("R", {0, 0, 0}, Type::Out, Expansion::RapidExit);
    TaxiwayLink& x = graph.Add("X", {5, 0, 0}, Type::Out);
    r.SetNextLinksOut({&x});  // no inbound link to force the step over
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    float length = 0;
    EXPECT_EQ(Ids(Route(taxiway, {0, 0, 0}, {20, 0, 0}, Type::Out, HaulType::ShortHaul, &length)), Ids_t{"R"});
    // The route ended for lack of a link, so the way from R to the target is added: 20. This is an
    // ordinary end, hence no report.
    EXPECT_FLOAT_EQ(length, 20.0f);
    EXPECT_EQ(ReportsOf(kRouteReport), 0u);
}

// ---- Installation ----

TEST(TaxiwayInstallation, DefaultReplacesOthersAppendAndDisabledLinksLeave) {
    Graph graph;
    // All links share one position, as only membership and order are compared here. The letters
    // follow the index, so link(0) is A and link(4) is E.
    for (const char* id : {"A", "B", "C", "D", "E"}) graph.Add(id, {0, 0, 0});
    auto link = [&](size_t i) { return graph.links[i].get(); };
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks({link(0), link(1)}, Expansion::Default);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), (Ids_t{"A", "B"}));
    taxiway.UpdateTaxiwayLinks({link(2)}, Expansion::Default);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), Ids_t{"C"});
    // Expansion types other than Default add to what is installed, keeping the earlier links in
    // front.
    taxiway.UpdateTaxiwayLinks({link(3)}, Expansion::RapidExit);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), (Ids_t{"C", "D"}));
    link(2)->IsDisabled = true;  // replaced by the expansion installed next
    taxiway.UpdateTaxiwayLinks({link(4)}, Expansion::AircraftFlux);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), (Ids_t{"D", "E"}));
    // The filter covers the incoming links as well: A is disabled before it is handed over and
    // never enters the list.
    link(0)->IsDisabled = true;
    taxiway.UpdateTaxiwayLinks({link(0), link(1)}, Expansion::Default);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), Ids_t{"B"});
    // The same link is installed three times to show that each of these types appends.
    // Installation does not look for duplicates, so a caller that repeats one gets D three times.
    for (const Expansion type : {Expansion::RapidExit2, Expansion::HoldingPositionGeneralAviation, Expansion::RunwayMediumHaulUpgrade})
        taxiway.UpdateTaxiwayLinks({link(3)}, type);
    EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), (Ids_t{"B", "D", "D", "D"}));
}

// The type is checked before anything else happens: no link is added or dropped, and no ramp is
// told to adapt.
TEST(TaxiwayInstallation, TakeOffHoldAndUnknownExpansionsAreRefusedAndChangeNothing) {
    Graph graph;
    TaxiwayLink& a = graph.Add("A", {0, 0, 0});
    TaxiwayLink& b = graph.Add("B", {0, 0, 0});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks({&a}, Expansion::Default);
    int hookCalls = 0;
    // Both callbacks raise one counter, so a call of either kind during a refused installation
    // would show up at the end.
    taxiway.AddRampPathHooks({true, [&] { ++hookCalls; }, [&] { ++hookCalls; }});
    a.IsDisabled = true;  // a refused installation does not drop it either
    // TakeOffHold is a defined expansion type but not one that can be installed through this call;
    // 42 is no defined value.
    for (const Expansion type : {Expansion::TakeOffHold, static_cast<Expansion>(42)}) {
        try {
            taxiway.UpdateTaxiwayLinks({&b}, type);
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("taxiwayExpansionType"), std::string::npos);
        }
        EXPECT_EQ(Ids(taxiway.TaxiwayLinks()), Ids_t{"A"});
    }
    EXPECT_EQ(hookCalls, 0);
}

TEST(TaxiwayInstallation, RampsAdaptTheirPathsForTheDefaultTaxiwayAndTheFluxExpansion) {
    std::vector<std::string> calls;
    EngineTaxiway taxiway;
    // Makes a callback that notes its own name. The name is copied into it, while the list is held
    // by reference, so `calls` has to outlive the callbacks' use.
    auto record = [&](std::string call) { return [&calls, call] { calls.push_back(call); }; };
    taxiway.AddRampPathHooks({true, record("ga default"), record("ga flux")});  // registered first
    // The flag is true for general aviation ramps and false for passenger ramps. The returned
    // number is the handle that removes these hooks again later.
    const int32_t passenger = taxiway.AddRampPathHooks({false, record("pax default"), record("pax flux")});
    // An empty set of links is enough, since the hooks depend on the expansion type and not on
    // what is installed.
    taxiway.UpdateTaxiwayLinks({}, Expansion::Default);
    EXPECT_EQ(calls, Ids_t{"ga default"}) << "passenger ramps do not adapt to the default taxiway";
    calls.clear();
    // General aviation registered first but is called second, so the order comes from the kind of
    // ramp and not from registration.
    taxiway.UpdateTaxiwayLinks({}, Expansion::AircraftFlux);
    EXPECT_EQ(calls, (Ids_t{"pax flux", "ga flux"})) << "passenger ramps first";
    calls.clear();
    taxiway.UpdateTaxiwayLinks({}, Expansion::RapidExit);
    EXPECT_TRUE(calls.empty());
    // Removing one registration leaves the other in place, so the next flux installation reaches
    // general aviation alone.
    taxiway.RemoveRampPathHooks(passenger);
    taxiway.UpdateTaxiwayLinks({}, Expansion::AircraftFlux);
    EXPECT_EQ(calls, Ids_t{"ga flux"});
}

// ---- Expansions ----

struct UnlockedBeforeCase {
    const char* name;
    bool unlocked;
    // Negative is earlier. Without an unlock no date is set from it.
    int64_t unlockOffset;  // from the asked date
    bool expected;
};

class TaxiwayExpansionUnlockedBefore : public ::testing::TestWithParam<UnlockedBeforeCase> {};

// Two questions with different bounds are compared on the same expansion: "unlocked before"
// excludes the date itself, "is unlocked" includes it.
TEST_P(TaxiwayExpansionUnlockedBefore, IsTrueOnlyForAnUnlockStrictlyBeforeTheDate) {
    const UnlockedBeforeCase& c = GetParam();
    constexpr int64_t kDate = 1'750'000'000;
    Expansions expansions;
    // Unlocked well before the date, so a lookup that mixed up the types would wrongly answer true
    // in the locked case.
    expansions.Unlocked(Expansion::RapidExit2, kDate - 500);  // another type
    TaxiwayEngineExpansion& rapidExit = expansions.Add(Expansion::RapidExit);
    if (c.unlocked) rapidExit.Unlock(kDate + c.unlockOffset);
    EngineTaxiway taxiway;
    taxiway.InitExpansions(expansions.All());
    EXPECT_EQ(taxiway.ExpansionWasUnlockedBefore(Expansion::RapidExit, kDate), c.expected);
    // At offset 0 the two answers part: unlocked at the date is true, unlocked before the date is
    // false.
    EXPECT_EQ(taxiway.IsRapidExitExpansionUnlocked(kDate), c.unlocked && c.unlockOffset <= 0);
    EXPECT_TRUE(taxiway.IsSecondRapidExitExpansionUnlocked(kDate));
    // No such expansion was added, and the answer is a plain false.
    EXPECT_FALSE(taxiway.IsTakeOffHoldExpansionUnlocked(kDate));
}

INSTANTIATE_TEST_SUITE_P(Cases, TaxiwayExpansionUnlockedBefore,
                         ::testing::Values(UnlockedBeforeCase{"ASecondBefore", true, -1, true},
                                           UnlockedBeforeCase{"AtTheDate", true, 0, false},
                                           UnlockedBeforeCase{"AfterTheDate", true, 1, false},
                                           UnlockedBeforeCase{"Locked", false, -100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TaxiwayExpansions, TheUnlockedOnesAtADateAreListedInTheirOrder) {
    Expansions expansions;
    // The unlock dates are deliberately out of order (300, 500, none, 100). At 400 the first and
    // the last qualify, and they come back in the order they were added, not by date.
    TaxiwayEngineExpansion& flux = expansions.Unlocked(Expansion::AircraftFlux, 300);
    expansions.Unlocked(Expansion::RapidExit, 500);
    expansions.Add(Expansion::HoldingPositionGeneralAviation);
    TaxiwayEngineExpansion& medium = expansions.Unlocked(Expansion::RunwayMediumHaulUpgrade, 100);
    EngineTaxiway taxiway;
    taxiway.InitExpansions(expansions.All());
    EXPECT_EQ(taxiway.GetUnlockedExpansions(400), (std::vector<TaxiwayEngineExpansion*>{&flux, &medium}));
    // The unlock date itself counts: 300 is already unlocked and 299 is not yet.
    EXPECT_TRUE(taxiway.IsAircraftFluxExpansionUnlocked(300));
    EXPECT_FALSE(taxiway.IsAircraftFluxExpansionUnlocked(299));
    EXPECT_FALSE(taxiway.IsHoldingPositionGeneralAviationUnlocked(1'000'000));
}

// ---- Speed, upgrades, reset ----

struct TaxiwayUnderTest {
    // Builds a taxiway with three upgrades. The configurations go into the info first, then the
    // info into the taxiway; InitializeUpgrades creates the upgrades from them, and
    // RestoreUpgrades then gives these their levels and dates.
    TaxiwayUnderTest() {
        pack = ContentPack::Load(testing::DefaultContentRoot().string());
        info = engine::ScriptableObject::CreateInstance<TaxiwayInfo>();
        info->SetId("taxiway");
        // The 4 is the wear resistance the taxiway has before any asphalt bonus.
        info->SetWear(true, true, 4, {});
        // The table stays owned by the pack and is passed as a raw pointer, so the pack is kept as
        // a member.
        info->SetSpeedByWear(dynamic_cast<SpeedByWear*>(pack->Find("taxiway_speed_by_wear")));
        // The last argument of Priced is the level's daily cost. The six costs used here (1, 2, 4,
        // 30, 40, 80) give a different sum for each combination, so a total shows exactly which
        // levels were counted. The second asphalt level brings 10 % speed and 50 resistance.
        asphalt = testing::MakeInfo<AsphaltInfo>(
            "taxiway_asphalt", {testing::Priced(AsphaltUpgradeLevel(0.0f, 0), money.dollar.get(), 0, 1),
                                testing::Priced(AsphaltUpgradeLevel(10.0f, 50), money.dollar.get(), 100, 30)});
        wearReduction = testing::MakeInfo<WearReductionInfo>(
            "taxiway_wear_reduction", {testing::Priced(WearReductionUpgradeLevel(0.0f), money.dollar.get(), 0, 2),
                                       testing::Priced(WearReductionUpgradeLevel(0.25f), money.dollar.get(), 100, 40)});
        // The second level adds 5 % speed, so together with asphalt the bonus is 15 %.
        roadMarkings = testing::MakeInfo<RoadMarkingsInfo>(
            "taxiway_road_markings", {testing::Priced(RoadMarkingsUpgradeLevel(0.0f), money.dollar.get(), 0, 4),
                                      testing::Priced(RoadMarkingsUpgradeLevel(5.0f), money.dollar.get(), 100, 80)});
        info->SetUpgrades(asphalt.get(), wearReduction.get(), roadMarkings.get());
        taxiway.SetInfo(info.get());
        taxiway.SetUID("taxiway_1");
        taxiway.InitializeUpgrades([](int32_t) {});
        // Built long ago: the base levels are in effect at every date of these tests.
        taxiway.RestoreUpgrades({EquipmentUpgradeRow("taxiway_asphalt", "taxiway_1", 1, 10),
                                 EquipmentUpgradeRow("taxiway_wear_reduction", "taxiway_1", 1, 10),
                                 EquipmentUpgradeRow("taxiway_road_markings", "taxiway_1", 1, 10)});
    }
    // Every upgrade at its second level from `time` on.
    void BuyEverySecondLevelAt(int64_t time) {
        // Levels are put in place through restored rows rather than bought. The first level keeps
        // its date of 10 beside the second, so a date before `time` still finds the base level.
        std::vector<EquipmentUpgradeRow> rows;
        for (const std::string id : {"taxiway_asphalt", "taxiway_wear_reduction", "taxiway_road_markings"}) {
            rows.emplace_back(id, "taxiway_1", 1, 10);
            rows.emplace_back(id, "taxiway_1", 2, time);
        }
        taxiway.RestoreUpgrades(rows);
    }

    // Members are destroyed in reverse order: the taxiway, declared last, goes first, while the
    // configurations, the pack and the money it was built from still exist.
    testing::Money money;
    std::unique_ptr<ContentPack> pack;
    std::unique_ptr<TaxiwayInfo> info;
    std::unique_ptr<AsphaltInfo> asphalt;
    std::unique_ptr<WearReductionInfo> wearReduction;
    std::unique_ptr<RoadMarkingsInfo> roadMarkings;
    EngineTaxiway taxiway;
};

// The wear and the upgrades vary; the aircraft speed of 10 and the date 25 are the same for all
// cases.
struct SpeedCase {
    const char* name;
    float wear;  // a fraction
    bool upgraded;
    float expected;
};

class TaxiwaySpeed : public ::testing::TestWithParam<SpeedCase> {};

// The pack's speed levels: wear 0-20 % full speed, 20-40 % 90 %, ... 80-100 % 45 %.
TEST_P(TaxiwaySpeed, IsTheWearFactorTimesTheAircraftSpeedPlusTheBonusesAtTheDate) {
    const SpeedCase& c = GetParam();
    TaxiwayUnderTest t;
    // Bought at 20 and asked for at 25, so the second levels are in effect.
    if (c.upgraded) t.BuyEverySecondLevelAt(20);
    t.taxiway.SetWearPercentage(c.wear, false);
    EXPECT_FLOAT_EQ(t.taxiway.GetTaxiwaySpeed(10.0f, 25), c.expected);
}

// A wear of 0.2 ends one interval and begins the next; the first gives 10 where the second would
// give 9. In the last case wear brings 10 down to 9, and the bonuses are summed and applied to
// that worn speed: 9 + 9 × 15 % = 10.35, not 9 + 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, TaxiwaySpeed,
                         ::testing::Values(SpeedCase{"NewTaxiway", 0.0f, false, 10.0f},
                                           SpeedCase{"AtAnIntervalBoundTheFirstIntervalCounts", 0.2f, false, 10.0f},
                                           SpeedCase{"WornAThird", 0.3f, false, 9.0f},
                                           SpeedCase{"WornOut", 1.0f, false, 4.5f},
                                           SpeedCase{"WornAThirdWithAsphaltAndMarkings", 0.3f, true, 9.0f + 9.0f * 15.0f / 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TaxiwaySpeed, ABonusBoughtAfterTheDateDoesNotCount) {
    TaxiwayUnderTest t;
    t.BuyEverySecondLevelAt(30);
    EXPECT_FLOAT_EQ(t.taxiway.GetTaxiwaySpeed(10.0f, 25), 10.0f);
    // The purchase date itself counts: 10 + 10 × 15 % = 11.5 on an unworn taxiway.
    EXPECT_FLOAT_EQ(t.taxiway.GetTaxiwaySpeed(10.0f, 30), 11.5f);
}

TEST(TaxiwayUpgrades, CostResistanceAndWearReductionComeFromTheCurrentLevels) {
    TaxiwayUnderTest t;
    EXPECT_EQ(t.taxiway.UpgradeDailyCosts(), 1 + 2 + 4) << "the base levels";
    EXPECT_EQ(t.taxiway.GetMaxWearResistance(), 4);
    EXPECT_FLOAT_EQ(t.taxiway.WearReductionValue(), 0.0f);
    t.BuyEverySecondLevelAt(20);
    // Daily costs add up over the levels reached: the second level's cost comes on top of the
    // first's, 157 in all. DailyCost gives the same sum here.
    EXPECT_EQ(t.taxiway.UpgradeDailyCosts(), 1 + 30 + 2 + 40 + 4 + 80);
    EXPECT_EQ(t.taxiway.DailyCost(), 1 + 30 + 2 + 40 + 4 + 80);
    // The asphalt's 50 is added to the 4 from the info.
    EXPECT_EQ(t.taxiway.GetMaxWearResistance(), 4 + 50);
    EXPECT_FLOAT_EQ(t.taxiway.WearReductionValue(), 0.25f);
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_NE(t.taxiway.RoadMarkings(), nullptr);
    EXPECT_EQ(t.taxiway.RoadMarkings()->Level(), 2);
}

// No info is set, so InitializeUpgrades has nothing to create. The cost then falls back to 0, and
// the aircraft's speed comes back unchanged, without any wear table.
TEST(TaxiwayUpgrades, WithoutConfigurationsTheTaxiwayHasNoneAndFullSpeed) {
    EngineTaxiway taxiway;
    taxiway.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(taxiway.Asphalt(), nullptr);
    EXPECT_EQ(taxiway.UpgradeDailyCosts(), 0);
    EXPECT_FLOAT_EQ(taxiway.GetTaxiwaySpeed(12.0f, Now()), 12.0f);
}

TEST(TaxiwayReset, EmptiesTheTaxilaneListsAndClearsTheLinkCounts) {
    Graph graph;
    TaxiwayLink& a = graph.Add("A", {0, 0, 0});
    EngineTaxiway taxiway;
    taxiway.UpdateTaxiwayLinks(graph.All(), Expansion::Default);
    a.IncrementAircraftCount();
    a.IncrementAircraftCount();
    // A null entry is enough, because what counts here is that the list is not empty. Aircraft
    // moving in on the taxilane block the way out but not the way in.
    taxiway.MovingOnTaxilaneInAircraftList().push_back(nullptr);
    EXPECT_FALSE(taxiway.CanUseTaxilaneOut());
    EXPECT_TRUE(taxiway.CanUseTaxilaneIn());
    std::vector<int32_t> seen;
    // Subscribing delivers the current value at once, so the record starts with 2. The single 0
    // after it shows that Reset clears the count in one change and not by counting down through 1.
    auto subscription = a.AircraftCount().Subscribe([&](const int32_t& count) { seen.push_back(count); });
    taxiway.Reset();
    EXPECT_FALSE(a.IsOccupied());
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 0}));
    EXPECT_TRUE(taxiway.CanUseTaxilaneOut());
    // The callback writes to the local `seen`, which is destroyed before the graph that owns the
    // link, so it is detached first.
    subscription.Dispose();
}

}  // namespace
}  // namespace airport
