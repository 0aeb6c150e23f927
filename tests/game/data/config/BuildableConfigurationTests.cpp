// The buildable catalogue and the starting airport: the default pack's set holds every kind a new
// airport needs, with points that agree with the taxiway (the airside's tests walk its routes); a
// broken entry is refused with the file, the field and the reason; local points land in
// the world at the buildable's position and rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using engine::Vector3;
using nlohmann::json;
using Kind = BuildableTemplateKind;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

class StartingAirport : public ::testing::Test {
protected:
    // Loads the default content itself, not an edited test copy, so a change to the shipped
    // buildables shows up here. A failed assertion in SetUp keeps the test body from running, so
    // the tests can use the pointers set here without checking them again.
    void SetUp() override {
        pack_ = ContentPack::Load(testing::DefaultContentRoot().string());
        ASSERT_NE(pack_->Get<BuilderConfigInfo>(), nullptr);
        set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
        ASSERT_NE(set_, nullptr);
        // The count is checked before element 0 is taken. The taxiway is kept apart from the other
        // kinds because the runway and both ramps are compared with its links.
        ASSERT_EQ(set_->OfKind(Kind::Taxiway).size(), 1u);
        taxiwayItem_ = set_->OfKind(Kind::Taxiway)[0];
        taxiway_ = taxiwayItem_->Template().Taxiway();
    }

    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // only recorded. With two items the test goes on with the first; with none, at(0) throws and
    // googletest reports the exception as a failure.
    const DefaultBuildable& One(Kind kind) const {
        const auto items = set_->OfKind(kind);
        EXPECT_EQ(items.size(), 1u) << Tinkerholt::Extensions::EnumNames<Kind>::Name(kind);
        return *items.at(0);
    }
    // Links are stored in the taxiway's local space, so the position goes through the taxiway's
    // own placement before it is compared with points of other buildables. An unknown id records a
    // failure and gives the zero vector, which lets the test go on to its remaining points.
    Vector3 LinkPosition(const std::string& id) const {
        const AuthoredTaxiwayLink* link = taxiway_->FindLink(id);
        EXPECT_NE(link, nullptr) << id;
        return link ? taxiwayItem_->LocalToWorld(link->Position) : Vector3();
    }

    // Owns the configurations that the three raw pointers below lead into, so it has to stay
    // loaded for the whole test.
    std::unique_ptr<ContentPack> pack_;
    const DefaultBuildables* set_ = nullptr;
    const DefaultBuildable* taxiwayItem_ = nullptr;
    const TaxiwayPoints* taxiway_ = nullptr;
};

