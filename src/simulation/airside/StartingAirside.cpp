/*
 * Turns the authored set of default buildables into live simulation twins, owns them, and enters
 * the equipment and buildings among them in SimulationEngine's registry. Build runs in a fixed
 * order: taxiway links first, then the runway, the ramps with their desks, and the service
 * buildings, because runway points and ramps look up links by id. The registry, the taxiway, the
 * ramps and the desks get raw pointers into the lists held here, so this object must outlive their
 * use. The destructor takes the twins out of the registry before the lists free them.
 * UnlockExpansion later installs links that Build created but held back.
 */
#include "simulation/airside/StartingAirside.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/DefaultBuildables.h"
#include "simulation/SimulationEngine.h"
#include "simulation/airside/EngineRunway.h"
#include "simulation/airside/EngineTaxiway.h"
#include "simulation/airside/TaxiwayLink.h"
#include "foundation/config/EngineFuelDepotInfo.h"
#include "foundation/config/GeneralAviationRampInfo.h"
#include "foundation/config/RampInfo.h"
#include "foundation/config/ServiceInfo.h"
#include "simulation/GameEngine.h"
#include "simulation/aircraft/EngineGeneralAviationRamp.h"
#include "simulation/aircraft/EngineRamp.h"
#include "simulation/equipment/EngineBoardingDesk.h"
#include "simulation/equipment/EngineFuelDepot.h"
#include "simulation/equipment/EngineVehicleDepot.h"
#include "foundation/config/VehicleDepotInfo.h"
#include "simulation/equipment/QueuedEquipmentMath.h"
#include "simulation/vehicles/EngineCateringBuilding.h"
#include "simulation/vehicles/EngineFuelStation.h"
#include "simulation/vehicles/EngineInspectionBuilding.h"

namespace airport {
namespace {

// The authored kind picks the class to construct, while the settings after the switch apply to all
// kinds alike. The position comes in already converted to world space; the authored one is local
// to the placed taxiway.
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
    link->SetWarningType(authored._taxiwayLinkWarningType);
    link->SetIsOnTaxilane(authored._isOnTaxilane);
    link->AllowedAircraftHauls = authored.AllowedAircraftHauls;
    return link;
}

std::string Uid(const DefaultBuildables& defaults, const DefaultBuildable& item) { return defaults.Uid(item); }

// Control points are converted one by one and the curve is rebuilt with the same degree: three
// points give a quadratic curve, four a cubic one. With fewer than three points, at() throws
// std::out_of_range instead of building a curve from missing data.
engine::BezierCurve WorldCurve(const DefaultBuildable& placed, const engine::BezierCurve& local) {
    const auto points = local.ControlPoints();
    std::vector<engine::Vector3> world;
    for (const engine::Vector3& point : points) world.push_back(placed.LocalToWorld(point));
    if (world.size() == 3) return engine::BezierCurve(world[0], world[1], world[2]);
    return engine::BezierCurve(world.at(0), world.at(1), world.at(2), world.at(3));
}

// Unlike the points built from a position alone, this one keeps the authored rotation too, turned
// into world space along with the position.
EnginePoint WorldPoint(const DefaultBuildable& placed, const AuthoredTransform& local) {
    const WorldTransform world = placed.LocalToWorld(local);
    EnginePoint point(world.Position);
    point.SetRotation(world.Rotation);
    return point;
}

// The twin's identity and place, as the placed buildable gives them.
template <class Twin, class Info>
void Place(Twin& twin, const DefaultBuildables& defaults, const DefaultBuildable& placed, const Info* info) {
    twin.SetInfo(info);
    twin.SetUID(Uid(defaults, placed));
    twin.SetPosition(placed.DefaultPosition());
    twin.SetRotation(placed.WorldRotation());
}

// Only takes the twins out of the registry; the unique_ptrs still own them, so the objects remain
// valid until their list is destroyed.
template <class T>
void Unregister(const std::vector<std::unique_ptr<T>>& twins) {
    for (const auto& twin : twins) SimulationEngine::RemoveEquipment(twin.get());
}

}  // namespace

StartingAirside::StartingAirside() = default;

