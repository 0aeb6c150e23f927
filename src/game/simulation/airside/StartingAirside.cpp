/*
 * Turns the default buildables into live simulation objects and keeps them registered for as long
 * as the owning object lives. Build takes the taxiway first, because its links are what the
 * runway's and ramps' authored link ids resolve to through FindLink, then the runway, the ramps
 * with their desks, and the depots and service buildings. The static SetUp functions fill in one
 * twin each and leave registration to the caller. Links, expansions and entry points are handed to
 * the twins as raw pointers, while the member lists own them. UnlockExpansion later installs the
 * links that were held back at the start.
 */
#include "game/simulation/airside/StartingAirside.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/GeneralAviationRampInfo.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"

namespace airport {
namespace {

// Chooses the concrete link class from the authored kind. A new kind needs its own case, since the
// code after the switch dereferences link and there is no default to fall back on.
std::unique_ptr<TaxiwayLink> MakeLink(const AuthoredTaxiwayLink& authored, engine::Vector3 position) {
    std::unique_ptr<TaxiwayLink> link;
    switch (authored.Kind) {
        case TaxiwayLinkKind::TaxiwayHoldingPositionForRunway:
            link = std::make_unique<TaxiwayHoldingPositionForRunway>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                     authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayHoldingPositionForTaxilane:
            link = std::make_unique<TaxiwayHoldingPositionForTaxilane>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                       authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayEndOfTaxilaneOutLink:
            link = std::make_unique<TaxiwayEndOfTaxilaneOutLink>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                 authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayLink:
            link = std::make_unique<TaxiwayLink>(authored._taxiwayLinkId, position, authored._taxiwayLinkType, authored._expansionTypes);
            break;
    }
    // These settings are not constructor arguments, so they are applied once here for whichever
    // class was made.
    link->SetWarningType(authored._taxiwayLinkWarningType);
    link->SetIsOnTaxilane(authored._isOnTaxilane);
    link->AllowedAircraftHauls = authored.AllowedAircraftHauls;
    return link;
}

std::string Uid(const DefaultBuildables& defaults, const DefaultBuildable& item) { return defaults.Uid(item); }

// Rebuilds a curve in world space by transforming its control points one by one, keeping their
// order. Three points give the three-point curve and four give the four-point one.
engine::BezierCurve WorldCurve(const DefaultBuildable& placed, const engine::BezierCurve& local) {
    const auto points = local.ControlPoints();
    std::vector<engine::Vector3> world;
    for (const engine::Vector3& point : points) world.push_back(placed.LocalToWorld(point));
    if (world.size() == 3) return engine::BezierCurve(world[0], world[1], world[2]);
    // The at calls throw std::out_of_range when there are fewer than three control points, instead
    // of reading past the end. Points after the fourth are not used.
    return engine::BezierCurve(world.at(0), world.at(1), world.at(2), world.at(3));
}

// Carries over the rotation as well as the position, for points where the facing matters. Where
// only a place is needed, the code uses LocalToWorld on the position alone.
EnginePoint WorldPoint(const DefaultBuildable& placed, const AuthoredTransform& local) {
    const WorldTransform world = placed.LocalToWorld(local);
    EnginePoint point(world.Position);
    point.SetRotation(world.Rotation);
    return point;
}

// Takes the twins out of the simulation without deleting them. The vector keeps ownership, so the
// objects must still be alive when this runs.
template <class T>
void Unregister(const std::vector<std::unique_ptr<T>>& twins) {
    for (const auto& twin : twins) SimulationEngine::RemoveEquipment(twin.get());
}

}  // namespace

StartingAirside::StartingAirside() = default;

// Works in passes: create all links, wire them to each other by id, create the expansions, then
// hand info and expansions to the twin. The links themselves are not given to the twin here;
// InstallBaseLinks does that after registration. The uid is set before the template check, so a
// placement without taxiway points still gets its uid and nothing else.
void StartingAirside::SetUpTaxiway(EngineTaxiway& twin, const DefaultBuildable& placed, const std::string& uid,
                                   std::vector<std::unique_ptr<TaxiwayLink>>& ownedLinks,
                                   std::vector<std::unique_ptr<TaxiwayEngineExpansion>>& ownedExpansions) {
    const TaxiwayPoints* points = placed.Template().Taxiway();
    twin.SetUID(uid);
    if (!points) return;
    // Ids are resolved within this taxiway only. For a duplicate id emplace keeps the first link,
    // so later references lead to that one.
    std::unordered_map<std::string, TaxiwayLink*> byId;
    // The owned list may already hold links, so authored index i maps to first + i. With 5 links
    // there beforehand, authored link 2 is ownedLinks[7].
    const size_t first = ownedLinks.size();
    for (const AuthoredTaxiwayLink& authored : points->Links) {
        // The raw pointers stored in byId stay valid while ownedLinks grows, because a
        // reallocation moves the unique_ptrs and not the links they own.
        ownedLinks.push_back(MakeLink(authored, placed.LocalToWorld(authored.Position)));
        byId.emplace(authored._taxiwayLinkId, ownedLinks.back().get());
    }
    // Wired once every link exists: next links may come later in the list.
    for (size_t i = 0; i < points->Links.size(); ++i) {
        std::vector<TaxiwayLink*> in, out;
        // An id that names no link of this taxiway makes at throw std::out_of_range, so both id
        // lists may only name links from the same template.
        for (const std::string& id : points->Links[i]._nextLinksIn) in.push_back(byId.at(id));
        for (const std::string& id : points->Links[i]._nextLinksOut) out.push_back(byId.at(id));
        // With no authored neighbours the setter is not called, and the link keeps the state it
        // was constructed with.
        if (!in.empty()) ownedLinks[first + i]->SetNextLinksIn(std::move(in));
        if (!out.empty()) ownedLinks[first + i]->SetNextLinksOut(std::move(out));
    }
    std::vector<TaxiwayEngineExpansion*> expansions;
    for (const AuthoredTaxiwayExpansion& authored : points->Expansions) {
        // The twin receives plain pointers, so the expansions must stay in ownedExpansions for as
        // long as the twin is in use.
        ownedExpansions.push_back(std::make_unique<TaxiwayEngineExpansion>(authored.taxiwayExpansionType));
        expansions.push_back(ownedExpansions.back().get());
    }
    twin.SetInfo(points->Info);
    // The callback does nothing: no reaction to an upgrade is hooked up at this point. The other
    // set-ups here pass the same empty callback, after the info has been set.
    twin.InitializeUpgrades([](int32_t) {});
    twin.InitExpansions(std::move(expansions));
}

// Selects links by the first entry of their expansion types only. A link listing Default first is
// installed now, while one listing another type first waits for UnlockExpansion, even if Default
// comes later in its list. Each link therefore needs at least one type, because front on an empty
// list is undefined.
void StartingAirside::InstallBaseLinks(EngineTaxiway& twin, const std::vector<std::unique_ptr<TaxiwayLink>>& links) {
    std::vector<TaxiwayLink*> baseLinks;
    for (const auto& link : links)
        if (link->ExpansionTypes().front() == TaxiwayExpansionType::Default) baseLinks.push_back(link.get());
    twin.UpdateTaxiwayLinks(baseLinks, TaxiwayExpansionType::Default);
}

// May be called again on the same runway. The points and their links are replaced on each call,
// whereas info and upgrades are only initialized when the info differs from what the twin already
// has.
void StartingAirside::SetUpRunway(EngineRunway& twin, const DefaultBuildable& placed, const std::string& uid, const LinkLookup& links) {
    twin.SetUID(uid);
    const AuthoredRunwayPoints* authored = placed.Template().Runway();
    if (!authored) return;
    // Pairs the world position with its link. An empty lookup function, or one that doesn't find
    // the id, gives a point with a null link, and a later set-up can fill it in.
    auto point = [&](const AuthoredLinkPoint& p) {
        return RunwayPoint{placed.LocalToWorld(p.Position), links ? links(p.TaxiwayLinkId) : nullptr};
    };
    // Set up again once the taxiway is there: the settings and upgrades stay.
    if (twin.Info() != authored->Info) {
        // Initializing the upgrades again on a repeated set-up would start them afresh, so both
        // calls sit behind the check on the info.
        twin.SetInfo(authored->Info);
        twin.InitializeUpgrades([](int32_t) {});
    }
    twin.SetPoints(RunwayPoints{point(authored->_defaultStart), point(authored->_startForMediumHaul),
                                point(authored->_startForHoldingGeneralAviation), point(authored->_defaultEnd),
                                point(authored->_endForRapidExit), point(authored->_endForRapidExit2)});
    // Runs on every set-up and after SetPoints, so that the current entry and exit follow the
    // points just given.
    twin.UpdateCurrentEntryAndExitPoints();
}

namespace {

// Geometry, entry point with its link and own link, upgrades: what both ramp kinds share.
template <class Ramp>
void SetUpCommonRamp(Ramp& ramp, const DefaultBuildable& placed, const RampPoints& points, const StartingAirside::LinkLookup& links,
                     std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {
    // Tests the function object before calling it, since invoking an empty std::function throws
    // std::bad_function_call.
    auto link = [&](const std::string& id) { return links ? links(id) : nullptr; };
    ramp.SetGeometry(WorldCurve(placed, points._aircraftPathCurve), WorldCurve(placed, points._pushbackCurve),
                     placed.LocalToWorld(points._fuelHookPoint));
    // The ramp is given the address of its entry point, so the point lives on the heap in
    // ownedPoints. Its address stays the same when that vector grows for the next ramp.
    ownedPoints.push_back(std::make_unique<EnginePoint>(placed.LocalToWorld(points.EntryPoint.Position)));
    ramp.SetEntryPoint(ownedPoints.back().get(), link(points.EntryPoint.TaxiwayLinkId));
    ramp.InitTaxiwayLink(link(points.CenterTaxiwayLinkId));
    // Reads the centre link back from the ramp, so InitTaxiwayLink has to come first. A ramp
    // without a centre link counts as not snapped.
    ramp.SetSnappedToTaxilane(ramp.CenterTaxiwayLink() && ramp.CenterTaxiwayLink()->IsOnTaxilane());
    ramp.InitializeUpgrades([](int32_t) {});
}

// The twin's place, as the placed buildable gives it.
template <class Twin>
void PlaceAt(Twin& twin, const DefaultBuildable& placed, const std::string& uid) {
    twin.SetUID(uid);
    twin.SetPosition(placed.DefaultPosition());
    twin.SetRotation(placed.WorldRotation());
}

// Shared by the three service buildings, which differ only in the twin type. The uid and place are
// set even if the template has no service points; info, upgrades and action points then stay
// untouched.
template <class Building>
void SetUpService(Building& building, const DefaultBuildable& placed, const std::string& uid) {
    PlaceAt(building, placed, uid);
    const ServiceBuildingPoints* points = placed.Template().ServiceBuilding();
    if (!points) return;
    building.SetInfo(points->Info);
    building.InitializeUpgrades([](int32_t) {});
    for (const ServiceActionPoint& point : points->_actionPoints) {
        std::vector<engine::Vector3> waiting;
        for (const engine::Vector3& local : point._waitingPoints) waiting.push_back(placed.LocalToWorld(local));
        // The rotation is set on the object AddActionPoint returns, so the action point gets a
        // facing while its waiting places are bare positions.
        building.AddActionPoint(placed.LocalToWorld(point.Point.Position), waiting).SetRotation(placed.LocalToWorld(point.Point).Rotation);
    }
}

}  // namespace

// Places the ramp, gives it its info, runs the part shared with general aviation, then adds what
// only a passenger ramp gets here: the service hook points and the two warp points.
void StartingAirside::SetUpRamp(EngineRamp& twin, const DefaultBuildable& placed, const std::string& uid, const LinkLookup& links,
                                std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {
    PlaceAt(twin, placed, uid);
    const RampPoints* points = placed.Template().Ramp();
    if (!points) return;
    // Both ramp kinds read the same RampPoints, whose info has a common base type. The cast yields
    // null if the info belongs to another kind. It comes before SetUpCommonRamp, which initializes
    // the upgrades.
    twin.SetInfo(dynamic_cast<const RampInfo*>(points->Info));
    SetUpCommonRamp(twin, placed, *points, links, ownedPoints);
    twin.SetServicePoints(placed.LocalToWorld(points->_cateringHookPoint), placed.LocalToWorld(points->_inspectionHookPoint),
                          placed.LocalToWorld(points->_pushbackHookPoint), placed.LocalToWorld(points->_stairTruckHookPoint));
    twin.SetWarpPoints(WorldPoint(placed, points->_outsideWarpPoint), WorldPoint(placed, points->_insideWarpPoint));
}

// Uses the same template points as a passenger ramp, but sets no service hook points and no warp
// points.
void StartingAirside::SetUpGeneralAviationRamp(EngineGeneralAviationRamp& twin, const DefaultBuildable& placed, const std::string& uid,
                                               const LinkLookup& links, std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {
    PlaceAt(twin, placed, uid);
    const RampPoints* points = placed.Template().Ramp();
    if (!points) return;
    twin.SetInfo(dynamic_cast<const GeneralAviationRampInfo*>(points->Info));
    SetUpCommonRamp(twin, placed, *points, links, ownedPoints);
}

void StartingAirside::SetUpBoardingDesk(EngineBoardingDesk& twin, const DefaultBuildable& placed, const std::string& uid,
                                        std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {
    // Set up as every other desk: its settings, points, queue and upgrades.
    StartingTerminal::SetUpQueued(twin, placed, uid, ownedPoints);
}

// The unlocked slot count is written last, after info and upgrades are in place. Calling this
// again on the same depot puts the count back to the initial amount.
void StartingAirside::SetUpVehicleDepot(EngineVehicleDepot& twin, const DefaultBuildable& placed, const std::string& uid) {
    PlaceAt(twin, placed, uid);
    const VehicleDepotPoints* points = placed.Template().VehicleDepot();
    if (!points) return;
    twin.SetInfo(points->Info);
    twin.InitializeUpgrades([](int32_t) {});
    // A new depot has its initial slots; buying more goes through SetParkingSlotsUnlocked.
    twin.ParkingSlotsUnlocked.SetValue(twin.InitialParkingSlotsAmount());
}

void StartingAirside::SetUpFuelDepot(EngineFuelDepot& twin, const DefaultBuildable& placed, const std::string& uid) {
    PlaceAt(twin, placed, uid);
    const FuelDepotPoints* points = placed.Template().FuelDepot();
    if (!points) return;
    twin.SetInfo(points->Info);
    twin.InitializeUpgrades([](int32_t) {});
}

void StartingAirside::SetUpServiceBuilding(EngineFuelStation& twin, const DefaultBuildable& placed, const std::string& uid) {
    SetUpService(twin, placed, uid);
}

// A catering building also begins with a stock of meals taken from its info. Without info the
// stock is left as the twin was constructed.
void StartingAirside::SetUpServiceBuilding(EngineCateringBuilding& twin, const DefaultBuildable& placed, const std::string& uid) {
    SetUpService(twin, placed, uid);
    if (const ServiceInfo* info = twin.GetServiceInfo()) twin.SetCurrentMeals(static_cast<float>(info->StartingMeals()));
}

void StartingAirside::SetUpServiceBuilding(EngineInspectionBuilding& twin, const DefaultBuildable& placed, const std::string& uid) {
    SetUpService(twin, placed, uid);
}

// Tests every depot against every station, so one station can be offered to several depots. The
// limit is inclusive: with a radius of 30, a station at distance 30 is offered and one at 30.5 is
// not. A depot without an area of effect is offered no stations. Stations are passed by uid, so
// their uids must be set before this is called.
void StartingAirside::LinkFuelSupply(const std::vector<EngineFuelDepot*>& depots, const std::vector<EngineFuelStation*>& stations) {
    // Read once, so that all radii in this pass are taken at the same moment.
    const int64_t now = GameEngine::GetTime();
    for (EngineFuelDepot* depot : depots) {
        const EngineEquipmentAoE* aoe = depot->EngineEquipmentAoE();
        for (EngineFuelStation* station : stations)
            if (aoe && queued_equipment::FlatDistance(depot->Position(), station->Position()) <= static_cast<float>(aoe->GetAoERadius(now)))
                depot->AddFuelStationIfPossible(station->UID());
    }
    // A separate loop after all pairs are done, so that no station starts from a half-filled set
    // of depots.
    for (EngineFuelStation* station : stations) station->InitFuelDepots();
}

// The order matters: links_ must be filled before the runway and the ramps are set up, or their
// link ids would resolve to null. Registration follows each twin's set-up, when its uid is already
// known.
std::unique_ptr<StartingAirside> StartingAirside::Build(const DefaultBuildables& defaults) {
    // The constructor is private, so std::make_unique can't reach it and new is called directly.
    std::unique_ptr<StartingAirside> airside(new StartingAirside());
    // Captures the raw pointer because airside keeps ownership. The lookup reads links_ at the
    // time of each call, so it can be made before any link exists.
    const LinkLookup links = [raw = airside.get()](std::string_view id) { return raw->FindLink(id); };

    const std::vector<const DefaultBuildable*> taxiways = defaults.OfKind(BuildableTemplateKind::Taxiway);
    // Only the first taxiway of the set is built, and likewise the first runway below. Without
    // one, taxiway_ stays null and link lookups return null.
    if (!taxiways.empty()) {
        auto taxiway = std::make_unique<EngineTaxiway>();
        SetUpTaxiway(*taxiway, *taxiways.front(), Uid(defaults, *taxiways.front()), airside->links_, airside->expansions_);
        SimulationEngine::AddNewEngineBuildable(taxiway.get());
        // Comes after AddNewEngineBuildable, as InstallBaseLinks expects a registered taxiway.
        InstallBaseLinks(*taxiway, airside->links_);
        airside->taxiway_ = std::move(taxiway);
    }

    const std::vector<const DefaultBuildable*> runways = defaults.OfKind(BuildableTemplateKind::Runway);
    if (!runways.empty()) {
        auto runway = std::make_unique<EngineRunway>();
        SetUpRunway(*runway, *runways.front(), Uid(defaults, *runways.front()), links);
        SimulationEngine::AddNewEngineBuildable(runway.get());
        airside->runway_ = std::move(runway);
    }
    airside->BuildRamps(defaults);
    airside->BuildServiceBuildings(defaults);
    return airside;
}

void StartingAirside::BuildRamps(const DefaultBuildables& defaults) {
    const LinkLookup links = [this](std::string_view id) { return FindLink(id); };
    // Shared by all passenger ramps, so a desk taken by one is gone for the next. If two ramps
    // each have a zone for the same desk configuration and the set holds two such desks, the first
    // ramp gets the first desk and the second ramp the other. Desks no zone asks for are not
    // built.
    std::vector<const DefaultBuildable*> unusedDesks = defaults.OfKind(BuildableTemplateKind::BoardingDesk);
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::Ramp)) {
        // Dereferenced without a check: a placement of kind Ramp must have ramp points in its
        // template.
        const RampPoints& points = *placed->Template().Ramp();
        auto ramp = std::make_unique<EngineRamp>();
        SetUpRamp(*ramp, *placed, Uid(defaults, *placed), links, entryPoints_);
        // Each zone takes the first desk of its kind in the set not yet taken (the set has one for each).
        for (const BoardingDeskBuildableZone& zone : points._boardingDeskBuildableZones) {
            auto found = std::find_if(unusedDesks.begin(), unusedDesks.end(),
                                      [&](const DefaultBuildable* desk) { return desk->Configuration() == zone.BoardingDesk; });
            // With no matching desk left the zone stays empty, and the remaining zones are still
            // tried.
            if (found == unusedDesks.end()) continue;
            // The reference is to the buildable itself, not to the list entry, so it remains valid
            // after the erase below.
            const DefaultBuildable& deskPlaced = **found;
            unusedDesks.erase(found);
            auto desk = std::make_unique<EngineBoardingDesk>();
            SetUpBoardingDesk(*desk, deskPlaced, Uid(defaults, deskPlaced), entryPoints_);
            // The desk is set up and registered before the ramp lists it, and the ramp is
            // registered only after its zones are done.
            SimulationEngine::AddNewEngineBuildable(desk.get());
            ramp->AddBoardingDesk(desk.get());
            boardingDesks_.push_back(std::move(desk));
        }
        SimulationEngine::AddNewEngineBuildable(ramp.get());
        ramps_.push_back(std::move(ramp));
    }
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::GeneralAviationRamp)) {
        auto ramp = std::make_unique<EngineGeneralAviationRamp>();
        SetUpGeneralAviationRamp(*ramp, *placed, Uid(defaults, *placed), links, entryPoints_);
        SimulationEngine::AddNewEngineBuildable(ramp.get());
        generalAviationRamps_.push_back(std::move(ramp));
    }
}

// Builds depots and service buildings, each set up, registered and then moved into its list. The
// fuel links come last because they need both the depots and the stations.
void StartingAirside::BuildServiceBuildings(const DefaultBuildables& defaults) {
    // Derives the twin type from the list it is given: a vector of
    // std::unique_ptr<EngineFuelStation> yields EngineFuelStation. That type then selects the
    // matching SetUpServiceBuilding overload, so a further building kind needs its own overload.
    auto serviceBuilding = [&](auto& list, BuildableTemplateKind kind) {
        for (const DefaultBuildable* placed : defaults.OfKind(kind)) {
            using Twin = typename std::decay_t<decltype(list)>::value_type::element_type;
            auto building = std::make_unique<Twin>();
            SetUpServiceBuilding(*building, *placed, Uid(defaults, *placed));
            SimulationEngine::AddNewEngineBuildable(building.get());
            list.push_back(std::move(building));
        }
    };
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::VehicleDepot)) {
        auto depot = std::make_unique<EngineVehicleDepot>();
        SetUpVehicleDepot(*depot, *placed, Uid(defaults, *placed));
        SimulationEngine::AddNewEngineBuildable(depot.get());
        vehicleDepots_.push_back(std::move(depot));
    }
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::FuelDepot)) {
        auto depot = std::make_unique<EngineFuelDepot>();
        SetUpFuelDepot(*depot, *placed, Uid(defaults, *placed));
        SimulationEngine::AddNewEngineBuildable(depot.get());
        fuelDepots_.push_back(std::move(depot));
    }
    serviceBuilding(fuelStations_, BuildableTemplateKind::FuelStation);
    serviceBuilding(cateringBuildings_, BuildableTemplateKind::CateringBuilding);
    serviceBuilding(inspectionBuildings_, BuildableTemplateKind::InspectionBuilding);
    // LinkFuelSupply works on plain pointers, so these are temporary views and ownership stays
    // with the member lists.
    std::vector<EngineFuelDepot*> depots;
    std::vector<EngineFuelStation*> stations;
    for (const auto& depot : fuelDepots_) depots.push_back(depot.get());
    for (const auto& station : fuelStations_) stations.push_back(station.get());
    LinkFuelSupply(depots, stations);
}