TEST_F(StartingAirport, HoldsOneOfEachKindANewAirportNeeds) {
    // One is called only for its check that there is exactly one item of the kind; the result is
    // cast to void because nothing else is needed from it.
    for (Kind kind : {Kind::Runway, Kind::Taxiway, Kind::Ramp, Kind::GeneralAviationRamp, Kind::Entry, Kind::CheckInDesk,
                      Kind::SecurityGate, Kind::PoliceControl, Kind::BoardingDesk, Kind::GateArea, Kind::Shop, Kind::PAXService,
                      Kind::SeatPackage, Kind::VehicleDepot, Kind::FuelDepot, Kind::FuelStation, Kind::CateringBuilding,
                      Kind::InspectionBuilding})
        (void)One(kind);

    const BuildableConfiguration& runway = *One(Kind::Runway).Configuration();
    EXPECT_EQ(runway.Category(), BuildableCategory::Tarmac);
    EXPECT_EQ(runway.SubCategory(), BuildableSubCategory::TaxiwayAndRunway);
    EXPECT_FALSE(runway.IsInterior());
    EXPECT_TRUE(One(Kind::CheckInDesk).Configuration()->IsInterior());
    EXPECT_GE(runway.Width(), 2);
    // These kinds share the queued-equipment template, in which an empty list of action points is
    // also refused at load, as the QueuedEquipmentWithoutActionPoints case shows.
    for (Kind kind : {Kind::CheckInDesk, Kind::SecurityGate, Kind::PoliceControl, Kind::BoardingDesk, Kind::Shop, Kind::PAXService})
        EXPECT_FALSE(One(kind).Template().QueuedEquipment()->_actionPoints.empty());

    // The depot houses the stair and pushback trucks; each service building has its own vehicle.
    std::set<VehicleType> housed;
    // A set is enough, as the question is only which vehicle types the depot has, not how many of
    // each.
    for (const VehicleInfo* vehicle : One(Kind::VehicleDepot).Template().VehicleDepot()->DefaultVehicles) housed.insert(vehicle->GetVehicleType());
    EXPECT_TRUE(housed.count(VehicleType::StairTruck));
    EXPECT_TRUE(housed.count(VehicleType::PushBackTruck));
    for (Kind kind : {Kind::FuelStation, Kind::CateringBuilding, Kind::InspectionBuilding}) {
        const ServiceBuildingPoints& building = *One(kind).Template().ServiceBuilding();
        ASSERT_EQ(building.DefaultVehicles.size(), 1u);
        EXPECT_EQ(building.DefaultVehicles[0]->GetVehicleType(), BuildableTemplate::ServiceVehicleType(kind));
        // A service vehicle is named twice: by its own building and among the depot's default
        // vehicles. Changing a building's vehicle type in the pack therefore means changing the
        // depot's list as well.
        EXPECT_TRUE(housed.count(building.DefaultVehicles[0]->GetVehicleType()));
    }

    // The passenger ramp's desk zone takes the default boarding desk.
    const RampPoints& ramp = *One(Kind::Ramp).Template().Ramp();
    ASSERT_EQ(ramp._boardingDeskBuildableZones.size(), 1u);
    // Compares addresses: the zone must point at the same configuration object that the default
    // set places, not at another desk with equal values.
    EXPECT_EQ(ramp._boardingDeskBuildableZones[0].BoardingDesk, One(Kind::BoardingDesk).Configuration());
    // rfind with start position 0 can match only at the beginning, so comparing with 0 is a
    // starts-with test. The 18 kinds in the loop above have one item each, so a total of 19 leaves
    // one item of a kind not in that loop. Adding a default buildable changes this number.
    EXPECT_EQ(set_->Describe().rfind("19 default buildables (1 Runway, 1 Taxiway, ", 0), 0u) << set_->Describe();
}

