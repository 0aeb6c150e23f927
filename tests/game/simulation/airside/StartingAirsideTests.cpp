// The starting airport's airside, built from the default content pack: the twins are registered
// with their points on the taxiway's links, only the base links are installed until an expansion
// is bought, and the taxiway's own route planner takes each ramp's aircraft from the runway exits
// to the ramp and back to the runway entry.
#include "game/simulation/airside/StartingAirside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"

namespace airport {
namespace {

using engine::Vector3;
using Kind = BuildableTemplateKind;

// Builds the starting airside from the content pack before each test and offers short ways to its
// placements, ramp entries and routes. The tests compare the built objects with the template data
// they came from, so most expected values are read from the pack and not written here. The airside
// registers its objects in the SimulationEngine's static lists and removes them when destroyed,
// which two tests check by resetting it. Every reference taken from the airside is valid only
// until then.
class StartingAirsideTest : public ::testing::Test {
protected:
    // The steps depend on each other: the set belongs to the pack, and the airside is built from
    // the set. A failed ASSERT here makes GoogleTest skip the test body, so the tests can use the
    // runway and taxiway without checking them again.
    void SetUp() override {
        pack_ = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
        set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
        airside_ = StartingAirside::Build(*set_);
        ASSERT_NE(airside_->Runway(), nullptr);
        ASSERT_NE(airside_->Taxiway(), nullptr);
    }

    // The first placement of a kind. With at(0), a kind the pack does not place throws instead of
    // reading past the end.
    const DefaultBuildable& One(Kind kind) const { return *set_->OfKind(kind).at(0); }
    // Template points are local to the building, so the placement has to turn them into world
    // positions. Use it only for the ramp kinds, because the template's Ramp() is dereferenced
    // directly.
    Vector3 RampEntry(Kind kind) const { return One(kind).LocalToWorld(One(kind).Template().Ramp()->EntryPoint.Position); }
    const std::string& RampEntryLink(Kind kind) const { return One(kind).Template().Ramp()->EntryPoint.TaxiwayLinkId; }

