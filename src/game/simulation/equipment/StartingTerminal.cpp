/*
 * Turns the default buildables into simulation twins, one item at a time, and owns them until the
 * terminal is destroyed. An item's kind selects a builder, which creates the twin, fills it
 * through the set-up functions, registers it and stores it in the list for its type. The set-up
 * functions only fill a twin the caller already has, and return false after reporting when
 * something is missing. The simulation is handed raw pointers, so the destructor takes the twins
 * out of it before their memory is released.
 */
#include "game/simulation/equipment/StartingTerminal.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "game/data/core/DebugUtils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/PAXServiceInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {
namespace {

// Hands the exception object to ReportIssue instead of throwing it here; the set-up functions
// return false right after calling this.
void ReportMissing(const std::string& uid, const std::string& missing) {
    DebugUtils::ReportIssue(
        StartingTerminalCustomException(DebugUtils::CreateDebugMessage(StartingTerminalCustomException::Reason(uid, missing))));
}

// The twin's configuration class (T of its EngineBuildable<T>).
template <class Twin>
using ConfigOf = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<const Twin&>().Info())>>;

// Settings, uid, place and entry point, as every placed equipment sets them before its upgrades.
// False (reported) when the settings are missing or not of the twin's class.
template <class Twin>
bool PlaceEquipment(Twin& twin, const DefaultBuildable& item, const std::string& uid, const EquipmentInfo* info,
                    std::vector<std::unique_ptr<EnginePoint>>& entryPoints) {
    // Casting a null pointer yields null, so missing settings and settings of another class take
    // the same branch. This comes before any change to the twin or to entryPoints, so a refused
    // item leaves no point behind.
    const auto* config = dynamic_cast<const ConfigOf<Twin>*>(info);
    if (!config) {
        ReportMissing(uid, "equipment settings of its kind");
        return false;
    }
    twin.SetInfo(config);
    twin.SetUID(uid);
    twin.SetPosition(item.DefaultPosition());
    twin.SetRotation(item.WorldRotation());
    // Without an authored entry point SetEntryPoint is not called and nothing is added to the
    // vector.
    if (const std::optional<engine::Vector3> entry = item.Template().EntryPoint()) {
        // Each point is allocated on its own: the twin keeps its address, which must stay the same
        // when the vector grows and moves its elements.
        entryPoints.push_back(std::make_unique<EnginePoint>(item.LocalToWorld(*entry)));
        twin.SetEntryPoint(entryPoints.back().get());
    }
    // A new equipment's upgrades start at level 0.
    twin.InitializeUpgrades([](int32_t) {});
    return true;
}

// A desk, shop or passenger service: its settings and its queue's points in world space.
template <class Twin>
bool PlaceQueued(Twin& twin, const DefaultBuildable& item, const std::string& uid, std::vector<std::unique_ptr<EnginePoint>>& entryPoints) {
    const QueuedEquipmentPoints* points = item.Template().QueuedEquipment();
    if (!points) {
        ReportMissing(uid, "queue points");
        return false;
    }
    // The queue's points are set only after the common placement succeeds, so a false return
    // leaves the twin without them.
    if (!PlaceEquipment(twin, item, uid, points->Info, entryPoints)) return false;
    std::vector<EnginePassengerActionPoint> actionPoints;
    actionPoints.reserve(points->_actionPoints.size());
    // Authored order is kept, so an action point has the same index in the twin as in the
    // template.
    for (const AuthoredTransform& local : points->_actionPoints) {
        const WorldTransform world = item.LocalToWorld(local);
        actionPoints.emplace_back(world.Position, world.Rotation);
    }
    // Stays empty when the template has no exit, and is passed on that way.
    std::optional<EnginePoint> exitPoint;
    if (points->_exitPoint) exitPoint.emplace(item.LocalToWorld(*points->_exitPoint));
    twin.SetPoints(EnginePoint(item.LocalToWorld(points->_waitingPoint)), std::move(actionPoints), exitPoint, points->_warpToActionPoint);
    twin.SetQueueInfo(points->Queue);
    return true;
}