// Static factory: every step works on the one new object and the caller receives sole ownership. A
// set without a taxiway or runway is accepted, and the matching pointer then stays null.
std::unique_ptr<StartingAirside> StartingAirside::Build(const DefaultBuildables& defaults) {
    std::unique_ptr<StartingAirside> airside(new StartingAirside());
    // Lookup from authored id to link, needed only while building; later lookups go through
    // FindLink.
    std::unordered_map<std::string, TaxiwayLink*> byId;

    const std::vector<const DefaultBuildable*> taxiways = defaults.OfKind(BuildableTemplateKind::Taxiway);
    if (!taxiways.empty()) {
        // Only the first placed taxiway is built; further ones in the set are ignored. The same
        // holds for the runway below.
        const DefaultBuildable& placed = *taxiways.front();
        const TaxiwayPoints& points = *placed.Template().Taxiway();
        for (const AuthoredTaxiwayLink& authored : points.Links) {
            airside->links_.push_back(MakeLink(authored, placed.LocalToWorld(authored.Position)));
            // The stored pointer stays good while links_ grows, since growing moves the
            // unique_ptrs and not the links. If an id occurs twice, emplace keeps the first link
            // under it.
            byId.emplace(authored._taxiwayLinkId, airside->links_.back().get());
        }
        // Wired once every link exists: next links may come later in the list.
        for (size_t i = 0; i < points.Links.size(); ++i) {
            // Index i names the same link in points.Links and links_, because the loop above
            // appended exactly one link per authored entry in order. Skipping an entry there would
            // wire the wrong links here.
            std::vector<TaxiwayLink*> in, out;
            // An id that no link carries makes at() throw std::out_of_range and ends the build,
            // whereas an unknown id on a runway point merely gives a null link.
            for (const std::string& id : points.Links[i]._nextLinksIn) in.push_back(byId.at(id));
            for (const std::string& id : points.Links[i]._nextLinksOut) out.push_back(byId.at(id));
            if (!in.empty()) airside->links_[i]->SetNextLinksIn(std::move(in));
            if (!out.empty()) airside->links_[i]->SetNextLinksOut(std::move(out));
        }
        // The airside owns the expansions; the taxiway gets raw pointers to the same objects, so
        // an Unlock made through expansions_ is seen by the taxiway as well.
        std::vector<TaxiwayEngineExpansion*> expansions;
        for (const AuthoredTaxiwayExpansion& authored : points.Expansions) {
            airside->expansions_.push_back(std::make_unique<TaxiwayEngineExpansion>(authored.taxiwayExpansionType));
            expansions.push_back(airside->expansions_.back().get());
        }

        auto taxiway = std::make_unique<EngineTaxiway>();
        taxiway->SetInfo(points.Info);
        taxiway->SetUID(Uid(defaults, placed));
        taxiway->InitializeUpgrades([](int32_t) {});
        taxiway->InitExpansions(std::move(expansions));
        SimulationEngine::AddNewEngineBuildable(taxiway.get());
        // Only the first expansion type of a link decides when it is installed. A link listing
        // Default and then another type goes in now; one listing them the other way round waits
        // for that other type. The list must not be empty, as front() needs an element.
        std::vector<TaxiwayLink*> baseLinks;
        for (const auto& link : airside->links_)
            if (link->ExpansionTypes().front() == TaxiwayExpansionType::Default) baseLinks.push_back(link.get());
        // A new airport has bought no expansion: their links wait until one is unlocked.
        taxiway->UpdateTaxiwayLinks(baseLinks, TaxiwayExpansionType::Default);
        airside->taxiway_ = std::move(taxiway);
    }

    const std::vector<const DefaultBuildable*> runways = defaults.OfKind(BuildableTemplateKind::Runway);
    if (!runways.empty()) {
        const DefaultBuildable& placed = *runways.front();
        const AuthoredRunwayPoints& authored = *placed.Template().Runway();
        // Pairs a runway point in world space with its taxiway link. The link is null when the id
        // is unknown, which is also the case for every point when the set has no taxiway and byId
        // is empty.
        auto point = [&](const AuthoredLinkPoint& p) {
            const auto found = byId.find(p.TaxiwayLinkId);
            return RunwayPoint{placed.LocalToWorld(p.Position), found == byId.end() ? nullptr : found->second};
        };
        auto runway = std::make_unique<EngineRunway>();
        runway->SetInfo(authored.Info);
        runway->SetUID(Uid(defaults, placed));
        runway->InitializeUpgrades([](int32_t) {});
        runway->SetPoints(RunwayPoints{point(authored._defaultStart), point(authored._startForMediumHaul),
                                       point(authored._startForHoldingGeneralAviation), point(authored._defaultEnd),
                                       point(authored._endForRapidExit), point(authored._endForRapidExit2)});
        runway->UpdateCurrentEntryAndExitPoints();
        SimulationEngine::AddNewEngineBuildable(runway.get());
        airside->runway_ = std::move(runway);
    }
    airside->BuildRamps(defaults);
    airside->BuildServiceBuildings(defaults);
    return airside;
}