TEST_F(StartingAirport, PointsSitOnTheirLinksAndFitTheWorldLayout) {
    const DefaultBuildable& runwayItem = One(Kind::Runway);
    // Each runway point is stored in the runway's space and also names a taxiway link, so one
    // place is described twice. Both are brought to world space through their own buildables and
    // must meet within 0.01; moving the runway or the taxiway alone breaks this.
    for (const auto& [name, point] : runwayItem.Template().Runway()->LinkPoints()) {
        SCOPED_TRACE(std::string(name));
        ExpectNear(runwayItem.LocalToWorld(point->Position), LinkPosition(point->TaxiwayLinkId), 0.01f);
    }
    const AuthoredRunwayPoints& runway = *runwayItem.Template().Runway();
    // Rapid exits lie between the touch-down and the default exit, the second one first.
    const float start = runwayItem.LocalToWorld(runway._defaultStart.Position).x;
    const float rapid2 = runwayItem.LocalToWorld(runway._endForRapidExit2.Position).x;
    const float rapid = runwayItem.LocalToWorld(runway._endForRapidExit.Position).x;
    const float end = runwayItem.LocalToWorld(runway._defaultEnd.Position).x;
    // The three comparisons chain into start < rapid2 < rapid < end along x, so a landing aircraft
    // that rolls towards the default end reaches the second rapid exit before the first.
    EXPECT_LT(start, rapid2);
    EXPECT_LT(rapid2, rapid);
    EXPECT_LT(rapid, end);
    // y is the height, so the aircraft's start position has to be above the ground.
    EXPECT_GT(runwayItem.LocalToWorld(runway.AircraftStartPosition).y, 0.0f);

    for (Kind kind : {Kind::Ramp, Kind::GeneralAviationRamp}) {
        SCOPED_TRACE(Tinkerholt::Extensions::EnumNames<Kind>::Name(kind));
        const DefaultBuildable& item = One(kind);
        const RampPoints& ramp = *item.Template().Ramp();
        ExpectNear(item.LocalToWorld(ramp.EntryPoint.Position), LinkPosition(ramp.EntryPoint.TaxiwayLinkId), 0.01f);
        // The ramp's own position is the place of its centre link, so moving a ramp in the default
        // set also means moving that link, just as its entry point is tied to the entry link.
        ExpectNear(item.DefaultPosition(), LinkPosition(ramp.CenterTaxiwayLinkId), 0.01f);
        // The curve's parameter runs from 0 to 1: it has to begin at the entry point and end at
        // the ramp's position. If either end were off, an aircraft following the curve would jump
        // where the taxiway's link and the curve meet.
        ExpectNear(item.LocalToWorld(ramp._aircraftPathCurve.GetPoint(0)), item.LocalToWorld(ramp.EntryPoint.Position), 0.01f);
        ExpectNear(item.LocalToWorld(ramp._aircraftPathCurve.GetPoint(1)), item.DefaultPosition(), 0.01f);
    }
    // The passenger ramp's entry is on the taxilane (z above 370); the general-aviation ramp lies in
    // its area (z 270 to 370), near enough the runway for the rapid exits (within 160 in z).
    const DefaultBuildable& ramp = One(Kind::Ramp);
    const Vector3 rampEntry = ramp.LocalToWorld(ramp.Template().Ramp()->EntryPoint.Position);
    EXPECT_GT(rampEntry.z, 370.0f);
    EXPECT_TRUE(taxiway_->FindLink(ramp.Template().Ramp()->EntryPoint.TaxiwayLinkId)->_isOnTaxilane);
    // The two ramps lie on opposite sides of a limit 160 beyond the rapid exit. With the exit at z
    // 200 the limit is 360: an entry at exactly 360 would pass here for the passenger ramp but
    // fail the strict comparison for the general-aviation ramp, which has to be nearer than 160 to
    // both rapid exits.
    EXPECT_GE(rampEntry.z, runwayItem.LocalToWorld(runway._endForRapidExit.Position).z + 160.0f);
    const DefaultBuildable& ga = One(Kind::GeneralAviationRamp);
    const Vector3 gaEntry = ga.LocalToWorld(ga.Template().Ramp()->EntryPoint.Position);
    EXPECT_GT(gaEntry.z, 270.0f);
    EXPECT_LT(gaEntry.z, 370.0f);
    EXPECT_LT(gaEntry.z, runwayItem.LocalToWorld(runway._endForRapidExit2.Position).z + 160.0f);
    EXPECT_LT(gaEntry.z, runwayItem.LocalToWorld(runway._endForRapidExit.Position).z + 160.0f);

    // Every link kind, and links for every expansion but TakeOffHold.
    std::set<TaxiwayLinkKind> kinds;
    // The set drops duplicates, so its size is the number of different kinds in use. A kind that
    // is added to the enum but used by no link would not be noticed here, while a fifth kind among
    // the links would fail the count.
    for (const AuthoredTaxiwayLink& link : taxiway_->Links) kinds.insert(link.Kind);
    EXPECT_EQ(kinds.size(), 4u);
    for (TaxiwayExpansionType type : {TaxiwayExpansionType::Default, TaxiwayExpansionType::AircraftFlux, TaxiwayExpansionType::RapidExit,
                                      TaxiwayExpansionType::RapidExit2, TaxiwayExpansionType::HoldingPositionGeneralAviation,
                                      TaxiwayExpansionType::RunwayMediumHaulUpgrade})
        EXPECT_FALSE(taxiway_->LinksOf(type).empty()) << static_cast<int>(type);
    // The counterpart is the TakeOffHoldConstructor case below, where a constructor for this
    // expansion is refused because it adds no links.
    EXPECT_TRUE(taxiway_->LinksOf(TaxiwayExpansionType::TakeOffHold).empty());
}

