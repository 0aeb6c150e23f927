/*
 * Keeps the registry of the running world: aircraft, flights, passengers, buildables by kind,
 * grids and trucks, all as raw pointers it does not own. Buildables enter and leave through
 * AddNewEngineBuildable and RemoveEquipment, which raise a change count per kind so that typed
 * lists are cast again only when needed. Passenger removals leave holes that are closed before the
 * list is handed out. On top of the registry sit the crowd count, which builds an index when asked
 * twice in one moment, the once-a-day booking of costs and rents, and the resets of the registered
 * objects.
 */
#include "game/simulation/core/SimulationEngine.h"

#include "rx/Subject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "base/RuntimeRegistry.h"
#include "game/simulation/core/EngineExteriorGrid.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "engine/Debug.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveFlushSources.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/aircraft/CurrentFlightSave.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/equipment/EngineAdministrativeBuilding.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EnginePlaneHangar.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/EngineWorksite.h"
#include "game/simulation/equipment/EquipmentDailyCostCustomException.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "game/simulation/equipment/PAXServiceEngineEquipment.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The not-enough-funds text of an equipment's daily costs (never shown: they need no funds).
constexpr const char* kEquipmentDailyCostsKey = "Logs/FinancialOperations/EquipmentDailyCosts";

// The passengers' ground positions sorted by grid cell, for the crowd counts of one moment: the
// density checks due in a frame all ask before anyone moves, so one index serves them all.
struct CrowdIndex {
    // A copy of the coordinates, not a pointer, so the index stays readable when a passenger is
    // freed.
    struct Entry {
        int64_t key;
        float x, z;
    };
    // The two versions and the radius identify the moment the index describes. When one of them
    // differs from the question's, the query count and the built flag start over.
    uint64_t positionsVersion = 0;
    uint64_t registryVersion = 0;
    // Negative radii are answered before the index is looked at, so -1 matches no question and the
    // first one resets the fields.
    int32_t radius = -1;
    int queriesAtVersion = 0;
    bool built = false;
    float cell = 1.0f;
    std::vector<Entry> entries;  // by key
    std::vector<Entry> outside;  // positions off the grid (not finite, or too far): always tested
};

// The runtime reset replaces this object as a whole. The objects pointed to are not deleted with
// it.
struct Registry {
    std::vector<IEngineAircraft*> aircraft;
    rx::Subject<IEngineAircraft*> aircraftAdded;
    rx::Subject<IEngineAircraft*> aircraftRemoved;
    std::vector<IFlight*> flights;
    // Raised when the writable list is handed out, so it counts possible changes, not actual ones.
    uint64_t flightListVersion = 0;
    std::vector<std::string> waitingForLanding;
    // The world's passengers in the order listed. A removal leaves a hole (null) at its slot, noted
    // in passengerHoles, and the list is closed up in order before anyone else reads it, so that
    // a removal costs no shift of the list.
    std::vector<EnginePassenger*> passengers;
    std::vector<size_t> passengerHoles;
    // Each listed twin is listed once and its WorldListSlot() is its slot. Not so once the writable
    // accessor was taken or a twin was listed twice, until the next removal looks again.
    bool passengerSlotsKnown = true;
    rx::Subject<EnginePassenger*> passengerAdded;
    rx::Subject<EnginePassenger*> passengerRemoved;
    // Raised by additions, by removals and by handing out the writable list. The crowd index
    // compares it to know whether the list may have changed.
    uint64_t passengersVersion = 0;
    CrowdIndex crowd;
    std::vector<IEngineBuildable*> buildables;
    std::vector<EngineEntry*> entries;
    // Indexed by the kind's numeric value, which is why the add and remove methods check the range
    // first.
    std::array<std::vector<IEngineBuildable*>, kEngineBuildableKindCount> byKind;
    // The gate area asks these for every passenger step: looked up by address, without casts.
    // A buildable registered twice counts twice.
    struct RegisteredService {
        // The interface casts are made once at registration and stored here, null where the object
        // does not have that interface.
        PAXServiceFaces faces;
        int count = 0;
    };
    std::unordered_map<const IPAXServiceEngineEquipment*, RegisteredService> paxServices;
    std::unordered_map<const EngineSeatPackage*, int> seatPackages;
    // The last game day whose daily processing this run booked; unset, the save's record counts.
    std::optional<int64_t> lastDailyProcessingDay;
    EnginePushbackTruck* defaultPushbackTruck = nullptr;
    // Shown until an area publishes its grid: no cells, no gate cells.
    airport::EngineTerminalGrid emptyTerminalGrid;
    // Null until a grid is set; readers then get emptyTerminalGrid. The exterior grid has no such
    // substitute and is returned as a null pointer.
    airport::EngineTerminalGrid* terminalGrid = nullptr;
    airport::EngineExteriorGrid* exteriorGrid = nullptr;
};
// Declared ahead because the reset below needs it before its definition.
std::array<uint64_t, kEngineBuildableKindCount>& KindChanges();

// A function-local static is made on first use, so static initialisers in other sources can reach
// the registry whatever order they run in.
std::unique_ptr<Registry>& State() {
    static auto registry = std::make_unique<Registry>();
    return registry;
}
const RuntimeReset kReset("simulation.SimulationEngine", [] {
    State() = std::make_unique<Registry>();
    // Raised, not zeroed: a count that returned to an old value would make OfKindList and
    // FindEngineRamp accept lists and pointers from before the reset.
    for (uint64_t& changes : KindChanges()) ++changes;
});

// The sum takes in equipment that can wear out, while the divisor is the full number of the kind.
// Wears of 0.3 and 0.6 plus one item that cannot wear out give 0.9 / 3 = 0.3. An empty kind gives
// 0 and avoids a division by zero.
float AverageWear(EngineBuildableKind kind) {
    const std::vector<IEngineBuildable*>& buildables = SimulationEngine::EngineBuildablesOfKind(kind);
    if (buildables.empty()) return 0.0f;
    float total = 0.0f;
    for (IEngineBuildable* buildable : buildables) {
        const auto* equipment = dynamic_cast<const IEngineEquipment*>(buildable);
        if (equipment && equipment->CanWearOut()) total += equipment->WearPercentage().Value();
    }
    return total / static_cast<float>(buildables.size());
}