// Needs links_ to be complete, since each ramp resolves its entry and centre links by id while it
// is being set up.
void StartingAirside::BuildRamps(const DefaultBuildables& defaults) {
    auto link = [this](const std::string& id) { return FindLink(id); };
    // Geometry, entry point with its link and own link, upgrades: what both kinds share.
    auto common = [&](auto& ramp, const DefaultBuildable& placed, const RampPoints& points) {
        ramp.SetGeometry(WorldCurve(placed, points._aircraftPathCurve), WorldCurve(placed, points._pushbackCurve),
                         placed.LocalToWorld(points._fuelHookPoint));
        // The ramp gets only a pointer to its entry point, so the point is allocated on its own
        // and kept in entryPoints_. Storing points by value would leave that pointer dangling as
        // soon as the vector grew.
        entryPoints_.push_back(std::make_unique<EnginePoint>(placed.LocalToWorld(points.EntryPoint.Position)));
        ramp.SetEntryPoint(entryPoints_.back().get(), link(points.EntryPoint.TaxiwayLinkId));
        ramp.InitTaxiwayLink(link(points.CenterTaxiwayLinkId));
        // Reads back the link set on the line above, so the two must stay in this order. A ramp
        // whose centre link was not found counts as not snapped.
        ramp.SetSnappedToTaxilane(ramp.CenterTaxiwayLink() && ramp.CenterTaxiwayLink()->IsOnTaxilane());
        ramp.InitializeUpgrades([](int32_t) {});
    };
    // A working copy shared by all ramps: a desk taken by one ramp is erased from it, so no desk
    // is built twice or given to two ramps.
    std::vector<const DefaultBuildable*> unusedDesks = defaults.OfKind(BuildableTemplateKind::BoardingDesk);
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::Ramp)) {
        const RampPoints& points = *placed->Template().Ramp();
        auto ramp = std::make_unique<EngineRamp>();
        // The template holds its info under a more general type; the cast yields null if it is not
        // a RampInfo. Place runs before common so that the twin has its info and UID when its
        // upgrades are initialised.
        Place(*ramp, defaults, *placed, dynamic_cast<const RampInfo*>(points.Info));
        common(*ramp, *placed, points);
        ramp->SetServicePoints(placed->LocalToWorld(points._cateringHookPoint), placed->LocalToWorld(points._inspectionHookPoint),
                               placed->LocalToWorld(points._pushbackHookPoint), placed->LocalToWorld(points._stairTruckHookPoint));
        ramp->SetWarpPoints(WorldPoint(*placed, points._outsideWarpPoint), WorldPoint(*placed, points._insideWarpPoint));
        // Each zone takes the first desk of its kind in the set not yet taken (the set has one for each).
        for (const BoardingDeskBuildableZone& zone : points._boardingDeskBuildableZones) {
            // With two zones for the same desk kind and two such desks in the set, the first zone
            // takes the earlier desk and the second the later one. A third such zone would find
            // none and be left without a desk.
            auto found = std::find_if(unusedDesks.begin(), unusedDesks.end(),
                                      [&](const DefaultBuildable* desk) { return desk->Configuration() == zone.BoardingDesk; });
            if (found == unusedDesks.end()) continue;
            // Refers to the placed buildable itself and not to the vector slot, so it stays valid
            // after the erase on the next line, which invalidates the iterator.
            const DefaultBuildable& deskPlaced = **found;
            unusedDesks.erase(found);
            auto desk = std::make_unique<EngineBoardingDesk>();
            // The cast gives the null pointer a type: from a bare nullptr the template could not
            // deduce Info.
            Place(*desk, defaults, deskPlaced, static_cast<const EquipmentInfo*>(nullptr));
            if (const QueuedEquipmentPoints* queue = deskPlaced.Template().QueuedEquipment()) {
                std::vector<EnginePassengerActionPoint> actionPoints;
                for (const AuthoredTransform& point : queue->_actionPoints) {
                    const WorldTransform world = deskPlaced.LocalToWorld(point);
                    actionPoints.emplace_back(world.Position, world.Rotation);
                }
                // Exit and entry are both optional in the template. A missing exit is handed on as
                // an empty optional, while a missing entry means SetEntryPoint is not called.
                std::optional<EnginePoint> exit;
                if (queue->_exitPoint) exit = EnginePoint(deskPlaced.LocalToWorld(*queue->_exitPoint));
                desk->SetPoints(EnginePoint(deskPlaced.LocalToWorld(queue->_waitingPoint)), std::move(actionPoints), exit, false);
                if (queue->_entryPoint) {
                    entryPoints_.push_back(std::make_unique<EnginePoint>(deskPlaced.LocalToWorld(*queue->_entryPoint)));
                    desk->SetEntryPoint(entryPoints_.back().get());
                }
            }
            desk->InitializeUpgrades([](int32_t) {});
            SimulationEngine::AddNewEngineBuildable(desk.get());
            // The ramp and the registry hold the desk by address. Moving the unique_ptr into
            // boardingDesks_ afterwards transfers ownership without moving the desk, so both
            // pointers remain valid.
            ramp->AddBoardingDesk(desk.get());
            boardingDesks_.push_back(std::move(desk));
        }
        SimulationEngine::AddNewEngineBuildable(ramp.get());
        ramps_.push_back(std::move(ramp));
    }
    // These ramps share the geometry and link setup of passenger ramps but get no service points,
    // warp points or desks.
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::GeneralAviationRamp)) {
        const RampPoints& points = *placed->Template().Ramp();
        auto ramp = std::make_unique<EngineGeneralAviationRamp>();
        Place(*ramp, defaults, *placed, dynamic_cast<const GeneralAviationRampInfo*>(points.Info));
        common(*ramp, *placed, points);
        SimulationEngine::AddNewEngineBuildable(ramp.get());
        generalAviationRamps_.push_back(std::move(ramp));
    }
}