// Registered with its averages (a placed queued equipment computes them once it enters the
// simulation), active from the start.
template <class Twin>
void BuildQueued(const DefaultBuildables& defaults, const DefaultBuildable& item, int64_t activationDate,
                 std::vector<std::unique_ptr<EnginePoint>>& entryPoints, std::vector<std::unique_ptr<Twin>>& out) {
    // Until the last line the twin belongs to this function. A failed set-up returns before
    // registration, so the twin is destroyed without the simulation having been given its pointer.
    auto twin = std::make_unique<Twin>();
    if (!PlaceQueued(*twin, item, defaults.Uid(item), entryPoints)) return;
    twin->SetActivationDate(activationDate);
    SimulationEngine::AddNewEngineBuildable(twin.get());
    twin->SetAverageValues();
    // Moving the unique_ptr leaves the twin at the same address, so the pointer registered above
    // stays valid.
    out.push_back(std::move(twin));
}

void BuildEntry(const DefaultBuildables& defaults, const DefaultBuildable& item, int64_t activationDate,
                std::vector<std::unique_ptr<EnginePoint>>& entryPoints, std::vector<std::unique_ptr<EngineEntry>>& out) {
    auto entry = std::make_unique<EngineEntry>();
    if (!StartingTerminal::SetUpEntry(*entry, item, defaults.Uid(item), entryPoints)) return;
    entry->SetActivationDate(activationDate);
    // Entrances have a list of their own, outside the registry of buildables.
    SimulationEngine::EngineEntries().push_back(entry.get());
    out.push_back(std::move(entry));
}

// Unlike the other builders, this one sets no activation date, and it needs no entry points or
// averages.
void BuildSeatPackage(const DefaultBuildables& defaults, const DefaultBuildable& item,
                      std::vector<std::unique_ptr<EngineSeatPackage>>& out) {
    auto package = std::make_unique<EngineSeatPackage>();
    if (!StartingTerminal::SetUpSeatPackage(*package, item, defaults.Uid(item))) return;
    SimulationEngine::AddNewEngineBuildable(package.get());
    out.push_back(std::move(package));
}

// Needs the twins still alive, since their addresses are what the simulation is asked to remove;
// the vector keeps its ownership.
template <class Twin>
void Unregister(const std::vector<std::unique_ptr<Twin>>& twins) {
    for (const auto& twin : twins) SimulationEngine::RemoveEquipment(twin.get());
}

// Two shops with uids a and b give "shops: a, b"; an empty list gives "shops: none".
template <class Twin>
std::string Uids(const char* label, const std::vector<std::unique_ptr<Twin>>& twins) {
    std::string text = std::string(label) + ": ";
    if (twins.empty()) return text + "none";
    for (size_t i = 0; i < twins.size(); ++i) text += (i ? ", " : "") + twins[i]->UID();
    return text;
}

}  // namespace