// The analytics' "average_wear" reads the wear of the simulated airside.
const bool kAverageWearSource = [] {
    Analytics::AverageWearSource() = [] {
        return Analytics::AverageWearFigures{AverageWear(EngineBuildableKind::Runway), AverageWear(EngineBuildableKind::Taxiway),
                                             AverageWear(EngineBuildableKind::GeneralAviationRamp), AverageWear(EngineBuildableKind::Ramp)};
    };
    return true;
}();

// The save's flushes write the fuel depots and shops whose stock changed since their last write.
const bool kSaveFlushSources = [] {
    SaveFlushSources& hooks = SaveFlushSources::Hooks();
    hooks.dirtyFuelDepots = [] {
        std::vector<DirtySaveValue> dirty;
        for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
            if (depot && depot->IsDirty()) dirty.push_back({depot->UID(), depot->CurrentFuel().Value(), [depot] { depot->SetClean(); }});
        return dirty;
    };
    hooks.dirtyShops = [] {
        std::vector<DirtySaveValue> dirty;
        for (EngineShop* shop : SimulationEngine::EngineShops())
            if (shop && shop->IsDirty()) dirty.push_back({shop->UID(), shop->UncollectedEarnings.Value(), [shop] { shop->SetClean(); }});
        return dirty;
    };
    // Unlike the stock hooks this one has no dirty test: each listed aircraft gives a row at each
    // call.
    hooks.currentFlights = [] {
        std::vector<CurrentFlightStateRow> rows;
        for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList())
            if (aircraft) rows.push_back(CurrentFlightStateOf(*aircraft));
        return rows;
    };
    hooks.dirtyCateringBuildings = [] {
        std::vector<DirtySaveValue> dirty;
        for (EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
            if (building && building->IsDirty())
                dirty.push_back({building->UID(), building->CurrentMeals().Value(), [building] { building->SetClean(); }});
        return dirty;
    };
    return true;
}();

// Number of the day, rounded down: 86399 gives 0, -1 gives -1 and -86400 gives -1. Integer
// division alone would round -1 up to day 0.
int64_t FloorDay(int64_t time) { return time / kSecondsPerDay - ((time % kSecondsPerDay != 0) && (time < 0)); }

// Each kind's list changes only through AddNewEngineBuildable, RemoveEquipment and the reset; the
// count of its changes only grows, so a list cast at one count stays right until the next change.
std::array<uint64_t, kEngineBuildableKindCount>& KindChanges() {
    static std::array<uint64_t, kEngineBuildableKindCount> changes{};
    return changes;
}
void KindChanged(EngineBuildableKind kind) { ++KindChanges()[static_cast<size_t>(kind)]; }

// The typed list of a kind, cast once per change of the kind's list: the passengers' steps ask for
// the desks, gates, shops and seats thousands of times a frame.
template <class T>
const std::vector<T*>& OfKindList(EngineBuildableKind kind) {
    // The starting value is the largest count possible, so the first request does not match and
    // builds the list.
    struct Cast {
        uint64_t changes = ~uint64_t{0};
        std::vector<T*> list;
    };
    // One static array per T, so two types asked for the same kind do not overwrite each other's
    // list.
    static std::array<Cast, kEngineBuildableKindCount> casts;
    Cast& cast = casts[static_cast<size_t>(kind)];
    const uint64_t changes = KindChanges()[static_cast<size_t>(kind)];
    if (cast.changes != changes) {
        // Refilled in place and in registration order. A reference returned earlier sees the new
        // content, and iterators into it no longer hold. Entries that are not a T are left out, so
        // the list may be shorter than the kind's own.
        cast.list.clear();
        for (IEngineBuildable* buildable : State()->byKind[static_cast<size_t>(kind)])
            if (auto* typed = dynamic_cast<T*>(buildable)) cast.list.push_back(typed);
        cast.changes = changes;
    }
    return cast.list;
}

// Returns a copy, so a caller may register or remove buildables while it loops.
template <class T>
std::vector<T*> OfKind(EngineBuildableKind kind) {
    return OfKindList<T>(kind);
}