// Runs in two stages: first all depots and buildings are created and registered, then depots and
// stations are connected. The second stage compares every depot with every station, so both lists
// must be full by then.
void StartingAirside::BuildServiceBuildings(const DefaultBuildables& defaults) {
    auto actionPoints = [](auto& building, const DefaultBuildable& placed) {
        for (const ServiceActionPoint& point : placed.Template().ServiceBuilding()->_actionPoints) {
            // Waiting points are authored relative to the building, like the action point they
            // belong to, and are converted the same way.
            std::vector<engine::Vector3> waiting;
            for (const engine::Vector3& local : point._waitingPoints) waiting.push_back(placed.LocalToWorld(local));
            building.AddActionPoint(placed.LocalToWorld(point.Point.Position), waiting).SetRotation(placed.LocalToWorld(point.Point).Rotation);
        }
    };
    // The twin class is read from the element type of the list passed in, so one body serves all
    // three building kinds. The list and the kind must match, as the compiler cannot check that
    // pairing.
    auto serviceBuilding = [&](auto& list, BuildableTemplateKind kind) {
        for (const DefaultBuildable* placed : defaults.OfKind(kind)) {
            using Twin = typename std::decay_t<decltype(list)>::value_type::element_type;
            auto building = std::make_unique<Twin>();
            Place(*building, defaults, *placed, placed->Template().ServiceBuilding()->Info);
            building->InitializeUpgrades([](int32_t) {});
            actionPoints(*building, *placed);
            SimulationEngine::AddNewEngineBuildable(building.get());
            list.push_back(std::move(building));
        }
    };
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::VehicleDepot)) {
        auto depot = std::make_unique<EngineVehicleDepot>();
        Place(*depot, defaults, *placed, placed->Template().VehicleDepot()->Info);
        depot->InitializeUpgrades([](int32_t) {});
        // A new depot has its initial slots; buying more goes through SetParkingSlotsUnlocked.
        depot->ParkingSlotsUnlocked.SetValue(depot->InitialParkingSlotsAmount());
        SimulationEngine::AddNewEngineBuildable(depot.get());
        vehicleDepots_.push_back(std::move(depot));
    }
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::FuelDepot)) {
        auto depot = std::make_unique<EngineFuelDepot>();
        Place(*depot, defaults, *placed, placed->Template().FuelDepot()->Info);
        depot->InitializeUpgrades([](int32_t) {});
        SimulationEngine::AddNewEngineBuildable(depot.get());
        fuelDepots_.push_back(std::move(depot));
    }
    serviceBuilding(fuelStations_, BuildableTemplateKind::FuelStation);
    serviceBuilding(cateringBuildings_, BuildableTemplateKind::CateringBuilding);
    serviceBuilding(inspectionBuildings_, BuildableTemplateKind::InspectionBuilding);
    // A depot supplies the stations within its area of effect.
    const int64_t now = GameEngine::GetTime();
    // Distance is measured flat and the edge counts as inside: with a radius of 50, a station at
    // 50 is offered to the depot and one at 50.5 is not. A station in reach of two depots is
    // offered to both, and a depot without an area of effect gets none.
    for (const auto& depot : fuelDepots_) {
        const EngineEquipmentAoE* aoe = depot->EngineEquipmentAoE();
        for (const auto& station : fuelStations_)
            if (aoe && queued_equipment::FlatDistance(depot->Position(), station->Position()) <= static_cast<float>(aoe->GetAoERadius(now)))
                depot->AddFuelStationIfPossible(station->UID());
    }
    // Kept apart from the loop above so that each station is initialised once, after every depot
    // has been offered the stations in its reach.
    for (const auto& station : fuelStations_) station->InitFuelDepots();
    // A catering building starts with the stock its info names; without service info its meal
    // count is left untouched.
    for (const auto& building : cateringBuildings_)
        if (const ServiceInfo* info = building->GetServiceInfo()) building->SetCurrentMeals(static_cast<float>(info->StartingMeals()));
}