// Unregisters kind by kind in the reverse of the build order. This body runs before any member is
// destroyed, so each twin is still alive when it is removed. The members then go in reverse order
// of declaration, which destroys the twins before the entry points, expansions and links they hold
// by address. Keep links_ and expansions_ declared ahead of taxiway_, and entryPoints_ ahead of
// the desks and ramps.
StartingAirside::~StartingAirside() {
    Unregister(inspectionBuildings_);
    Unregister(cateringBuildings_);
    Unregister(fuelStations_);
    Unregister(fuelDepots_);
    Unregister(vehicleDepots_);
    Unregister(generalAviationRamps_);
    Unregister(ramps_);
    Unregister(boardingDesks_);
    if (runway_) SimulationEngine::RemoveEquipment(runway_.get());
    if (taxiway_) SimulationEngine::RemoveEquipment(taxiway_.get());
}

// Scans all owned links, including those still waiting for an expansion, so a runway or ramp can
// refer to a link before it is installed. Returns the first match, or null.
TaxiwayLink* StartingAirside::FindLink(std::string_view id) const {
    for (const auto& link : links_)
        if (link->TaxiwayLinkId() == id) return link.get();
    return nullptr;
}

bool StartingAirside::UnlockExpansion(TaxiwayExpansionType type, int64_t unlockTime) {
    if (!taxiway_) return false;
    for (const auto& expansion : expansions_) {
        // Passes over expansions that are already unlocked, so asking again for a type with no
        // locked expansion left ends in false.
        if (expansion->taxiwayExpansionType != type || expansion->IsUnlocked) continue;
        expansion->Unlock(unlockTime);
        std::vector<TaxiwayLink*> added;
        // Applies the same first-type test as InstallBaseLinks. A link listing two expansions is
        // thus installed with the first one alone, and unlocking the second does not add it.
        for (const auto& link : links_)
            if (link->ExpansionTypes().front() == type) added.push_back(link.get());
        taxiway_->UpdateTaxiwayLinks(added, type);
        return true;
    }
    return false;
}