// Removes the first match alone, so an item listed twice stays listed once.
template <class T>
void Erase(std::vector<T>& list, const T& item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

std::vector<IEngineAircraft*>& SimulationEngine::EngineAircraftList() { return State()->aircraft; }
// The version rises when the reference is taken, not when the list is edited. Take the reference
// anew for each change, since an edit through a kept one goes uncounted; plain readers should use
// Flights().
std::vector<IFlight*>& SimulationEngine::FlightList() {
    ++State()->flightListVersion;
    return State()->flights;
}
const std::vector<IFlight*>& SimulationEngine::Flights() { return State()->flights; }
uint64_t SimulationEngine::FlightListVersion() { return State()->flightListVersion; }
std::vector<std::string>& SimulationEngine::AircraftWaitingForLanding() { return State()->waitingForLanding; }
namespace {

// The largest size_t: it fails IsAtSlot's bounds check, so an unlisted passenger is not mistaken
// for a listed one.
constexpr size_t kNotListed = static_cast<size_t>(-1);

// Closes the removals' holes up, keeping the order; the twins that move learn their new slot.
void ClosePassengerHoles(Registry& r) {
    if (r.passengerHoles.empty()) return;
    std::vector<size_t>& holes = r.passengerHoles;
    // Holes are noted in the order of removal, but the single pass below follows them with one
    // cursor and needs them ascending.
    std::sort(holes.begin(), holes.end());
    std::vector<EnginePassenger*>& list = r.passengers;
    // Starts at the first hole, since nothing before it moves. For [A, -, B, -, C] with holes 1
    // and 3, B moves to 1, C to 2, and the size becomes 3.
    size_t write = holes.front();
    size_t nextHole = 0;
    for (size_t read = holes.front(); read < list.size(); ++read) {
        if (nextHole < holes.size() && holes[nextHole] == read) {
            ++nextHole;
            continue;
        }
        EnginePassenger* passenger = list[read];
        // The slot is rewritten only where it pointed at the position being read. Null entries can
        // also be ordinary content here, put in through the writable list, and are carried along.
        if (r.passengerSlotsKnown && passenger && passenger->WorldListSlot() == read) passenger->SetWorldListSlot(write);
        list[write++] = passenger;
    }
    list.resize(write);
    holes.clear();
}

// A stored slot may be out of date, so it counts only when the list really holds this passenger
// there.
bool IsAtSlot(const Registry& r, const EnginePassenger* passenger, size_t slot) {
    return slot < r.passengers.size() && r.passengers[slot] == passenger;
}

// After changes through the writable accessor: every listed twin learns its slot, unless one is
// listed twice (then the slots stay unknown and a removal searches the list, first listing first).
void LearnPassengerSlots(Registry& r) {
    ClosePassengerHoles(r);
    // All slots are wiped first, so that in the second loop a slot already set means a second
    // listing. For [A, B, A], index 2 finds A holding slot 0 and the function returns with
    // passengerSlotsKnown still false.
    for (EnginePassenger* passenger : r.passengers)
        if (passenger) passenger->SetWorldListSlot(kNotListed);
    for (size_t i = 0; i < r.passengers.size(); ++i) {
        EnginePassenger* passenger = r.passengers[i];
        if (!passenger) continue;
        if (passenger->WorldListSlot() != kNotListed) return;
        passenger->SetWorldListSlot(i);
    }
    r.passengerSlotsKnown = true;
}

}  // namespace

std::vector<EnginePassenger*>& SimulationEngine::EnginePassengers() {
    Registry& r = *State();
    // Closed before the reference goes out, because the caller may reorder or resize the list and
    // the noted hole positions would then be wrong.
    ClosePassengerHoles(r);
    ++r.passengersVersion;  // the list may be changed through this reference
    r.passengerSlotsKnown = false;
    return r.passengers;
}
// Even this read access may move entries, so an index kept across a removal can point at another
// passenger afterwards. A reference kept across a removal shows a null at the hole until the list
// is asked for again.
const std::vector<EnginePassenger*>& SimulationEngine::Passengers() {
    Registry& r = *State();
    ClosePassengerHoles(r);
    return r.passengers;
}
const std::vector<IEngineBuildable*>& SimulationEngine::EngineBuildables() { return State()->buildables; }
// A reference is returned in all cases; HasEngineTerminalGrid tells whether it is a published grid
// or the empty one.
EngineTerminalGrid& SimulationEngine::EngineTerminalGrid() {
    Registry& r = *State();
    return r.terminalGrid ? *r.terminalGrid : r.emptyTerminalGrid;
}
void SimulationEngine::SetEngineTerminalGrid(airport::EngineTerminalGrid* grid) { State()->terminalGrid = grid; }
bool SimulationEngine::HasEngineTerminalGrid() { return State()->terminalGrid != nullptr; }
EngineExteriorGrid* SimulationEngine::EngineExteriorGrid() { return State()->exteriorGrid; }
void SimulationEngine::SetEngineExteriorGrid(airport::EngineExteriorGrid* grid) { State()->exteriorGrid = grid; }

const std::vector<IEngineBuildable*>& SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind kind) {
    return State()->byKind[static_cast<size_t>(kind)];
}
std::vector<EngineRunway*> SimulationEngine::EngineRunways() { return OfKind<EngineRunway>(EngineBuildableKind::Runway); }
std::vector<EngineTaxiway*> SimulationEngine::EngineTaxiways() {
    return OfKind<EngineTaxiway>(EngineBuildableKind::Taxiway);
}
std::vector<EngineRamp*> SimulationEngine::EngineRamps() { return OfKind<EngineRamp>(EngineBuildableKind::Ramp); }
namespace {
// One counter for the uids of all buildables. It lives outside the registry, so a reset does not
// set it back.
uint64_t gUidChanges = 0;
}  // namespace
uint64_t IEngineBuildable::UidChanges() { return gUidChanges; }
void IEngineBuildable::NoteUidChanged() { ++gUidChanges; }