TEST_F(StartingAirport, EntriesAreCompleteCatalogueEntriesWithTheirLooks) {
    // Goes through the whole default set, so these rules also hold for any entry added later,
    // without a change to the test. The trace puts the entry's id into each failure message.
    for (const DefaultBuildable& item : set_->Items()) {
        const BuildableConfiguration& entry = *item.Configuration();
        SCOPED_TRACE(entry.Id());
        EXPECT_EQ(entry.Completion(), 100);
        EXPECT_FALSE(entry.Description().empty());
        // The tag has to agree with the interior flag: an entry moved from one side to the other
        // needs both changed.
        EXPECT_EQ(entry.AreaTag(), entry.IsInterior() ? "Terminal" : "Exterior");
        EXPECT_NE(entry.FinancialOperationCategory(), FinancialOperationCategory::Default);
        // Every look names the kind by the entry's id and has a default skin with its miniature.
        const BuildableViewInfo* view = entry.Template().ViewInfo();
        // A fatal assertion inside the loop ends the whole test, not just this round, so entries
        // after one without a view are not checked in that run.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TemplateId(), entry.Id());
        ASSERT_NE(view->DefaultSkin(), nullptr);
        // The default skin is expected at the front of the list, not merely somewhere in it.
        EXPECT_TRUE(view->IsDefaultSkin(view->Skins().at(0)));
        EXPECT_FALSE(view->GetInitialMiniature().empty());
    }

    const BuildableConfiguration& runway = *One(Kind::Runway).Configuration();
    // From here on single entries are compared with the exact numbers in the pack, so rebalancing
    // a price, a time or a share in the data also means changing it here.
    EXPECT_TRUE(runway.Uneditable());
    EXPECT_FALSE(runway.CanRotate());
    EXPECT_EQ(runway.SellPercentage(), 0.0f);
    const BuildableConfiguration& desk = *One(Kind::CheckInDesk).Configuration();
    EXPECT_EQ(desk.Description(), "Buildables/checkin_desk/Description");
    EXPECT_TRUE(desk.CanRotate());
    EXPECT_TRUE(desk.CantSellLast());
    EXPECT_TRUE(desk.CloseToMove());
    EXPECT_EQ(desk.ConstructionTime(), 60);
    EXPECT_FLOAT_EQ(desk.SellPercentage(), 0.5f);
    EXPECT_EQ(desk.Price().Value(), 2000);
    const BuildableConfiguration& shop = *One(Kind::Shop).Configuration();
    EXPECT_EQ(shop.PlacementExtraConditions(), std::vector<PlacementExtraCondition>{PlacementExtraCondition::FaceAreaEntry});
    EXPECT_TRUE(shop.CloseToSell());
    // Without an area of effect the radius reads as 0, so a caller may ask for it without checking
    // HasAoe first. The fuel depot below is the opposite case, with 150.
    EXPECT_FALSE(shop.HasAoe());
    EXPECT_EQ(shop.BaseAreaOfEffectRadius(), 0);
    // The fuel depot's area of effect starts at its first level's radius.
    const BuildableConfiguration& depot = *One(Kind::FuelDepot).Configuration();
    EXPECT_TRUE(depot.HasAoe());
    ASSERT_NE(depot.AreaOfEffectInfo(), nullptr);
    EXPECT_EQ(depot.BaseAreaOfEffectRadius(), 150);

    const BuilderConfigInfo& builder = *pack_->Get<BuilderConfigInfo>();
    EXPECT_EQ(builder.StartingWorkersInterior(), 2);
    EXPECT_EQ(builder.StartingWorkersExterior(), 2);
    EXPECT_FLOAT_EQ(builder.HoveredDelayBeforeInfrastructureEdit(), 0.4f);
    EXPECT_FLOAT_EQ(builder.InfrastructureMoveTowardsFingerSpeed(), 90.0f);  // tuned: a frame's step passes a whole cell
    ExpectNear(builder.TweenInfrastructureSpawn(), {1.1f, 1.1f, 1.1f});
    EXPECT_FLOAT_EQ(builder.TweenDurationInfrastructureSelectionAfterHold(), 0.2f);
}

// The order shows in the first case. With rotation (90, 90, 0) the point (0, 2, 0) turns about x
// to (0, 0, 2), then about y to (2, 0, 0), and adding the position (10, 0, 20) gives (12, 0, 20).
// Turning about y first would leave the point on its axis, and the result would be (10, 0, 22).
TEST(BuildableTransform, LocalPointsTurnWithTheBuildableInTheEnginesEulerOrder) {
    // Rotating up about x first gives forward, and only then about y gives right.
    ExpectNear(BuildableTransform::LocalToWorld({10, 0, 20}, {90, 90, 0}, {0, 2, 0}), {12, 0, 20});
    // A quarter turn about y takes forward to right, so 5 along z becomes 5 along x and 10 grows
    // to 15, while z keeps the buildable's 20.
    ExpectNear(BuildableTransform::LocalToWorld({10, 0, 20}, {0, 90, 0}, {0, 0, 5}), {15, 0, 20});
    ExpectNear(BuildableTransform::LocalToWorld({1, 2, 3}, {0, 0, 0}, {4, 5, 6}), {5, 7, 9});
    // A local transform turns after the buildable: a quarter turn on a quarter turn faces back.
    const WorldTransform seat = BuildableTransform::LocalToWorld({0, 0, 0}, {0, 90, 0}, {0, 0, 1}, {0, 90, 0});
    // The position is turned by the buildable's rotation alone, from (0, 0, 1) to (1, 0, 0); the
    // seat's own 90 degrees change only where it faces. Together the turns make 180 degrees, so
    // forward becomes back.
    ExpectNear(seat.Position, {1, 0, 0});
    ExpectNear(seat.Rotation * Vector3::forward(), Vector3::back());
}

