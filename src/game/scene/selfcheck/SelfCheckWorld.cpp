// What the self-check reads of the live game: the scene's objects beside their simulation twins.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/buildables/terminal/WaitingPoint.h"
#include "game/scene/selfcheck/UnitTests.h"
#include "game/scene/views/Entry.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/scene/builder/TaxiwayBlock.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

using World = SelfCheckWorld;

// Packs one processing step into plain values. The three times share one type, so a caller that
// swaps entry, action and exit still compiles; keep them in that order.
World::Stage StageOf(EquipmentProcessStatus status, bool hasEquipment, int64_t entry, int64_t action, int64_t exit) {
    World::Stage stage;
    stage.status = static_cast<int>(status);
    stage.hasEquipment = hasEquipment;
    stage.entryTime = entry;
    stage.actionStartTime = action;
    stage.exitTime = exit;
    return stage;
}

// Reduces a simulated passenger to flags, numbers and four stages of the same shape. Pointers
// become null tests, so the result can be examined without reaching back into the simulation.
World::Passenger PassengerOf(const EnginePassenger& p) {
    World::Passenger out;
    out.hasFlight = p.Flight() != nullptr;
    out.hasEngineRamp = p.EngineRamp() != nullptr;
    out.onDeparture = p.IsOnDeparture();
    out.hasEngineEntry = p.EngineEntry() != nullptr;
    out.hasCheckInDesk = p.EngineCheckInDesk() != nullptr;
    // Whether there is equipment is read from the desk pointer and not derived from the status, so
    // the two stay independent and a disagreement between them remains visible.
    out.checkIn = StageOf(p.CheckInProcessStatus(), p.EngineCheckInDesk() != nullptr, p.CheckinDeskEntryTime(), p.CheckInActionProcessStartTime(),
                          p.CheckinDeskExitTime());
    out.security = StageOf(p.SecurityGateProcessStatus(), p.EngineSecurityGate() != nullptr, p.SecurityGateEntryTime(),
                           p.SecurityGateActionProcessStartTime(), p.SecurityGateExitTime());
    out.boarding = StageOf(p.BoardingDeskProcessStatus(), p.EngineBoardingDesk() != nullptr, p.BoardingDeskEntryTime(),
                           p.BoardingDeskActionProcessStartTime(), p.BoardingDeskExitTime());
    out.police = StageOf(p.PoliceControlProcessStatus(), p.EnginePoliceControl() != nullptr, p.PoliceControlEntryTime(),
                         p.PoliceControlActionProcessStartTime(), p.PoliceControlExitTime());
    // Recorded apart from the boarding stage, whose equipment flag tells about the desk and not
    // the aircraft.
    out.boardingHasAircraft = p.EngineAircraft() != nullptr;
    out.boardingStartTime = p.BoardingRealStartTime();
    out.rampExitTime = p.RampExitTime();
    out.shopping = p.Shopping();
    out.hasWaitingPoint = p.EngineWaitingPoint() != nullptr;
    return out;
}

// A placed buildable beside its twin: the scene transform's position and angles, the twin's.
template <class T>
std::vector<World::Placed> PlacedOf(const std::vector<T*>& list) {
    std::vector<World::Placed> placed;
    for (T* element : list) {
        // Casting from the element's own type to the two bases lets one template serve each kind
        // of buildable. A null element gives a null result here and is skipped below.
        auto* buildable = dynamic_cast<Buildable*>(element);
        auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(element);
        if (!buildable) continue;
        World::Placed out;
        out.name = buildable->gameObject()->Name();  // the object's name, as the aircraft's
        out.isEquipment = withTwin != nullptr;
        out.beingMoved = buildable->IsBeingMoved();
        const engine::Transform& transform = buildable->BuildableTransform();
        out.position = transform.Position();
        out.euler = transform.EulerAngles();
        // The twin's place starts as a copy of the scene's. Where there is no twin, or the twin
        // has no position or rotation of its own, the two sides therefore compare equal instead of
        // showing a false offset.
        out.enginePosition = out.position;
        out.engineEuler = out.euler;
        if (IEngineBuildable* twin = withTwin ? withTwin->GetEngineBuildable() : nullptr) {
            // Position and rotation are looked up separately: a twin that is an EngineObject
            // without rotation supplies its position, while its angles keep the scene's values.
            if (auto* object = dynamic_cast<EngineObject*>(twin)) out.enginePosition = object->Position();
            if (auto* rotated = dynamic_cast<EngineObjectWithRotation*>(twin)) out.engineEuler = rotated->Rotation().EulerAngles();
        }
        placed.push_back(std::move(out));
    }
    return placed;
}