// Compares uids in registration order and returns the first ramp that matches, or null. A null
// answer is remembered as well, so a repeated question for a missing uid costs no search.
EngineRamp* SimulationEngine::FindEngineRamp(const std::string& uid) {
    // The replay asks for each passenger, and a flight's passengers ask for one ramp in a row: the
    // last answer holds until the ramps' list or any uid changes.
    struct Last {
        // Both counts start at a value the live counters do not begin with, so the first call does
        // search.
        uint64_t rampChanges = ~uint64_t{0};
        uint64_t uidChanges = ~uint64_t{0};
        std::string uid;
        EngineRamp* ramp = nullptr;
    };
    static Last last;
    const uint64_t rampChanges = KindChanges()[static_cast<size_t>(EngineBuildableKind::Ramp)];
    // The ramps' count covers additions, removals and the runtime reset; the uid count covers
    // renamed buildables. Without either one a removed or renamed ramp could still be returned.
    if (last.rampChanges == rampChanges && last.uidChanges == gUidChanges && last.uid == uid) return last.ramp;
    // Only the match is cast.
    EngineRamp* found = nullptr;
    for (IEngineBuildable* buildable : State()->byKind[static_cast<size_t>(EngineBuildableKind::Ramp)])
        if (buildable && buildable->UID() == uid)
            if (auto* ramp = dynamic_cast<EngineRamp*>(buildable)) {
                found = ramp;
                break;
            }
    last.rampChanges = rampChanges;
    last.uidChanges = gUidChanges;
    last.uid = uid;
    last.ramp = found;
    return found;
}
std::vector<EngineGeneralAviationRamp*> SimulationEngine::EngineGeneralAviationRamps() {
    return OfKind<EngineGeneralAviationRamp>(EngineBuildableKind::GeneralAviationRamp);
}
std::vector<EngineFuelStation*> SimulationEngine::EngineFuelStations() { return OfKind<EngineFuelStation>(EngineBuildableKind::FuelStation); }
std::vector<EngineInspectionBuilding*> SimulationEngine::EngineInspectionBuildings() {
    return OfKind<EngineInspectionBuilding>(EngineBuildableKind::InspectionBuilding);
}
std::vector<EngineVehicleDepot*> SimulationEngine::EngineVehicleDepots() {
    return OfKind<EngineVehicleDepot>(EngineBuildableKind::VehicleDepot);
}
std::vector<EngineFuelDepot*> SimulationEngine::EngineFuelDepots() { return OfKind<EngineFuelDepot>(EngineBuildableKind::FuelDepot); }
std::vector<EngineShop*> SimulationEngine::EngineShops() { return OfKind<EngineShop>(EngineBuildableKind::Shop); }
std::vector<EngineCateringBuilding*> SimulationEngine::EngineCateringBuildings() {
    return OfKind<EngineCateringBuilding>(EngineBuildableKind::CateringBuilding);
}
std::vector<EngineCheckInDesk*> SimulationEngine::EngineCheckInDesks() {
    return OfKind<EngineCheckInDesk>(EngineBuildableKind::CheckInDesk);
}
std::vector<EngineSecurityGate*> SimulationEngine::EngineSecurityGates() {
    return OfKind<EngineSecurityGate>(EngineBuildableKind::SecurityGate);
}
std::vector<EnginePoliceControl*> SimulationEngine::EnginePoliceControls() {
    return OfKind<EnginePoliceControl>(EngineBuildableKind::PoliceControl);
}
// Gives the cached list itself, without the copy that EngineCheckInDesks makes. Do not keep the
// reference across a change of the desks: the next request refills the same vector.
const std::vector<EngineCheckInDesk*>& SimulationEngine::CheckInDeskList() {
    return OfKindList<EngineCheckInDesk>(EngineBuildableKind::CheckInDesk);
}
const std::vector<EngineSecurityGate*>& SimulationEngine::SecurityGateList() {
    return OfKindList<EngineSecurityGate>(EngineBuildableKind::SecurityGate);
}
const std::vector<EnginePoliceControl*>& SimulationEngine::PoliceControlList() {
    return OfKindList<EnginePoliceControl>(EngineBuildableKind::PoliceControl);
}
std::vector<EngineBoardingDesk*> SimulationEngine::EngineBoardingDesks() {
    return OfKind<EngineBoardingDesk>(EngineBuildableKind::BoardingDesk);
}
std::vector<EnginePAXService*> SimulationEngine::EnginePAXServices() {
    return OfKind<EnginePAXService>(EngineBuildableKind::PAXService);
}
std::vector<EngineSeatPackage*> SimulationEngine::EngineSeatPackages() {
    return OfKind<EngineSeatPackage>(EngineBuildableKind::SeatPackage);
}
std::vector<EngineEntry*>& SimulationEngine::EngineEntries() { return State()->entries; }
// Counts the kind's list directly, with no cast and no copy.
size_t SimulationEngine::EngineATCCount() { return State()->byKind[static_cast<size_t>(EngineBuildableKind::ATC)].size(); }
std::vector<EngineATC*> SimulationEngine::EngineATCList() { return OfKind<EngineATC>(EngineBuildableKind::ATC); }
std::vector<EngineAdministrativeBuilding*> SimulationEngine::EngineAdministrativeBuildings() {
    return OfKind<EngineAdministrativeBuilding>(EngineBuildableKind::AdministrativeBuilding);
}
std::vector<EngineWorksite*> SimulationEngine::EngineWorksites() { return OfKind<EngineWorksite>(EngineBuildableKind::Worksite); }
std::vector<EnginePlaneHangar*> SimulationEngine::EnginePlaneHangars() {
    return OfKind<EnginePlaneHangar>(EngineBuildableKind::PlaneHangar);
}

// Registers without looking for duplicates: the same object added twice is listed twice. The kind
// is checked before anything is stored, so the exception leaves the registry unchanged.
void SimulationEngine::AddNewEngineBuildable(IEngineBuildable* newEngineBuildable) {
    if (!newEngineBuildable) return;
    const EngineBuildableKind kind = newEngineBuildable->Kind();
    if (kind == EngineBuildableKind::None || static_cast<int>(kind) >= kEngineBuildableKindCount)
        throw std::logic_error(std::string(kAddMissingKindError) + newEngineBuildable->TypeName());
    State()->byKind[static_cast<size_t>(kind)].push_back(newEngineBuildable);
    KindChanged(kind);
    State()->buildables.push_back(newEngineBuildable);
    if (kind == EngineBuildableKind::Shop || kind == EngineBuildableKind::PAXService) {
        if (auto* service = dynamic_cast<IPAXServiceEngineEquipment*>(newEngineBuildable)) {
            // Keyed by the address of the service interface, which can differ from the buildable's
            // own address; lookups must therefore come with a pointer of that same type.
            Registry::RegisteredService& entry = State()->paxServices[service];
            // Written again on a repeated registration, with the same casts; the count is what
            // tells the registrations apart.
            entry.faces = {service, dynamic_cast<IEngineEquipment*>(newEngineBuildable),
                           dynamic_cast<IEngineEquipmentWithQueue*>(newEngineBuildable), dynamic_cast<IPAXEngineEquipment*>(newEngineBuildable),
                           dynamic_cast<EngineShop*>(newEngineBuildable)};
            ++entry.count;
        }
    } else if (kind == EngineBuildableKind::SeatPackage) {
        if (auto* package = dynamic_cast<EngineSeatPackage*>(newEngineBuildable)) ++State()->seatPackages[package];
    }
}