// One way to break the pack and the error it must give. breakIt changes the files of a fresh
// TestPack, so cases cannot affect each other. file is the whole path within the pack and field
// the full path with its indexes, unlike the shorter names in the airside tests.
struct BrokenEntry {
    const char* name;
    std::function<void(const TestPack&)> breakIt;
    std::string file;
    std::string field;
    std::string reason;  // a part of the reason
};

void PrintTo(const BrokenEntry& c, std::ostream* out) { *out << c.name; }

class BrokenBuildableEntry : public ::testing::TestWithParam<BrokenEntry> {};

TEST_P(BrokenBuildableEntry, IsRefusedWithFileEntryAndReason) {
    const BrokenEntry& c = GetParam();
    TestPack pack;
    c.breakIt(pack);
    // FAIL records the failure and returns, so it does not end up in the handler below. Only
    // ContentPackError is caught; any other exception leaves the test body, and googletest counts
    // it as a failure.
    try {
        ContentPack::Load(pack.Root());
        FAIL() << "the broken pack loaded";
    } catch (const ContentPackError& e) {
        // File and field must match exactly, since they lead a content author to the place to
        // correct. The reason is searched for as a part, so wording around it may change.
        EXPECT_EQ(e.File(), c.file) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Edits of the default pack's files.
// The blocks of the taxiway's Default constructor; TaxiwayConstructors edits the list of constructors.
auto Taxiway(std::function<void(json&)> edit) {
    // edit is captured by copy because the returned function is stored in the case and runs long
    // after Taxiway has returned; a reference to the parameter would dangle. The inner lambda may
    // capture by reference, as it is used within the call to Edit. The indexes in the cases, such
    // as l[4], count blocks of the first constructor.
    return [edit](const TestPack& p) {
        p.Edit("buildables/taxiway.json", [&](json& j) { edit(j["template"]["constructors"][0]["blocks"]); });
    };
}
auto TaxiwayConstructors(std::function<void(json&)> edit) {
    // Hands over the whole list, so a case can swap constructors or change the type of one, which
    // the helper above cannot reach.
    return [edit](const TestPack& p) { p.Edit("buildables/taxiway.json", [&](json& j) { edit(j["template"]["constructors"]); }); };
}
auto Template(const std::string& file, std::function<void(json&)> edit) {
    // Passes only the template part of the document, so the keys in a case lack the prefix that
    // the expected field has: erasing entryPoint is reported as template.entryPoint.
    return [file, edit](const TestPack& p) { p.Edit("buildables/" + file, [&](json& j) { edit(j["template"]); }); };
}
auto DefaultSet(std::function<void(json&)> edit) {
    // The indexes in the cases are places in this list: 0 is the runway, 1 the taxiway, 2 the
    // short-haul ramp, 3 the general-aviation ramp and 12 the boarding desk. Reordering the
    // default set means renumbering them.
    return [edit](const TestPack& p) { p.Edit("builder/default_buildables.json", [&](json& j) { edit(j["defaultBuildables"]); }); };
}
auto Entry(const std::string& file, std::function<void(json&)> edit) {
    // Gives the case the whole document, for the catalogue values that stand beside the template,
    // such as width or areaTag.
    return [file, edit](const TestPack& p) { p.Edit("buildables/" + file, edit); };
}
// Errors name files with the leading config folder, while Edit and WriteText take the path without
// it, so these constants serve only as expected values.
const std::string kTaxiway = "config/buildables/taxiway.json";
const std::string kShop = "config/buildables/shop.json";
const std::string kDefaultSet = "config/builder/default_buildables.json";

// The expected file is not always the edited one. A fault within one entry is reported in its own
// file, but one between entries, such as a runway point naming a link the taxiway lacks, is
// reported at the item of the default set that brought the entry in. SecondTaxiway shows the
// indexing: 19 items hold places 0 to 18, so the appended copy is defaultBuildables[19].
// NextLinksLoop edits block 5, yet the error names block 4, where the loop is found to close.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBuildableEntry,
    ::testing::Values(
        BrokenEntry{"MissingCatalogueEntry", DefaultSet([](json& s) { s[2]["buildableConfiguration"] = "ramp_long_haul"; }), kDefaultSet,
                    "defaultBuildables[2].buildableConfiguration", "unknown reference 'ramp_long_haul'"},
        BrokenEntry{"EmptyDefaultSet", DefaultSet([](json& s) { s = json::array(); }), kDefaultSet, "defaultBuildables", "must not be empty"},
        BrokenEntry{"NextLinkMissing", Taxiway([](json& l) { l[0]["nextLinksIn"] = {"Default_Nowhere"}; }), kTaxiway,
                    "template.constructors[0].blocks[0].nextLinksIn[0]", "unknown taxiway link 'Default_Nowhere'"},
        BrokenEntry{"RunwayPointLinkMissing",
                    Template("runway.json", [](json& t) { t["defaultEnd"]["taxiwayLink"] = "Default_Nowhere"; }), kDefaultSet,
                    "defaultBuildables[0].buildableConfiguration", "names taxiway link 'Default_Nowhere' (config/buildables/runway.json"},
        BrokenEntry{"RampCentreLinkMissing",
                    Template("ramp_general_aviation.json", [](json& t) { t["centerTaxiwayLink"] = "Default_Nowhere"; }), kDefaultSet,
                    "defaultBuildables[3].buildableConfiguration", "field 'template.centerTaxiwayLink'"},
        BrokenEntry{"RampWithoutEntryPoint", Template("ramp_short_haul.json", [](json& t) { t.erase("entryPoint"); }),
                    "config/buildables/ramp_short_haul.json", "template.entryPoint", "missing"},
        BrokenEntry{"QueuedEquipmentWithoutActionPoints", Template("checkin_desk.json", [](json& t) { t["actionPoints"] = json::array(); }),
                    "config/buildables/checkin_desk.json", "template.actionPoints", "must not be empty"},
        BrokenEntry{"NextLinkInOfTheOutDirection", Taxiway([](json& l) { l[0]["nextLinksIn"] = {"Default_8"}; }), kTaxiway,
                    "template.constructors[0].blocks[0].nextLinksIn[0]", "is an Out link, not one used taxiing in"},
        BrokenEntry{"NextLinkIsItself", Taxiway([](json& l) { l[4]["nextLinksOut"] = {"Default_4"}; }), kTaxiway,
                    "template.constructors[0].blocks[4].nextLinksOut[0]", "cannot follow itself"},
        BrokenEntry{"NextLinksLoop", Taxiway([](json& l) { l[5]["nextLinksIn"].push_back("Default_4"); }), kTaxiway,
                    "template.constructors[0].blocks[4]", "the next links in loop back to 'Default_4'"},
        BrokenEntry{"SecondConstructorOfAType", TaxiwayConstructors([](json& c) { c[2]["expansionType"] = "AircraftFlux"; }), kTaxiway,
                    "template.constructors[2].expansionType", "a second constructor of AircraftFlux"},
        BrokenEntry{"ExpansionConstructorFirst", TaxiwayConstructors([](json& c) { std::swap(c[0], c[1]); }), kTaxiway,
                    "template.constructors[0].expansionType", "only it, builds the Default taxiway"},
        BrokenEntry{"UpdaterNamesAnUnknownLink",
                    Taxiway([](json& l) {
                        // The outermost braces make a list with one updater in it, which is why
                        // the expected path has taxiwayBlockUpdaters[0]. The link is unknown
                        // because no block has that id, although the expansion itself is a valid
                        // one.
                        l[1]["taxiwayBlockUpdaters"] = {{{"expansionType", "RapidExit"}, {"hideOnExpansion", true}, {"newLinksIn", {"RapidExit_9"}}}};
                    }),
                    kTaxiway, "template.constructors[0].blocks[1].taxiwayBlockUpdaters[0].newLinksIn[0]", "unknown taxiway link 'RapidExit_9'"},
        BrokenEntry{"DefaultLinkLeadsToAnExpansion", Taxiway([](json& l) { l[1]["nextLinksIn"].push_back("RapidExit_1"); }), kTaxiway,
                    "template.constructors[0].blocks[1].nextLinksIn[1]", "comes with the RapidExit expansion"},
        BrokenEntry{"TakeOffHoldConstructor", TaxiwayConstructors([](json& c) { c[1]["expansionType"] = "TakeOffHold"; }), kTaxiway,
                    "template.constructors[1].expansionType", "TakeOffHold adds no links"},
        BrokenEntry{"NumberBeyondADouble",
                    [](const TestPack& p) {
                        // The file is edited as text because a JSON value in memory holds a
                        // double, which ends near 1.8e308 and so cannot carry 1e400 to the file.
                        std::string text = engine::testing::TempFolder::Read(p.File("buildables/runway.json"));
                        // Replaces the four characters of the first -380 in the file. The expected
                        // field holds only while that first match is the x of defaultStart; if the
                        // number were gone from the file, find would return npos and replace would
                        // throw.
                        text.replace(text.find("-380"), 4, "-1e400");
                        p.WriteText("buildables/runway.json", text);
                    },
                    "config/buildables/runway.json", "template.defaultStart.position[0]", "out of range"},
        BrokenEntry{"CoordinateOutOfRange", Taxiway([](json& l) { l[3]["localPosition"] = {250, 0, 4.0e5}; }), kTaxiway,
                    "template.constructors[0].blocks[3].localPosition[2]", "out of range"},
        BrokenEntry{"RotationOutOfRange", DefaultSet([](json& s) { s[2]["defaultRotation"] = {0, 720, 0}; }), kDefaultSet,
                    "defaultBuildables[2].defaultRotation[1]", "out of range"},
        BrokenEntry{"TooNarrow", [](const TestPack& p) { p.Edit("buildables/shop.json", [](json& j) { j["width"] = 1; }); },
                    "config/buildables/shop.json", "width", "at least 2"},
        BrokenEntry{"CurveOfFivePoints",
                    Template("ramp_short_haul.json", [](json& t) { t["pushbackCurve"].push_back(json::array({0, 0, 0})); }),
                    "config/buildables/ramp_short_haul.json", "template.pushbackCurve", "3 or 4 Bezier control points"},
        BrokenEntry{"ServiceVehicleOfAnotherKind", Template("fuel_station.json", [](json& t) { t["defaultVehicles"] = {"catering_truck_1"}; }),
                    "config/buildables/fuel_station.json", "template.defaultVehicles[0]", "is a CateringTruck, not a FuelTruck"},
        BrokenEntry{"DepotWithoutDepotSettings", Template("vehicle_depot.json", [](json& t) { t["equipmentInfo"] = "atc_info"; }),
                    "config/buildables/vehicle_depot.json", "template.equipmentInfo", "is not a VehicleDepotInfo"},
        BrokenEntry{"RampWithoutItsBoardingDesk", DefaultSet([](json& s) { s.erase(12); }), kDefaultSet,
                    "defaultBuildables[2].buildableConfiguration", "boarding desk 'boarding_desk_simple' of ramp 'ramp_short_haul'"},
        BrokenEntry{"SecondTaxiway", DefaultSet([](json& s) { s.push_back(s[1]); }), kDefaultSet, "defaultBuildables[19].buildableConfiguration",
                    "a second taxiway"},
        BrokenEntry{"UnknownTemplateField", Template("shop.json", [](json& t) { t["seats"] = json::array(); }), "config/buildables/shop.json",
                    "template.seats", "unknown field"},
        // The authoring checks and the catalogue entry's values.
        BrokenEntry{"CategoryNone", Entry("shop.json", [](json& j) { j["buildableCategory"] = "None"; }), kShop, "buildableCategory",
                    "must be set"},
        BrokenEntry{"CategoryMissing", Entry("shop.json", [](json& j) { j.erase("buildableCategory"); }), kShop, "buildableCategory",
                    "must be set"},
        BrokenEntry{"SubCategoryOfAnotherCategory", Entry("shop.json", [](json& j) { j["buildableSubCategory"] = "CheckIn"; }), kShop,
                    "buildableSubCategory", "'CheckIn' is not a sub-category of 'DutyFree'"},
        BrokenEntry{"SubCategoryOfTheOtherSide", Entry("shop.json", [](json& j) { j["buildableSubCategory"] = "Ramp"; }), kShop,
                    "buildableSubCategory", "'Ramp' is not a sub-category of 'DutyFree'"},
        BrokenEntry{"StashSubCategory", Entry("runway.json", [](json& j) { j["buildableSubCategory"] = 37; }),
                    "config/buildables/runway.json", "buildableSubCategory", "'Stash' is not a sub-category of 'Tarmac'"},
        BrokenEntry{"UnknownSubCategoryNumber", Entry("shop.json", [](json& j) { j["buildableSubCategory"] = 38; }), kShop,
                    "buildableSubCategory", "unknown value '38'"},
        BrokenEntry{"DescriptionMissing", Entry("shop.json", [](json& j) { j.erase("description"); }), kShop, "description",
                    "must not be empty"},
        BrokenEntry{"DescriptionEmpty", Entry("shop.json", [](json& j) { j["description"] = ""; }), kShop, "description",
                    "must not be empty"},
        BrokenEntry{"UnconfirmedDefaultSize", Entry("shop.json", [](json& j) { j["width"] = 2; j["depth"] = 2; }), kShop,
                    "overrideDefaultSizeInGridProtection", "2 by 2 cells must be confirmed"},
        BrokenEntry{"AreaTagMissing", Entry("shop.json", [](json& j) { j.erase("areaTag"); }), kShop, "areaTag", "must not be empty"},
        BrokenEntry{"SellShareAboveOne", Entry("shop.json", [](json& j) { j["sellPercentage"] = 1.5; }), kShop, "sellPercentage",
                    "between 0 and 1"},
        BrokenEntry{"ConstructionTooLong", Entry("shop.json", [](json& j) { j["constructionTime"] = 200001; }), kShop,
                    "constructionTime", "within 0..200000"},
        BrokenEntry{"NegativeConstructionTime", Entry("shop.json", [](json& j) { j["constructionTime"] = -1; }), kShop,
                    "constructionTime", "within 0..200000"},
        BrokenEntry{"NegativeWorkers", Entry("shop.json", [](json& j) { j["workersNeeded"] = -1; }), kShop, "workersNeeded",
                    "must not be negative"},
        BrokenEntry{"CompletionAbove100", Entry("shop.json", [](json& j) { j["completion"] = 101; }), kShop, "completion",
                    "within 0..100"},
        BrokenEntry{"HiddenAndFeatured", Entry("shop.json", [](json& j) { j["hidden"] = true; j["featured"] = true; }), kShop,
                    "featured", "a hidden entry is never featured"},
        BrokenEntry{"BlueprintNeededButNotNamed", Entry("shop.json", [](json& j) { j["needsBlueprint"] = true; }), kShop, "blueprint",
                    "must name it"},
        BrokenEntry{"UnknownBlueprint", Entry("shop.json", [](json& j) { j["blueprint"] = "no_blueprint"; }), kShop, "blueprint",
                    "unknown reference 'no_blueprint'"},
        BrokenEntry{"UnknownAirline", Entry("shop.json", [](json& j) { j["airline"] = "no_airline"; }), kShop, "airline",
                    "unknown reference 'no_airline'"},
        BrokenEntry{"EventContentWithoutEvent", Entry("shop.json", [](json& j) { j["isEventContent"] = true; }), kShop, "event",
                    "must name its live event"},
        BrokenEntry{"AreaOfEffectWithoutLevels", Entry("fuel_depot.json", [](json& j) { j.erase("areaOfEffectInfo"); }),
                    "config/buildables/fuel_depot.json", "areaOfEffectInfo", "must name its levels"},
        BrokenEntry{"AreaOfEffectOfAnotherType", Entry("fuel_depot.json", [](json& j) { j["areaOfEffectInfo"] = "shop_info"; }),
                    "config/buildables/fuel_depot.json", "areaOfEffectInfo", "is not a AoEInfo"},
        BrokenEntry{"UnknownPlacementCondition", Entry("shop.json", [](json& j) { j["extraConditionsList"] = {"NextToWalls", "Floating"}; }),
                    kShop, "extraConditionsList[1]", "unknown value 'Floating'"},
        BrokenEntry{"EmptyDependentId", Entry("shop.json", [](json& j) { j["dependentBuildableIds"] = {"pax_service", ""}; }), kShop,
                    "dependentBuildableIds[1]", "must not be empty"},
        BrokenEntry{"NegativeCooldown", Entry("shop.json", [](json& j) { j["cooldownInZarvoMinutes"] = -0.5; }), kShop,
                    "cooldownInZarvoMinutes", "must not be negative"},
        BrokenEntry{"MisspeltField", Entry("shop.json", [](json& j) { j["cantSellLastt"] = true; }), kShop, "cantSellLastt",
                    "unknown field"},
        BrokenEntry{"UnknownViewInfo", Template("shop.json", [](json& t) { t["viewInfo"] = "no_view"; }), kShop, "template.viewInfo",
                    "unknown reference 'no_view'"}),
    [](const ::testing::TestParamInfo<BrokenEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