bool StartingTerminal::SetUpEntry(EngineEntry& twin, const DefaultBuildable& placed, const std::string& uid,
                                  std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {
    // A template without entry data passes null settings on, which PlaceEquipment reports and
    // refuses.
    const EntryPoints* points = placed.Template().Entry();
    return PlaceEquipment(twin, placed, uid, points ? points->Info : nullptr, ownedPoints);
}

// Defines one plain overload per queued type, each forwarding to the PlaceQueued template, which
// is visible only in this file. Another queued type needs both a line below and a declaration in
// the header.
#define AIRPORT_SET_UP_QUEUED(Twin)                                                                                            \
    bool StartingTerminal::SetUpQueued(Twin& twin, const DefaultBuildable& placed, const std::string& uid,                     \
                                       std::vector<std::unique_ptr<EnginePoint>>& ownedPoints) {                               \
        return PlaceQueued(twin, placed, uid, ownedPoints);                                                                    \
    }
AIRPORT_SET_UP_QUEUED(EngineCheckInDesk)
AIRPORT_SET_UP_QUEUED(EngineSecurityGate)
AIRPORT_SET_UP_QUEUED(EnginePoliceControl)
AIRPORT_SET_UP_QUEUED(EnginePAXService)
AIRPORT_SET_UP_QUEUED(EngineShop)
AIRPORT_SET_UP_QUEUED(EngineBoardingDesk)
#undef AIRPORT_SET_UP_QUEUED

bool StartingTerminal::SetUpSeatPackage(EngineSeatPackage& twin, const DefaultBuildable& placed, const std::string& uid) {
    const SeatPackagePoints* points = placed.Template().SeatPackage();
    // Missing points and points without settings are reported alike, before the twin is touched.
    if (!points || !points->Info) {
        ReportMissing(uid, "seat package settings");
        return false;
    }
    twin.SetInfo(points->Info);
    twin.SetUID(uid);
    twin.SetPosition(placed.DefaultPosition());
    twin.SetRotation(placed.WorldRotation());
    // The seats read the package's settings: added once it has them.
    for (const AuthoredTransform& local : points->_seats) {
        const WorldTransform world = placed.LocalToWorld(local);
        twin.AddSeat(world.Position, world.Rotation);
    }
    return true;
}

std::unique_ptr<StartingTerminal> StartingTerminal::Build(const DefaultBuildables& defaults, int64_t activationDate) {
    // Uses new because the constructor is private and std::make_unique cannot reach it. The
    // terminal exists before the first twin is built, so if a later item throws, its destructor
    // unregisters the twins already stored.
    std::unique_ptr<StartingTerminal> terminal(new StartingTerminal());
    for (const DefaultBuildable& item : defaults.Items()) {
        switch (item.Kind()) {
            case BuildableTemplateKind::Entry:
                BuildEntry(defaults, item, activationDate, terminal->entryPoints_, terminal->entries_);
                break;
            case BuildableTemplateKind::CheckInDesk:
                // The twin's type is deduced from the destination vector, so passing another list
                // is all it takes to build another kind of equipment.
                BuildQueued(defaults, item, activationDate, terminal->entryPoints_, terminal->checkInDesks_);
                break;
            case BuildableTemplateKind::SecurityGate:
                BuildQueued(defaults, item, activationDate, terminal->entryPoints_, terminal->securityGates_);
                break;
            case BuildableTemplateKind::PoliceControl:
                BuildQueued(defaults, item, activationDate, terminal->entryPoints_, terminal->policeControls_);
                break;
            case BuildableTemplateKind::PAXService:
                BuildQueued(defaults, item, activationDate, terminal->entryPoints_, terminal->paxServices_);
                break;
            case BuildableTemplateKind::Shop:
                BuildQueued(defaults, item, activationDate, terminal->entryPoints_, terminal->shops_);
                break;
            case BuildableTemplateKind::SeatPackage: BuildSeatPackage(defaults, item, terminal->seatPackages_); break;
            // Boarding desks are built with the ramp that holds them; the airside and the service
            // buildings have their own set-up; the gate area is floor.
            default: break;
        }
    }
    return terminal;
}

// Runs while the members are still intact, so every twin is unregistered before any is freed. The
// members then go in reverse order of declaration: entryPoints_ is declared first and so outlives
// the twins that hold its addresses. Keep it first.
StartingTerminal::~StartingTerminal() {
    Unregister(seatPackages_);
    Unregister(shops_);
    Unregister(paxServices_);
    Unregister(policeControls_);
    Unregister(securityGates_);
    Unregister(checkInDesks_);
    std::vector<EngineEntry*>& registered = SimulationEngine::EngineEntries();
    for (const auto& entry : entries_) {
        // The list is searched by address and only this terminal's entries are erased, so
        // entrances added by others stay in their order. An entry that is no longer listed is
        // skipped.
        auto found = std::find(registered.begin(), registered.end(), entry.get());
        if (found != registered.end()) registered.erase(found);
    }
}

std::string StartingTerminal::Describe() const {
    // Seats are counted over all packages together, as the waiting points each package holds, and
    // appear once at the end of the line.
    size_t seats = 0;
    for (const auto& package : seatPackages_) seats += package->EngineWaitingPoints().size();
    return Uids("entries", entries_) + "; " + Uids("check-in desks", checkInDesks_) + "; " + Uids("security gates", securityGates_) +
           "; " + Uids("police controls", policeControls_) + "; " + Uids("passenger services", paxServices_) + "; " +
           Uids("shops", shops_) + "; " + Uids("seat packages", seatPackages_) + " with " + std::to_string(seats) + " seats";
}

}  // namespace airport