// Kind() and the casts below read the object, so it has to be alive: call this before it is
// destroyed.
void SimulationEngine::RemoveEquipment(IEngineBuildable* existingBuildable) {
    if (!existingBuildable) return;
    const EngineBuildableKind kind = existingBuildable->Kind();
    if (kind == EngineBuildableKind::None || static_cast<int>(kind) >= kEngineBuildableKindCount) {
        engine::Debug::LogError("RemoveEquipment - " + existingBuildable->TypeName() + " not managed");
        throw std::logic_error(std::string(kRemoveMissingKindError) + existingBuildable->TypeName());
    }
    auto& listed = State()->byKind[static_cast<size_t>(kind)];
    // Looked up before the erase. An object that was not listed must not lower the counts below.
    const bool wasListed = std::find(listed.begin(), listed.end(), existingBuildable) != listed.end();
    Erase(listed, existingBuildable);
    KindChanged(kind);
    Erase(State()->buildables, existingBuildable);
    if (!wasListed) return;
    if (kind == EngineBuildableKind::Shop || kind == EngineBuildableKind::PAXService) {
        auto found = State()->paxServices.find(dynamic_cast<IPAXServiceEngineEquipment*>(existingBuildable));
        // The entry goes when its count reaches zero, so an object registered twice is still found
        // after one removal.
        if (found != State()->paxServices.end() && --found->second.count <= 0) State()->paxServices.erase(found);
    } else if (kind == EngineBuildableKind::SeatPackage) {
        auto found = State()->seatPackages.find(dynamic_cast<EngineSeatPackage*>(existingBuildable));
        if (found != State()->seatPackages.end() && --found->second <= 0) State()->seatPackages.erase(found);
    }
}

// The pointer leads into the map's own entry. It stays valid while other services come and go, and
// ends when this service's last registration is removed or the registry is reset.
const PAXServiceFaces* SimulationEngine::FindRegisteredPAXService(const IPAXServiceEngineEquipment* service) {
    if (!service) return nullptr;
    auto found = State()->paxServices.find(service);
    return found == State()->paxServices.end() ? nullptr : &found->second.faces;
}

bool SimulationEngine::IsRegisteredSeatPackage(const EngineSeatPackage* package) {
    return package && State()->seatPackages.count(package) > 0;
}

// A null or an aircraft already listed is ignored, so listeners hear once of each addition.
void SimulationEngine::AddAircraft(IEngineAircraft* engineAircraft) {
    if (!engineAircraft) return;
    std::vector<IEngineAircraft*>& list = State()->aircraft;
    if (std::find(list.begin(), list.end(), engineAircraft) != list.end()) return;
    list.push_back(engineAircraft);
    // OnNext runs on a local copy, so the object it runs on outlives a listener that resets the
    // registry and destroys the member.
    rx::Subject<IEngineAircraft*> added = State()->aircraftAdded;
    added.OnNext(engineAircraft);
}
// Listeners are told after the aircraft has left the list, and not at all when it was not in it.
void SimulationEngine::RemoveAircraft(IEngineAircraft* engineAircraft) {
    std::vector<IEngineAircraft*>& list = State()->aircraft;
    if (!engineAircraft || std::find(list.begin(), list.end(), engineAircraft) == list.end()) return;
    Erase(list, engineAircraft);
    rx::Subject<IEngineAircraft*> removed = State()->aircraftRemoved;
    removed.OnNext(engineAircraft);
}
rx::Observable<IEngineAircraft*> SimulationEngine::EngineAircraftAdded() { return State()->aircraftAdded; }
rx::Observable<IEngineAircraft*> SimulationEngine::EngineAircraftRemoved() { return State()->aircraftRemoved; }
uint64_t SimulationEngine::PassengersVersion() { return State()->passengersVersion; }
void SimulationEngine::AddPassenger(EnginePassenger* enginePassenger) {
    if (!enginePassenger) return;
    Registry& r = *State();
    if (r.passengerSlotsKnown) {
        // With known slots the new passenger gets the index push_back is about to fill. Open holes
        // count too: in a list of 5 with a hole at 2 it gets slot 5, which becomes 4 when the hole
        // is closed. While slots are unknown none is given; the next removal hands them out.
        if (IsAtSlot(r, enginePassenger, enginePassenger->WorldListSlot()))
            r.passengerSlotsKnown = false;  // listed twice: its second listing has no slot of its own
        else
            enginePassenger->SetWorldListSlot(r.passengers.size());
    }
    r.passengers.push_back(enginePassenger);
    ++r.passengersVersion;
    rx::Subject<EnginePassenger*> added = State()->passengerAdded;
    added.OnNext(enginePassenger);
}
rx::Observable<EnginePassenger*> SimulationEngine::EnginePassengerAdded() { return State()->passengerAdded; }
rx::Observable<EnginePassenger*> SimulationEngine::EnginePassengerRemoved() { return State()->passengerRemoved; }
// First cuts the links from the desk and the aircraft, then takes the passenger out of the list,
// then tells listeners. The links are cut even for a passenger that is not listed.
void SimulationEngine::RemovePassenger(EnginePassenger* enginePassenger) {
    if (!enginePassenger) return;
    // A passenger leaving the world also leaves the desk it was given.
    enginePassenger->RemoveFromCurrentEquipment();
    // Nor is it called for boarding any more: its owner may free it once it is out.
    for (IEngineAircraft* aircraft : State()->aircraft)
        if (aircraft) aircraft->ForgetPassenger(enginePassenger);
    Registry& r = *State();
    // After a writable access the slots are learned once again. If a double listing prevents that,
    // the search below finds the first listing at the cost of a walk through the list.
    if (!r.passengerSlotsKnown) LearnPassengerSlots(r);
    size_t slot = kNotListed;
    if (r.passengerSlotsKnown) {
        if (IsAtSlot(r, enginePassenger, enginePassenger->WorldListSlot())) slot = enginePassenger->WorldListSlot();
    } else {
        const auto found = std::find(r.passengers.begin(), r.passengers.end(), enginePassenger);
        if (found != r.passengers.end()) slot = static_cast<size_t>(found - r.passengers.begin());
    }
    const bool listed = slot != kNotListed;
    if (listed) {
        // Blanked, not erased, so the slots of all others stay right and many removals in a row
        // cost one pass at the next read.
        r.passengers[slot] = nullptr;
        r.passengerHoles.push_back(slot);
        if (r.passengerSlotsKnown) enginePassenger->SetWorldListSlot(kNotListed);
    }
    ++r.passengersVersion;
    // Told once, by the removal that took it out of the list.
    if (!listed) return;
    rx::Subject<EnginePassenger*> removed = State()->passengerRemoved;
    removed.OnNext(enginePassenger);
}