// The body runs before the members are destroyed, so each twin leaves the registry while it still
// exists. Ramps go before the desks they point to, and the taxiway goes last. Either pointer may
// be null if the set had no such buildable.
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

// Linear search over all links, installed or not; returns null for an unknown id. The result is
// owned by links_ and must not be deleted.
TaxiwayLink* StartingAirside::FindLink(std::string_view id) const {
    for (const auto& link : links_)
        if (link->TaxiwayLinkId() == id) return link.get();
    return nullptr;
}

// Unlocks the first still locked expansion of the type and installs the links that list this type
// first. Returns false, with nothing changed, when there is no taxiway, no expansion of that type,
// or none still locked; a repeated call for a type with a single expansion therefore has no
// effect.
bool StartingAirside::UnlockExpansion(TaxiwayExpansionType type, int64_t unlockTime) {
    if (!taxiway_) return false;
    for (const auto& expansion : expansions_) {
        if (expansion->taxiwayExpansionType != type || expansion->IsUnlocked) continue;
        expansion->Unlock(unlockTime);
        std::vector<TaxiwayLink*> added;
        for (const auto& link : links_)
            if (link->ExpansionTypes().front() == type) added.push_back(link.get());
        // Passes only the newly added links, not the full set, together with the type that brought
        // them.
        taxiway_->UpdateTaxiwayLinks(added, type);
        return true;
    }
    return false;
}

// Installed links are counted from the taxiway and the total from links_, so links still waiting
// for an expansion show up as the difference between the two.
std::string StartingAirside::Describe() const {
    std::string text = runway_ ? "runway " + runway_->UID() : "no runway";
    if (taxiway_) {
        text += ", taxiway " + taxiway_->UID() + " with " + std::to_string(taxiway_->TaxiwayLinks().size()) + " of " +
                std::to_string(links_.size()) + " links installed and " + std::to_string(expansions_.size()) +
                " expansions to unlock";
    } else {
        text += ", no taxiway";
    }
    size_t desks = 0;
    // Counts desks as attached to ramps, not as stored in boardingDesks_.
    for (const auto& ramp : ramps_) desks += ramp->BoardingDesks.size();
    text += ", " + std::to_string(ramps_.size()) + " passenger ramps with " + std::to_string(desks) + " boarding desks, " +
            std::to_string(generalAviationRamps_.size()) + " general-aviation ramps, " + std::to_string(vehicleDepots_.size()) +
            " vehicle depots, " + std::to_string(fuelDepots_.size()) +
            " fuel depots, " + std::to_string(fuelStations_.size()) + " fuel stations, " + std::to_string(cateringBuildings_.size()) +
            " catering buildings, " + std::to_string(inspectionBuildings_.size()) + " inspection buildings";
    return text;
}

}  // namespace airport