// Seats and entrances are markers with twins, not equipment: listed with their places, they are
// left out of the position checks as any non-equipment is.
template <class C>
std::vector<World::Placed> MarkersOf(const C& points) {
    std::vector<World::Placed> placed;
    for (WaitingPoint* point : points) {
        if (!point) continue;
        World::Placed out;
        out.name = point->gameObject()->Name();
        out.isEquipment = false;
        out.position = point->transform()->Position();
        out.euler = point->transform()->EulerAngles();
        const EnginePassengerWaitingPoint* twin = point->GetEngineWaitingPoint();
        // A point without a twin repeats its scene position, so it shows no difference here; the
        // missing twin appears in the waiting point row of the counts instead.
        out.enginePosition = twin ? twin->Position() : out.position;
        out.engineEuler = twin ? twin->Rotation().EulerAngles() : out.euler;
        placed.push_back(std::move(out));
    }
    return placed;
}

template <class C>
std::vector<World::Placed> EntriesOf(const C& entries) {
    std::vector<World::Placed> placed;
    for (Entry* entry : entries) {
        if (!entry) continue;
        World::Placed out;
        out.name = entry->gameObject()->Name();
        out.isEquipment = false;
        out.position = entry->transform()->Position();
        out.euler = entry->transform()->EulerAngles();
        // The twin comes back by reference, so there is no null case. Only its position is taken;
        // the angles are the scene's on both sides and can never differ.
        out.enginePosition = entry->GetEngineEntry().Position();
        out.engineEuler = out.euler;
        placed.push_back(std::move(out));
    }
    return placed;
}

// The links of the taxiway's built blocks, each with its object's name and its parent's, and
// whether the twin routes over it. A disabled link (its block hidden by an expansion) has left
// the taxiway by design and is not listed.
std::vector<World::TaxiwayLink> LinksOf(Taxiway& taxiway) {
    std::vector<World::TaxiwayLink> links;
    // Taken once by reference and searched for each block below, so the taxiway's routing must not
    // change while the links are being listed.
    const std::vector<TaxiwayLink*>& routed = taxiway.Twin().TaxiwayLinks();
    for (const TaxiwayBlock* block : taxiway.AllTaxiwayBlocks()) {
        if (!block || !block->Link() || block->Link()->IsDisabled) continue;
        World::TaxiwayLink out;
        engine::GameObject* model = block->Model();
        // A block without a model still gets an entry, under its link's id, so that a link missing
        // from the routing can be named.
        out.name = model ? model->Name() : block->Link()->TaxiwayLinkId();
        engine::Transform* parent = model ? model->transform()->Parent() : nullptr;
        // Without a model, or with a model that has no parent, the taxiway's own name stands in
        // for the parent's.
        out.parent = parent ? parent->gameObject()->Name() : taxiway.gameObject()->Name();
        // Matches by address: the twin must route over this very link object, and another link
        // with the same id does not count.
        out.contained = std::find(routed.begin(), routed.end(), block->Link()) != routed.end();
        links.push_back(std::move(out));
    }
    return links;
}

// Copies a collection into a vector, because PlacedOf can deduce its element type only from a
// std::vector of pointers. The type comes from dereferencing begin inside decltype, which is never
// evaluated, so an empty collection is fine. For a collection of Shop pointers, decay strips the
// reference and const, and T becomes Shop.
template <class C>
auto ListOf(C& collection) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(*collection.begin())>>;
    std::vector<T*> list;
    for (auto* element : collection) list.push_back(element);
    return list;
}

}  // namespace