namespace {

// Compared squared, so that no square root is taken per passenger; one function for the scan and
// the index, so that both give the same count.
bool WithinRadius(float x, float z, engine::Vector3 position, float limit) {
    const float dx = x - position.x;
    const float dz = z - position.z;
    return dx * dx + dz * dz <= limit;
}

constexpr double kMaxCell = 1e9;  // cell coordinates beyond this stay off the grid

bool CellOf(float value, float cell, int64_t& out) {
    // floor and not a cast, so cells run on evenly below zero: -0.5 with a cell of 2 falls in cell
    // -1, not 0.
    const double c = std::floor(static_cast<double>(value) / static_cast<double>(cell));
    // Written as a negated comparison because a comparison with NaN is false: NaN, infinities and
    // far values are all turned away here, before the conversion to an integer.
    if (!(std::abs(c) <= kMaxCell)) return false;
    out = static_cast<int64_t>(c);
    return true;
}

// The z cell fills the high part and the x cell the low part. With x limited to about 1e9 either
// way, rows cannot mix: (-1, 1) gives 4294967295, above any key of row 0. The cells of one row
// from one x to another therefore form a single range of sorted keys.
int64_t CellKey(int64_t cx, int64_t cz) { return cz * (int64_t{1} << 32) + cx; }

void BuildCrowdIndex(CrowdIndex& index, const std::vector<EnginePassenger*>& passengers, int32_t radius) {
    // At least 1, so a radius of 0 does not divide by zero. The question computes its cells with
    // the same minimum, and both must change together.
    index.cell = static_cast<float>(std::max(radius, 1));
    index.entries.clear();
    index.outside.clear();
    for (const EnginePassenger* passenger : passengers) {
        if (!passenger) continue;
        const engine::Vector3 p = passenger->Position();
        int64_t cx = 0, cz = 0;
        if (CellOf(p.x, index.cell, cx) && CellOf(p.z, index.cell, cz))
            index.entries.push_back({CellKey(cx, cz), p.x, p.z});
        else
            index.outside.push_back({0, p.x, p.z});
    }
    std::sort(index.entries.begin(), index.entries.end(), [](const CrowdIndex::Entry& a, const CrowdIndex::Entry& b) { return a.key < b.key; });
    index.built = true;
}

}  // namespace

// Counts by a plain scan or through the index; both use WithinRadius and give the same number. A
// negative radius counts nobody, and radius 0 counts those exactly at the position.
int32_t SimulationEngine::PassengersCountAroundPosition(engine::Vector3 position, int32_t radius) {
    if (radius < 0) return 0;
    const float limit = static_cast<float>(radius) * static_cast<float>(radius);
    Registry& state = *State();
    CrowdIndex& index = state.crowd;
    // A second question at the same moment (nobody moved, same list and radius) builds the index;
    // a lone question scans, which costs less than building.
    if (index.positionsVersion != EngineObject::PositionsVersion() || index.registryVersion != state.passengersVersion ||
        index.radius != radius) {
        index.positionsVersion = EngineObject::PositionsVersion();
        index.registryVersion = state.passengersVersion;
        index.radius = radius;
        index.queriesAtVersion = 0;
        index.built = false;
    }
    // The range of cells the circle can touch. Radius 5 around (12, 3) covers x cells 1 to 3 and z
    // cells -1 to 1, and the loop below widens this to 0 to 4 and -2 to 2.
    int64_t qx0 = 0, qx1 = 0, qz0 = 0, qz1 = 0;
    const float r = static_cast<float>(radius);
    const bool onGrid = CellOf(position.x - r, std::max(r, 1.0f), qx0) && CellOf(position.x + r, std::max(r, 1.0f), qx1) &&
                        CellOf(position.z - r, std::max(r, 1.0f), qz0) && CellOf(position.z + r, std::max(r, 1.0f), qz1);
    // The list is read as it is, with its holes; both the build and the scan skip nulls, so
    // nothing needs closing first.
    if (onGrid && !index.built && ++index.queriesAtVersion >= 2) BuildCrowdIndex(index, state.passengers, radius);
    int32_t count = 0;
    if (!onGrid || !index.built) {
        for (const EnginePassenger* passenger : state.passengers) {
            if (!passenger) continue;
            const engine::Vector3 other = passenger->Position();
            if (WithinRadius(other.x, other.z, position, limit)) ++count;
        }
        return count;
    }
    for (const CrowdIndex::Entry& e : index.outside)
        if (WithinRadius(e.x, e.z, position, limit)) ++count;
    // One cell more on each side: a passenger a rounding beyond the radius may still compare within it.
    for (int64_t cz = qz0 - 1; cz <= qz1 + 1; ++cz) {
        // One binary search per row finds the first key, and the walk ends past the last one, so
        // passengers elsewhere in the row are not looked at.
        const int64_t first = CellKey(qx0 - 1, cz), last = CellKey(qx1 + 1, cz);
        auto it = std::lower_bound(index.entries.begin(), index.entries.end(), first,
                                   [](const CrowdIndex::Entry& e, int64_t key) { return e.key < key; });
        for (; it != index.entries.end() && it->key <= last; ++it)
            if (WithinRadius(it->x, it->z, position, limit)) ++count;
    }
    return count;
}