    // The planner writes into the vector passed to it. Callers have to check that the route is not
    // empty before they look at its first or last link.
    std::vector<TaxiwayLink*> Route(Vector3 start, Vector3 target, TaxiwayLinkType type, HaulType haul) const {
        std::vector<TaxiwayLink*> route;
        airside_->Taxiway()->FindShortestPath(0, route, start, target, type, haul);
        return route;
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    static bool Has(const std::vector<TaxiwayLink*>& route, bool (*test)(const TaxiwayLink*)) {
        return std::any_of(route.begin(), route.end(), test);
    }

    // The order of these fields matters: the airside is declared last and so destroyed first,
    // while the pack that owns its settings is still there. `set_` only points into the pack.
    std::unique_ptr<ContentPack> pack_;
    const DefaultBuildables* set_ = nullptr;
    std::unique_ptr<StartingAirside> airside_;
};

TEST_F(StartingAirsideTest, TheTwinsAreRegisteredWithTheBaseLinksInstalledAndTheirSettings) {
    // Comparing whole lists also proves that nothing else is registered, for example a runway left
    // over from an earlier test.
    EXPECT_EQ(SimulationEngine::EngineRunways(), std::vector<EngineRunway*>{airside_->Runway()});
    EXPECT_EQ(SimulationEngine::EngineTaxiways(), std::vector<EngineTaxiway*>{airside_->Taxiway()});
    // Only the first expansion type of each link is looked at; for an installed link it has to be
    // Default.
    for (const TaxiwayLink* link : airside_->Taxiway()->TaxiwayLinks())
        EXPECT_EQ(link->ExpansionTypes().front(), TaxiwayExpansionType::Default) << link->TaxiwayLinkId();
    // The airside holds all links, also those waiting for an expansion, while the taxiway holds
    // only the installed ones. The count must therefore be strictly smaller.
    EXPECT_LT(airside_->Taxiway()->TaxiwayLinks().size(), airside_->Links().size());
    EXPECT_TRUE(airside_->Taxiway()->GetUnlockedExpansions(0).empty());
    // Upgrades come from the settings the catalogue entry names.
    EXPECT_NE(airside_->Taxiway()->Asphalt(), nullptr);
    EXPECT_NE(airside_->Taxiway()->RoadMarkings(), nullptr);
    EXPECT_NE(airside_->Runway()->HaulTypeCompatibility(), nullptr);
    EXPECT_FALSE(airside_->Runway()->HasMediumHaulUpgrade());

    // Each runway point carries its taxiway link, and the runway's current ends are the defaults.
    const EngineRunway& runway = *airside_->Runway();
    // All six points need a link, including those whose expansion has not been bought. The small
    // tolerance allows for float rounding between the two positions.
    for (const RunwayPoint* point : {&runway.Points().DefaultStart, &runway.Points().StartForMediumHaul,
                                     &runway.Points().StartForHoldingGeneralAviation, &runway.Points().DefaultEnd,
                                     &runway.Points().EndForRapidExit, &runway.Points().EndForRapidExit2}) {
        ASSERT_NE(point->Link, nullptr);
        EXPECT_LT(Vector3::Distance(point->Position, point->Link->Position()), 1e-3f) << point->Link->TaxiwayLinkId();
    }
    EXPECT_EQ(runway.RunwayStartLink(), runway.Points().DefaultStart.Link);
    EXPECT_EQ(runway.RunwayEndLink(), runway.Points().DefaultEnd.Link);

    // Destroying the airside has to take its twins out of the static lists. This comes last
    // because `runway` refers to an object that is gone afterwards.
    airside_.reset();
    EXPECT_TRUE(SimulationEngine::EngineRunways().empty());
    EXPECT_TRUE(SimulationEngine::EngineTaxiways().empty());
}

// Follows each aircraft both ways with the taxiway's planner: from a runway exit to the ramp's
// entry link, then from the ramp back to the runway. Both rapid exits are bought first, since two
// of the trips start there.
TEST_F(StartingAirsideTest, EachRampIsReachedFromTheRunwayExitsAndLeftForTheRunwayEntry) {
    const EngineRunway& runway = *airside_->Runway();
    ASSERT_TRUE(airside_->UnlockExpansion(TaxiwayExpansionType::RapidExit, 100));
    ASSERT_TRUE(airside_->UnlockExpansion(TaxiwayExpansionType::RapidExit2, 100));
    // A second purchase is refused even with a later time.
    EXPECT_FALSE(airside_->UnlockExpansion(TaxiwayExpansionType::RapidExit, 200));  // bought once

    struct Trip {
        Kind ramp;
        HaulType haul;
        // Points into the runway's own points, so it is valid as long as the airside is.
        const RunwayPoint* exit;
    };
    // General aviation is tried from all three exits, the passenger ramp from the default exit
    // only.
    for (const Trip& trip : {Trip{Kind::Ramp, HaulType::ShortHaul, &runway.Points().DefaultEnd},
                             Trip{Kind::GeneralAviationRamp, HaulType::GeneralAviation, &runway.Points().DefaultEnd},
                             Trip{Kind::GeneralAviationRamp, HaulType::GeneralAviation, &runway.Points().EndForRapidExit},
                             Trip{Kind::GeneralAviationRamp, HaulType::GeneralAviation, &runway.Points().EndForRapidExit2}}) {
        // Adds the ramp and the exit to any failure message, since all trips share the same
        // checks.
        SCOPED_TRACE(std::string(Tinkerholt::Extensions::EnumNames<Kind>::Name(trip.ramp)) + " from " + trip.exit->Link->TaxiwayLinkId());
        // The exit the runway chooses for a landing started after the purchase.
        const auto in = Route(trip.exit->Position, RampEntry(trip.ramp), TaxiwayLinkType::In, trip.haul);
        // Fatal, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(in.empty());
        // The planner has to start on the exit's own link, not merely near it, and finish on the
        // link the ramp's template names as its entry.
        EXPECT_EQ(in.front(), trip.exit->Link);
        EXPECT_EQ(in.back()->TaxiwayLinkId(), RampEntryLink(trip.ramp));

        // Out: ends at the runway holding position; the runway adds its entry after it.
        const auto out = Route(One(trip.ramp).DefaultPosition(), runway.Points().DefaultStart.Position, TaxiwayLinkType::Out, trip.haul);
        ASSERT_FALSE(out.empty());
        // The way out begins at the ramp's centre link, not at the entry link where the way in
        // ended, because the aircraft starts from its parking position.
        EXPECT_EQ(out.front()->TaxiwayLinkId(), One(trip.ramp).Template().Ramp()->CenterTaxiwayLinkId);
        // The class of the last link is what counts here, so the cast tests its type and not its
        // id.
        EXPECT_NE(dynamic_cast<const TaxiwayHoldingPositionForRunway*>(out.back()), nullptr) << out.back()->TaxiwayLinkId();
        // Joins the two halves: asked from the place where the route stops, the runway supplies
        // the default start as the next link. No holding expansion has been bought, so this holds
        // for general aviation too.
        EXPECT_EQ(runway.ClosestRunwayStartLink(out.back()->Position(), 0, trip.haul), runway.Points().DefaultStart.Link);
    }
    // The passenger ramp lies on the taxilane: in past its holding position, out by the end of the taxilane.
    EXPECT_TRUE(Has(Route(runway.Points().DefaultEnd.Position, RampEntry(Kind::Ramp), TaxiwayLinkType::In, HaulType::ShortHaul),
                    [](const TaxiwayLink* link) { return dynamic_cast<const TaxiwayHoldingPositionForTaxilane*>(link) != nullptr; }));
    // The way out has to contain a link of the taxilane's end type. The cast in the lambda finds
    // it by class, so the test does not depend on link ids in the pack.
    EXPECT_TRUE(Has(Route(One(Kind::Ramp).DefaultPosition(), runway.Points().DefaultStart.Position, TaxiwayLinkType::Out, HaulType::ShortHaul),
                    [](const TaxiwayLink* link) { return dynamic_cast<const TaxiwayEndOfTaxilaneOutLink*>(link) != nullptr; }));
}

// The same target and query time are used throughout, so only the purchase, the landing start and
// the haul type can change the answer.
TEST_F(StartingAirsideTest, TheRunwayChoosesARapidExitOnlyOnceItWasBoughtBeforeTheLanding) {
    const EngineRunway& runway = *airside_->Runway();
    const Vector3 gaRamp = RampEntry(Kind::GeneralAviationRamp);
    // Nothing is bought yet, so the default end is the only choice.
    EXPECT_EQ(runway.ClosestRunwayEndLink(gaRamp, 1000, HaulType::GeneralAviation, 900), runway.Points().DefaultEnd.Link);
    airside_->UnlockExpansion(TaxiwayExpansionType::RapidExit2, 500);
    // Bought at 500 and landing started at 900, so the second rapid exit is open to this landing.
    EXPECT_EQ(runway.ClosestRunwayEndLink(gaRamp, 1000, HaulType::GeneralAviation, 900), runway.Points().EndForRapidExit2.Link);
    // A landing that started at exactly 500 keeps the default: the purchase has to come strictly
    // before it.
    EXPECT_EQ(runway.ClosestRunwayEndLink(gaRamp, 1000, HaulType::GeneralAviation, 500), runway.Points().DefaultEnd.Link);
    // Medium-haul aircraft keep the default exit.
    EXPECT_EQ(runway.ClosestRunwayEndLink(gaRamp, 1000, HaulType::MediumHaul, 900), runway.Points().DefaultEnd.Link);
}

TEST_F(StartingAirsideTest, TheRampsAreBuiltWithTheirPointsLinksSettingsAndBoardingDesks) {
    // The size is checked fatally before front() is used.
    ASSERT_EQ(airside_->Ramps().size(), 1u);
    EngineRamp& ramp = *airside_->Ramps().front();
    EXPECT_EQ(SimulationEngine::EngineRamps(), std::vector<EngineRamp*>{&ramp});
    const DefaultBuildable& placed = One(Kind::Ramp);
    const RampPoints& points = *placed.Template().Ramp();
    EXPECT_EQ(ramp.Position(), placed.DefaultPosition());
    // The aircraft's path has to begin, at parameter 0, where the taxiway hands it over: the
    // ramp's entry point in the world.
    EXPECT_LT(Vector3::Distance(ramp.AircraftPathCurve().GetPoint(0.0f), RampEntry(Kind::Ramp)), 1e-3f);
    EXPECT_LT(Vector3::Distance(ramp.StairTruckHookPoint(), placed.LocalToWorld(points._stairTruckHookPoint)), 1e-3f);
    EXPECT_LT(Vector3::Distance(ramp.InsideWarpPoint().Position(), placed.LocalToWorld(points._insideWarpPoint.Position)), 1e-3f);
    // The link is tested for null before its id is read, here and for the centre link.
    ASSERT_NE(ramp.EntryTaxiwayLink(), nullptr);
    EXPECT_EQ(ramp.EntryTaxiwayLink()->TaxiwayLinkId(), RampEntryLink(Kind::Ramp));
    ASSERT_NE(ramp.CenterTaxiwayLink(), nullptr);
    EXPECT_EQ(ramp.CenterTaxiwayLink()->TaxiwayLinkId(), points.CenterTaxiwayLinkId);
    EXPECT_EQ(ramp.HaulType(), HaulType::ShortHaul);
    EXPECT_NE(ramp.Asphalt(), nullptr);
    EXPECT_TRUE(ramp.CanWearOut());
    EXPECT_EQ(ramp.GetDailyCostId(), FinancialOperationId::ShortHaulRampCosts);
    // The zone's desk of the set, registered and linked to the ramp.
    ASSERT_EQ(ramp.BoardingDesks.size(), 1u);
    // The registered desks and the ramp's own list must hold the same pointers, which shows that
    // the ramp was linked to the registered desk and not to a second one.
    EXPECT_EQ(SimulationEngine::EngineBoardingDesks(), ramp.BoardingDesks);
    EXPECT_EQ(ramp.BoardingDesks[0]->Position(), One(Kind::BoardingDesk).DefaultPosition());
    EXPECT_FALSE(ramp.BoardingDesks[0]->ActionPoints().empty());
    // With the desk's own settings: its speed level, daily cost and queue.
    const QueuedEquipmentPoints& desk = *One(Kind::BoardingDesk).Template().QueuedEquipment();
    EXPECT_EQ(ramp.BoardingDesks[0]->Info(), desk.Info);
    EXPECT_EQ(ramp.BoardingDesks[0]->GetQueueInfo(), desk.Queue);
    ASSERT_NE(ramp.BoardingDesks[0]->EngineEquipmentPAXSpeed(), nullptr);
    // The desk starts at the first speed level of its own info. The expected speed and cost are
    // read from the pack, so a change of balance there does not break the test.
    EXPECT_FLOAT_EQ(ramp.BoardingDesks[0]->PAXSpeed(0), desk.Info->GetSpeedInfo()->UpgradeLevels().at(0).Speed());
    EXPECT_EQ(ramp.BoardingDesks[0]->DailyCost(), desk.Info->BaseDailyCost());
    // Guards the comparison above, which would also pass if both costs were zero.
    EXPECT_GT(ramp.BoardingDesks[0]->DailyCost(), 0);

    ASSERT_EQ(airside_->GeneralAviationRamps().size(), 1u);
    EngineGeneralAviationRamp& generalAviation = *airside_->GeneralAviationRamps().front();
    EXPECT_EQ(SimulationEngine::EngineGeneralAviationRamps(), std::vector<EngineGeneralAviationRamp*>{&generalAviation});
    ASSERT_NE(generalAviation.EntryTaxiwayLink(), nullptr);
    EXPECT_EQ(generalAviation.EntryTaxiwayLink()->TaxiwayLinkId(), RampEntryLink(Kind::GeneralAviationRamp));
    // The general-aviation ramp needs both links as well: its entry ends the way in, and its
    // centre begins the way out.
    EXPECT_NE(generalAviation.CenterTaxiwayLink(), nullptr);
    EXPECT_FALSE(generalAviation.HasFlights);
}

TEST_F(StartingAirsideTest, TheServiceBuildingsAndTheFuelDepotAreBuiltAndLinked) {
    // The sizes come first and are fatal, because the references below are taken with front().
    ASSERT_EQ(airside_->FuelDepots().size(), 1u);
    ASSERT_EQ(airside_->FuelStations().size(), 1u);
    ASSERT_EQ(airside_->CateringBuildings().size(), 1u);
    ASSERT_EQ(airside_->InspectionBuildings().size(), 1u);
    EngineFuelDepot& depot = *airside_->FuelDepots().front();
    EngineFuelStation& station = *airside_->FuelStations().front();
    EngineCateringBuilding& catering = *airside_->CateringBuildings().front();
    // Each type has its own static list, and each must hold exactly the object the airside owns.
    EXPECT_EQ(SimulationEngine::EngineFuelDepots(), std::vector<EngineFuelDepot*>{&depot});
    EXPECT_EQ(SimulationEngine::EngineFuelStations(), std::vector<EngineFuelStation*>{&station});
    EXPECT_EQ(SimulationEngine::EngineCateringBuildings(), std::vector<EngineCateringBuilding*>{&catering});
    EXPECT_EQ(SimulationEngine::EngineInspectionBuildings(), std::vector<EngineInspectionBuilding*>{airside_->InspectionBuildings().front().get()});
    // The default depot is within reach of the default station.
    EXPECT_EQ(station.FuelDepots(), std::vector<EngineFuelDepot*>{&depot});
    EXPECT_NE(depot.EngineFuelDepotCapacity(), nullptr);
    // Action points and waiting places from the template, in the world.
    const ServiceBuildingPoints& points = *One(Kind::CateringBuilding).Template().ServiceBuilding();
    // Fatal, so that a wrong number of points stops the test before the first one is indexed.
    ASSERT_EQ(catering.ActionPoints().size(), points._actionPoints.size());
    EXPECT_EQ(catering.ActionPoints()[0]->WaitingPoints().size(), points._actionPoints[0]._waitingPoints.size());
    // The template's point is local, so it is moved into the world before the comparison, with the
    // usual rounding tolerance.
    EXPECT_LT(Vector3::Distance(catering.ActionPoints()[0]->Position(), One(Kind::CateringBuilding).LocalToWorld(points._actionPoints[0].Point.Position)),
              1e-3f);
    // A new catering building begins with the starting meals of its own service info. The cast is
    // needed because the current amount is a float.
    EXPECT_FLOAT_EQ(catering.CurrentMeals().Value(), static_cast<float>(catering.GetServiceInfo()->StartingMeals()));
    EXPECT_FALSE(catering.IsDirty());
    EXPECT_NE(catering.EngineCateringCapacity(), nullptr);
    EXPECT_NE(station.Flow(), nullptr);

    ASSERT_EQ(airside_->VehicleDepots().size(), 1u);
    EngineVehicleDepot& vehicleDepot = *airside_->VehicleDepots().front();
    EXPECT_EQ(SimulationEngine::EngineVehicleDepots(), std::vector<EngineVehicleDepot*>{&vehicleDepot});
    // Only the initial slots are open at the start.
    EXPECT_EQ(vehicleDepot.ParkingSlotsUnlocked.Value(), vehicleDepot.InitialParkingSlotsAmount());
    EXPECT_GT(vehicleDepot.MaximumParkingSlots(), 0);

    const std::string line = airside_->Describe();
    // Searched as a part of the line, so other text may stand around it. The wording and the order
    // of the counts are fixed, though, so adding a building to the default set means changing this
    // text.
    EXPECT_NE(line.find("1 passenger ramp with 1 boarding desk, 1 general-aviation ramp, 1 vehicle depot, 1 fuel depot, 1 fuel station, "
                        "1 catering building, 1 inspection building"),
              std::string::npos)
        << line;
    // After the reset the list over all buildables must be empty, which covers every type at once.
    // The references taken above are invalid from here on, so nothing may use them after this
    // line.
    airside_.reset();
    EXPECT_TRUE(SimulationEngine::EngineBuildables().empty());
}

}  // namespace
}  // namespace airport