std::string StartingAirside::Describe() const {
    std::string text = runway_ ? "runway " + runway_->UID() : "no runway";
    if (taxiway_) {
        // The first number is what the taxiway currently has installed and the second is all links
        // owned here, so the difference is the links still held back.
        text += ", taxiway " + taxiway_->UID() + " with " + std::to_string(taxiway_->TaxiwayLinks().size()) + " of " +
                std::to_string(links_.size()) + " links installed and " + std::to_string(expansions_.size()) +
                " expansions to unlock";
    } else {
        text += ", no taxiway";
    }
    // Counted through the ramps' own lists, so the figure shows the desks actually attached to a
    // ramp.
    size_t desks = 0;
    for (const auto& ramp : ramps_) desks += ramp->BoardingDesks.size();
    // "1 fuel depot", "2 fuel depots".
    const auto count = [](size_t n, const std::string& name) { return std::to_string(n) + " " + name + (n == 1 ? "" : "s"); };
    // Gives text such as "2 passenger ramps with 3 boarding desks, 1 general-aviation ramp". Kinds
    // with nothing built are still listed, as in "0 fuel depots".
    text += ", " + count(ramps_.size(), "passenger ramp") + " with " + count(desks, "boarding desk") + ", " +
            count(generalAviationRamps_.size(), "general-aviation ramp") + ", " + count(vehicleDepots_.size(), "vehicle depot") + ", " +
            count(fuelDepots_.size(), "fuel depot") + ", " + count(fuelStations_.size(), "fuel station") + ", " +
            count(cateringBuildings_.size(), "catering building") + ", " + count(inspectionBuildings_.size(), "inspection building");
    return text;
}

}  // namespace airport