// Ticks are turned into seconds since the Unix epoch and then into a day number. For 2 January
// 1970, 06:00, that is 108000 s and day 1, which matches landings from 86400 to 172799. Flights
// that are not passenger flights are left out.
std::vector<PAXFlight*> SimulationEngine::GetFlights(const DateTime& date) {
    std::vector<PAXFlight*> out;
    const int64_t day = FloorDay((date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    for (IFlight* flight : State()->flights)
        if (auto* pax = dynamic_cast<PAXFlight*>(flight); pax && FloorDay(pax->TheoreticalLandingStartTime()) == day)
            out.push_back(pax);
    return out;
}

// Returns the first aircraft in list order whose flight belongs to the contract, or null. Aircraft
// without a flight are passed over.
IEngineAircraft* SimulationEngine::GetContractCurrentAircraft(const std::string& contractId) {
    for (IEngineAircraft* aircraft : State()->aircraft)
        if (aircraft && aircraft->GetFlight() && aircraft->GetFlight()->GetContractId() == contractId) return aircraft;
    return nullptr;
}

int64_t SimulationEngine::ProcessEquipmentDailyCost(IEngineEquipment& equipment, int64_t time) {
    // Paid whatever the balance (no funds needed), through the currency service as every payment:
    // the balance falls with the ledger row, in play and in a replay alike.
    const std::string notEnoughFunds =
        Lingwell::LocalizedString::FromKey(kEquipmentDailyCostsKey).Replace("#EQUIPMENT", equipment.UID()).ToString();
    int64_t sum = 0;
    // Adds up what was really paid: an operation that Pay refuses does not enter the sum.
    for (FinancialOperation operation : equipment.DailyCostFinancialOperations(time))
        if (CurrencyManager::Pay(operation, notEnoughFunds, false)) sum += operation.Value();
    return sum;
}

// Books the shop's rent as income at the given time and returns its amount, which the caller adds
// to the figure it logs.
int64_t SimulationEngine::ProcessShopDailyEarnings(EngineShop& shop, int64_t time) {
    const FinancialOperation operation(FinancialOperationId::ShopRent, CurrencyManager::GetInfo(CurrencyType::Dollar), shop.RentEarnings(),
                                       FinancialOperationCategory::Default, time, false);
    CurrencyManager::Earn(operation, "none");
    return operation.Value();
}

// The day noted in memory wins over the save's record. With neither of them the result is empty,
// and BookDailyProcessing then books the day.
std::optional<int64_t> SimulationEngine::LastDailyProcessingDay() {
    if (State()->lastDailyProcessingDay) return State()->lastDailyProcessingDay;
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    return save ? save->DailyProcessingDay() : std::nullopt;
}

// Afterwards the next question reads the save's record again.
void SimulationEngine::ForgetDailyProcessingDay() { State()->lastDailyProcessingDay.reset(); }

// Books the day that contains the time, at most once. With day 10 booked last, times in days 9 and
// 10 return false and a time in day 11 is booked. One call books one day, whatever the gap since
// the last.
bool SimulationEngine::BookDailyProcessing(int64_t time, bool notify) {
    const int64_t day = FloorDay(time);
    std::optional<int64_t> last;
    try {
        last = LastDailyProcessingDay();
    } catch (const std::exception& error) {
        // Unknown whether the day is booked: left unbooked rather than booked twice.
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage(std::string("The save's record of the days booked could not be read: ") + error.what()), nullptr,
            StackTraces::Current()));
        return false;
    }
    if (last && day <= *last) return false;
    // A replay books into its result, whose batch save writes the record with the money.
    DatabaseUserSave* save = LightSimulation::SimulationIsRunning().Value() ? nullptr : UserSaveManager::UserSaveIfOpen();
    // Without a save, or while a replay runs, the day is noted in memory alone.
    if (!save) {
        PayEquipmentsDailyCostsAndGetRentEarnings(time, notify);
        State()->lastDailyProcessingDay = day;
        return true;
    }
    // The payments and the day's record go into one group write, so that the save does not hold
    // the money without the mark or the mark without the money.
    const bool landed = save->WriteTogether([save, time, notify, day] {
        PayEquipmentsDailyCostsAndGetRentEarnings(time, notify);
        save->UpdateDailyProcessingDay(day);
    });
    // Noted only after a successful write, so a failed day is not taken for booked at the next
    // call.
    if (landed) State()->lastDailyProcessingDay = day;
    return landed;
}

// Walks the buildables once: pays each equipment's costs, then books rent and starts a new day for
// shops. Costs and shop earnings only go to the log; the return value is the rents.
int64_t SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(int64_t time, bool notify) {
    int64_t costs = 0;
    int64_t rents = 0;
    int64_t shopEarnings = 0;
    // A copy: paying may change the list (equipment closing itself).
    const std::vector<IEngineBuildable*> buildables = State()->buildables;
    for (IEngineBuildable* buildable : buildables) {
        auto* equipment = dynamic_cast<IEngineEquipment*>(buildable);
        // Comes before the shop part too, so a shop with a total daily cost of 0 also skips its
        // rent and its daily figures.
        if (!equipment || equipment->TotalDailyCost() == 0) continue;
        // Closed equipment still pays for the day it was closed and the day after. Closed on day
        // 10, it pays for days 10 and 11 and is passed over from day 12.
        if (equipment->Closed().Value() && FloorDay(time) > FloorDay(equipment->ClosedToggleDate()) + 1) continue;
        try {
            costs += ProcessEquipmentDailyCost(*equipment, time);
        } catch (const std::out_of_range&) {
            // A kind that has no ledger id must cost nothing; one that does is reported, not booked.
            const std::string reason =
                EquipmentDailyCostCustomException::Reason(equipment->TypeName(), equipment->UID(), equipment->TotalDailyCost());
            DebugUtils::ReportIssue(EquipmentDailyCostCustomException(DebugUtils::CreateDebugMessage(reason), std::current_exception()));
            // Leaves the shop part out as well: after the report this item gets neither rent nor
            // new daily figures.
            continue;
        }
        if (auto* shop = dynamic_cast<EngineShop*>(equipment)) {
            rents += shop->RentEarnings();
            shopEarnings += ProcessShopDailyEarnings(*shop, time);
            shop->OnNewDay();
            // The figures the replay recorded for this day, if any (keyed by the day's 00:00:00).
            const int64_t dayStart = FloorDay(time) * kSecondsPerDay;
            auto cash = shop->SimulationShopPurchases.find(dayStart);
            auto count = shop->SimulationShopPurchasesCount.find(dayStart);
            // A day without a recorded figure is set to 0, so the values of the day before do not
            // linger.
            shop->DailyCashEarned.SetValue(cash == shop->SimulationShopPurchases.end() ? 0 : cash->second);
            shop->DailyCustomers.SetValue(count == shop->SimulationShopPurchasesCount.end() ? 0 : count->second);
        }
    }
    if (notify)
        engine::Debug::Log("[SimulationEngine] Daily costs " + std::to_string(costs) + ", rents " + std::to_string(rents) +
                           ", shop earnings " + std::to_string(shopEarnings));
    return rents;
}