// Gathers everything in one call. Time, flights and the simulation's passenger count are read even
// without an engine; passengers, aircraft and densities need the engine, and the buildable parts
// need its manager as well. What can't be read keeps its default value.
SelfCheckWorld SelfCheckWorld::FromGame() {
    World world;
    world.now = GameEngine::GetTime();
    GameEngine* engine = GameEngine::Instance();
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    for (IFlight* flight : SimulationEngine::FlightList()) {
        if (!flight) continue;
        // The last value tells whether a landing action exists for this flight; without an actions
        // manager it is false for each flight.
        world.flights.push_back({flight->FlightId(), flight->TheoreticalLandingStartTime(),
                                 actions && actions->FindLandingAction(flight->FlightId()) != nullptr});
    }
    // The simulation's own total, kept next to the scene's count below so that the two can be
    // compared.
    world.enginePassengers = static_cast<int>(SimulationEngine::Passengers().size());
    GameEngineBuildableManager* manager = engine ? engine->BuildableManager() : nullptr;
    // Counts a point only when it has a twin and that twin is not occupied; a point without a twin
    // is left out, not taken as free.
    if (manager)
        for (WaitingPoint* point : manager->WaitingPoints())
            if (point && point->GetEngineWaitingPoint() && !point->GetEngineWaitingPoint()->Occupied.Value()) ++world.unoccupiedWaitingPoints;
    if (engine) {
        // The namespace is spelled out because, inside this class, the plain name finds the nested
        // snapshot type instead of the scene's passenger; the same goes for the aircraft below.
        for (airport::Passenger* passenger : engine->Passengers()) {
            if (!passenger) continue;
            // Raised before the twin is looked up, so this total can exceed the number of
            // passengers listed when some have no twin.
            ++world.scenePassengers;
            if (const EnginePassenger* twin = passenger->GetEnginePassenger()) world.passengers.push_back(PassengerOf(*twin));
        }
        for (airport::Aircraft* aircraft : engine->AircraftList()) {
            IEngineAircraft* twin = aircraft ? aircraft->EngineAircraft() : nullptr;
            // An aircraft without a twin gets no entry at all, since nearly everything recorded
            // below is read from the twin.
            if (!twin) continue;
            World::Aircraft out;
            out.name = aircraft->gameObject()->Name();
            const auto& list = SimulationEngine::EngineAircraftList();
            // Searching by address finds a scene aircraft whose twin is no longer in the
            // simulation's list; it is still recorded, with this flag false.
            out.inSimulation = std::find(list.begin(), list.end(), twin) != list.end();
            out.hasFlight = twin->GetFlight() != nullptr;
            out.hasModel = twin->AircraftModel() != nullptr;
            out.hasRunway = twin->EngineRunway() != nullptr;
            out.hasEngineRamp = twin->EngineRamp() != nullptr;
            // The scene's ramp of the twin's ramp.
            out.hasRamp = false;
            // Looks for the scene ramp whose twin is the one the aircraft holds. Ramps and general
            // aviation ramps are kept in separate lists, so both are searched. The two pointers
            // have different static types, hence the cast to IEngineBuildable before comparing.
            // Both ramp classes must implement IBuildableWithEngineEquivalent, as the result of
            // that cast is used directly.
            if (manager && twin->EngineRamp()) {
                for (Ramp* ramp : manager->Ramps())
                    if (ramp && dynamic_cast<IBuildableWithEngineEquivalent*>(ramp)->GetEngineBuildable() == dynamic_cast<IEngineBuildable*>(twin->EngineRamp()))
                        out.hasRamp = true;
                for (GeneralAviationRamp* ramp : manager->GeneralAviationRamps())
                    if (ramp && dynamic_cast<IBuildableWithEngineEquivalent*>(ramp)->GetEngineBuildable() == dynamic_cast<IEngineBuildable*>(twin->EngineRamp()))
                        out.hasRamp = true;
            }
            const AircraftStatus status = twin->Status().Value();
            out.status = static_cast<int>(status);
            out.statusName = Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(status);
            out.hasTaxiway = twin->EngineTaxiway() != nullptr;
            // Separates passenger aircraft from other twins. For the others, the ramp placement,
            // passenger and boarding values below are not computed and keep their defaults.
            auto* passengerAircraft = dynamic_cast<EngineAircraft*>(twin);
            out.passengerAircraft = passengerAircraft != nullptr;
            if (passengerAircraft && twin->EngineRamp()) {
                const IEngineRamp& ramp = *twin->EngineRamp();
                if (auto* object = dynamic_cast<EngineObjectWithRotation*>(twin)) {
                    const engine::Vector3 d = object->Position() - ramp.Position();
                    // Full distance in three dimensions, height included. An offset of (0.6, 0,
                    // 0.6) gives about 0.85 and counts as at the ramp; (0.8, 0, 0.8) gives about
                    // 1.13 and does not.
                    out.atRampPosition = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 1.0f;
                    out.orientedToRamp = engine::Quaternion::Angle(object->Rotation(), ramp.Rotation()) < 1.0f;
                }
            }
            if (passengerAircraft) {
                // Aboard: the seats when disembarking starts, less each one out; 0 when boarding
                // starts, plus each one in. Those still to call and those aboard never pass the seats.
                const int32_t aboard = passengerAircraft->CurrentPaxInAircraft();
                out.passengersInside = aboard;
                // Widened to a signed 64-bit value so that the sum below is neither unsigned nor
                // able to overflow.
                const int64_t toBoard = static_cast<int64_t>(passengerAircraft->DebugAccessPassengersToBoard().size());
                // With 180 seats and 60 aboard, up to 120 may still be waiting to board; 121 makes
                // 181 and fails. A negative number aboard fails whatever the sum is.
                out.toBoardCountRight = aboard >= 0 && toBoard + aboard <= passengerAircraft->Pax();
                // Boarding starts at the flight's boarding time at the earliest.
                const PAXFlight* flight = passengerAircraft->Flight();
                // Starting exactly at the theoretical time is not too soon, and an aircraft
                // without a flight is never reported.
                out.boardedTooSoon = flight && passengerAircraft->BoardingStartTime() < flight->TheoreticalBoardingTime();
            }
            world.aircraft.push_back(std::move(out));
        }
        for (const auto& progress : engine->DensityManager().PaxDensityProgressList()) {
            if (!progress) continue;
            World::Density density;
            density.flight = progress->Flight ? progress->Flight->FlightId() : std::string();
            // The flight's total is the seats of its aircraft model (none without a model).
            const AircraftModel* model = progress->Flight ? progress->Flight->AircraftModel() : nullptr;
            // A progress entry without a flight always fails this. With a flight, a model of 150
            // seats requires a total of 150, and a flight without a model requires 0.
            density.totalRight = progress->Flight && progress->TotalPax == (model ? model->Pax() : 0);
            // Reaching the total is allowed; only a count beyond it is wrong.
            density.notAboveTotal = progress->PaxAlreadyInTerminal <= progress->TotalPax;
            world.densities.push_back(std::move(density));
        }
    }
    if (manager) {
        for (Buildable* buildable : manager->InactiveBuildables()) {
            // Inactive buildables without the twin interface are passed over, since they have
            // nothing in the simulation to compare with.
            if (!buildable || !dynamic_cast<IBuildableWithEngineEquivalent*>(buildable)) continue;
            World::Inactive inactive;
            inactive.name = buildable->gameObject()->Name();
            // Goes through the active list by address, which reveals a buildable held in both
            // lists at once.
            for (Buildable* active : manager->Buildables())
                if (active == buildable) inactive.inActiveList = true;
            IEngineBuildable* twin = dynamic_cast<IBuildableWithEngineEquivalent*>(buildable)->GetEngineBuildable();
            const auto& processed = SimulationEngine::EngineBuildables();
            // The counterpart on the simulation's side: true when the twin of an inactive
            // buildable is still among the simulation's buildables. Without a twin it is false.
            inactive.processedBySimulation = twin && std::find(processed.begin(), processed.end(), twin) != processed.end();
            world.inactiveEquipments.push_back(std::move(inactive));
        }
        // Counts the active buildables that implement the twin interface, whether or not a twin
        // exists at the moment, for the first row of the table below.
        int withTwin = 0;
        for (Buildable* buildable : manager->Buildables())
            if (buildable && dynamic_cast<IBuildableWithEngineEquivalent*>(buildable)) ++withTwin;
        int waitingWithTwin = 0, waiting = 0;
        for (WaitingPoint* point : manager->WaitingPoints()) {
            // Null entries are counted here but not in the second number, so a null point or one
            // without a twin makes the two differ.
            ++waiting;
            if (point && point->GetEngineWaitingPoint()) ++waitingWithTwin;
        }
        // Measures the distance from begin to end, so a collection needs no size method. The
        // parameter is a plain reference, so the manager has to return its collections by
        // reference and not as temporaries.
        auto n = [](auto& c) { return static_cast<int>(std::distance(c.begin(), c.end())); };
        // Each row holds the scene's number first and the simulation's second, and carries no
        // label, so its position is its meaning. The waiting point row is the exception: it sets
        // all points against those with a twin, not against a list of the simulation.
        world.counts = {{
            {withTwin, static_cast<int>(SimulationEngine::EngineBuildables().size())},
            {n(manager->CheckInDesks()), static_cast<int>(SimulationEngine::EngineCheckInDesks().size())},
            {n(manager->SecurityGates()), static_cast<int>(SimulationEngine::EngineSecurityGates().size())},
            {n(manager->PoliceControls()), static_cast<int>(SimulationEngine::EnginePoliceControls().size())},
            {n(manager->BoardingDesks()), static_cast<int>(SimulationEngine::EngineBoardingDesks().size())},
            {n(manager->Ramps()), static_cast<int>(SimulationEngine::EngineRamps().size())},
            {n(manager->SeatPackages()), static_cast<int>(SimulationEngine::EngineSeatPackages().size())},
            {waiting, waitingWithTwin},
            {n(manager->Taxiways()), static_cast<int>(SimulationEngine::EngineTaxiways().size())},
            {n(manager->Runways()), static_cast<int>(SimulationEngine::EngineRunways().size())},
            {n(manager->Entries()), static_cast<int>(SimulationEngine::EngineEntries().size())},
            {n(manager->Shops()), static_cast<int>(SimulationEngine::EngineShops().size())},
            {n(manager->FuelStations()), static_cast<int>(SimulationEngine::EngineFuelStations().size())},
            {n(manager->CateringBuildings()), static_cast<int>(SimulationEngine::EngineCateringBuildings().size())},
            {n(manager->AdministrativeBuildings()), static_cast<int>(SimulationEngine::EngineAdministrativeBuildings().size())},
            {n(manager->FuelDepots()), static_cast<int>(SimulationEngine::EngineFuelDepots().size())},
            {n(manager->PlaneHangars()), static_cast<int>(SimulationEngine::EnginePlaneHangars().size())},
        }};
        // Indices here do not follow the table above: there is no row for the total, and waiting
        // points come after the runways instead of before the taxiways. They are entry 7 in the
        // counts, starting from 0, and entry 8 here. Collections are passed through ListOf where
        // PlacedOf needs a vector made for it.
        world.placed = {{
            PlacedOf(ListOf(manager->CheckInDesks())), PlacedOf(manager->SecurityGates()), PlacedOf(manager->PoliceControls()),
            PlacedOf(ListOf(manager->BoardingDesks())), PlacedOf(ListOf(manager->Ramps())), PlacedOf(ListOf(manager->SeatPackages())),
            PlacedOf(manager->Taxiways()), PlacedOf(manager->Runways()), MarkersOf(manager->WaitingPoints()),
            EntriesOf(manager->Entries()), PlacedOf(ListOf(manager->Shops())),
            PlacedOf(manager->FuelStations()), PlacedOf(ListOf(manager->CateringBuildings())), PlacedOf(manager->AdministrativeBuildings()),
            PlacedOf(ListOf(manager->FuelDepots())), PlacedOf(ListOf(manager->PlaneHangars())),
        }};
        world.hasTaxiway = !manager->Taxiways().empty();
        // Only the first taxiway is examined. The emptiness test has to come first, because front
        // on an empty list is undefined; a null first entry leaves the links empty while the flag
        // stays true.
        if (world.hasTaxiway && manager->Taxiways().front()) world.taxiwayLinks = LinksOf(*manager->Taxiways().front());
    }
    return world;
}

}  // namespace airport