// Hands each building the time elapsed since the last refill, not the current date.
void SimulationEngine::RefillCateringBuildings(int64_t lastRefillDate, int64_t currentDate) {
    for (EngineCateringBuilding* building : EngineCateringBuildings()) building->Refill(currentDate - lastRefillDate);
}

// Equipment that cannot wear out is skipped, so no wear is saved for it.
void SimulationEngine::SaveEquipmentsWear() {
    for (IEngineBuildable* buildable : State()->buildables)
        if (auto* equipment = dynamic_cast<IEngineEquipment*>(buildable); equipment && equipment->CanWearOut()) {
            equipment->SaveCurrentWear();
            equipment->SaveCurrentWearResistance();
        }
}

EnginePushbackTruck* SimulationEngine::DefaultPushbackTruck() { return State()->defaultPushbackTruck; }

void SimulationEngine::SetDefaultPushbackTruck(EnginePushbackTruck* truck) { State()->defaultPushbackTruck = truck; }

// Trucks come in depot order and are left out when they lack their agents. The list is made anew
// at each call because that can change at any time.
std::vector<EngineStairTruck*> SimulationEngine::GetAllUsableStairTrucks() {
    std::vector<EngineStairTruck*> trucks;
    for (const EngineVehicleDepot* depot : EngineVehicleDepots()) {
        if (!depot) continue;
        for (EngineStairTruck* truck : depot->StairTrucks)
            if (truck && truck->HasRequiredAgents()) trucks.push_back(truck);
    }
    return trucks;
}

std::vector<EnginePushbackTruck*> SimulationEngine::GetAllUsablePushbackTrucks() {
    // The depots' trucks with their agents, then the airport's own, which needs none.
    std::vector<EnginePushbackTruck*> trucks;
    for (const EngineVehicleDepot* depot : EngineVehicleDepots()) {
        if (!depot) continue;
        for (EnginePushbackTruck* truck : depot->PushbackTrucks)
            if (truck && truck->HasRequiredAgents()) trucks.push_back(truck);
    }
    // Added last and without the agents test, so depot trucks come first for a caller that takes
    // the first fit.
    if (EnginePushbackTruck* truck = State()->defaultPushbackTruck) trucks.push_back(truck);
    return trucks;
}

// Works on the usable lists, so a depot truck without its agents is not reset here.
void SimulationEngine::ResetGlobalTrucks() {
    for (EngineStairTruck* truck : GetAllUsableStairTrucks()) truck->Reset();
    for (EnginePushbackTruck* truck : GetAllUsablePushbackTrucks()) truck->Reset();
}

void SimulationEngine::ResetFlights() {
    for (IFlight* flight : State()->flights)
        if (flight) flight->Reset();
}

void SimulationEngine::ResetEquipments() {
    for (IEngineBuildable* buildable : State()->buildables)
        if (buildable) buildable->Reset();
}

// Resets trucks, then flights, then equipment. Nothing is unregistered by these three steps
// themselves: they call Reset on the objects listed.
void SimulationEngine::ResetGame() {
    ResetGlobalTrucks();
    ResetFlights();
    ResetEquipments();
}

}  // namespace airport

namespace airport {

// Detaches a whole batch from desks and aircraft in one pass; the world's passenger list is left
// alone. The batch must be sorted by address, because membership is tested with a binary search.
// The test compares pointers without reading the passengers.
void SimulationEngine::ForgetPassengers(const std::vector<const EnginePassenger*>& passengers) {
    if (passengers.empty()) return;
    const auto listed = [&passengers](const EnginePassenger* p) { return std::binary_search(passengers.begin(), passengers.end(), p); };
    // A cheap test first, so a desk that holds none of the batch costs no copy of its lists.
    const auto held = [&listed](const auto& list) { return std::any_of(list.begin(), list.end(), listed); };
    for (IEngineBuildable* buildable : State()->buildables) {
        auto* desk = dynamic_cast<IEngineEquipmentWithQueue*>(buildable);
        if (!desk) continue;
        // Copied: the removal edits the list being read.
        if (held(desk->CurrentPassengers()))
            for (EnginePassenger* p : PassengerList(desk->CurrentPassengers().begin(), desk->CurrentPassengers().end()))
                if (listed(p)) desk->RemoveCurrentPassenger(p);
        // The waiting list is checked apart from the current one, after it, so a passenger found
        // in both is removed from both.
        if (held(desk->WaitingPassengers()))
            for (EnginePassenger* p : PassengerList(desk->WaitingPassengers()))
                if (listed(p)) desk->RemoveWaitingPassenger(p);
    }
    // The aircraft get the batch as a whole, in the same sorted order.
    for (IEngineAircraft* aircraft : State()->aircraft)
        if (aircraft) aircraft->ForgetPassengers(passengers);
}

}  // namespace airport
