/*
 * Runs a passenger ramp placed in the scene and keeps it in step with its twin, which holds the
 * flights, upgrades and path geometry. Set-up fills the twin and creates the zone objects and
 * texts once; a restore then fetches the saved flights, builds the planning from them and
 * schedules their actions, in that order. Linked desks stand in two lists, the ramp's and the
 * twin's, which change together when a desk is added, removed or stashed. Desk zones enter the
 * gate area once the ramp is active and leave it on removal. Selling, closing and moving first
 * pass checks on flights, desks or open ramps.
 */
#include "game/scene/buildables/airfield/Ramp.h"

#include <algorithm>
#include <cstdio>

#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/BoardingGateReactiveText.h"
#include "game/scene/buildables/airfield/RampReactiveText.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/BuildableTemplateObjects.h"
#include "game/scene/builder/BuilderArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "game/data/core/GameData.h"
#include "game/data/core/Utils.h"
#include "game/data/profiler/StopwatchManager.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GenericFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/passengers/EnginePoint.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/scene/views/vehicles/VehicleBubble.h"
#include "game/simulation/aircraft/IEngineRamp.h"

namespace airport {

namespace {

void Popup(const char* key) { UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(key)); }

// An aircraft's scene object finds its placed ramp through this (the boarding-gate text).
const bool kAircraftRampBinding = [] {
    // Both hooks are set during static initialization; the bool exists only to make this lambda
    // run. The registry is read at each call, so a ramp placed later is still found.
    Aircraft::RampBinding() = [](Aircraft& aircraft, const IEngineRamp& engineRamp) {
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!registry) return;
        for (Ramp* ramp : registry->Ramps())
            if (ramp && ramp->UID() == engineRamp.UID()) {
                ramp->InitBoardingGateText(aircraft);
                return;
            }
    };
    // A vehicle's bubble names the placed ramp it serves.
    VehicleBubble::RampName() = [](const IEngineRamp& engineRamp) {
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!registry) return std::string();
        // Matched by the address of the twin's IEngineRamp part, not by uid as above. No match
        // gives an empty name.
        for (Ramp* ramp : registry->Ramps())
            if (ramp && static_cast<const IEngineRamp*>(&ramp->Twin()) == &engineRamp) return ramp->RampName().Value();
        return std::string();
    };
    return true;
}();

// Stamps each saved row with the ramp's uid so that it can be traced to its owner. A null upgrade
// adds no row.
template <class Upgrade>
void AppendRows(std::vector<EquipmentUpgradeRow>& rows, const Upgrade* upgrade, const std::string& uid) {
    if (!upgrade) return;
    for (EquipmentUpgradeRow& row : upgrade->Save()) {
        row._buildableUid = uid;
        rows.push_back(std::move(row));
    }
}

}  // namespace

std::vector<IEquipment*> Ramp::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Ramps()) : std::vector<IEquipment*>{};
}

// The flag lets the set-up run once: a second pass would create the zones and texts again as
// further children of the ramp. The equipment's step runs on each call.
void Ramp::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpRamp(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup(), points_);
        CreateZonesAndTexts();
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

// Zone i comes from the template's zone i, an order InitBuildableZone relies on. Without ramp
// points no zone is made, yet the three texts still are.
void Ramp::CreateZonesAndTexts() {
    const BuildableConfiguration* configuration = Configuration();
    const RampPoints* points = configuration ? configuration->Template().Ramp() : nullptr;
    if (points) {
        for (size_t i = 0; i < points->_boardingDeskBuildableZones.size(); ++i) {
            const BoardingDeskBuildableZone& authored = points->_boardingDeskBuildableZones[i];
            engine::GameObject* zone = engine::GameObject::Create("BoardingDeskBuildableZone_" + std::to_string(i), transform());
            // Position, rotation and scale are local to the ramp, so the zones follow it when it
            // moves. A desk 3 wide and 2 deep gives the scale (3, 1, 2).
            zone->transform()->SetLocalPosition(authored.Zone.Position);
            zone->transform()->SetLocalRotation(engine::Quaternion::Euler(authored.Zone.EulerRotation));
            // The zone's box holds one desk of the kind it takes.
            if (const BuildableConfiguration* desk = authored.BoardingDesk)
                zone->transform()->SetLocalScale(engine::Vector3(static_cast<float>(desk->Width()), 1.0f, static_cast<float>(desk->Depth())));
            // Shown only while a desk that fits is placed.
            zone->SetActive(false);
            _boardingDeskBuildableZones.emplace_back(zone);
        }
    }
    rampInteriorReactiveText_ = engine::GameObject::Create("RampInteriorReactiveText", transform())->AddComponent<RampReactiveText>();
    rampExteriorReactiveText_ = engine::GameObject::Create("RampExteriorReactiveText", transform())->AddComponent<RampReactiveText>();
    boardingGateReactiveText_ = engine::GameObject::Create("BoardingGateReactiveText", transform())->AddComponent<BoardingGateReactiveText>();
}

// Does nothing until the set-up has created the text.
void Ramp::InitBoardingGateText(Aircraft& aircraft) {
    if (BoardingGateReactiveText* text = boardingGateReactiveText_.Get()) text->Init(aircraft);
}

// References whose object is gone are skipped, so callers can use each element without a null
// check.
std::vector<engine::GameObject*> Ramp::BoardingDeskBuildableZones() const {
    std::vector<engine::GameObject*> zones;
    for (const engine::Ref<engine::GameObject>& zone : _boardingDeskBuildableZones)
        if (engine::GameObject* object = zone.Get()) zones.push_back(object);
    return zones;
}

// Short haul takes the simple desk, medium and long haul the simple then the double one. This
// order must match the order of the zones on the ramp's template, because zones and desks are
// handed over as two parallel lists.
void Ramp::InitBuildableZone() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    BuilderArea* gateArea = registry ? registry->GateArea() : nullptr;
    if (!gateArea) return;
    std::vector<const char*> ids;
    switch (RampHaul()) {
        case HaulType::ShortHaul: ids = {BoardingDeskSimpleId}; break;
        case HaulType::MediumHaul:
        case HaulType::LongHaul: ids = {BoardingDeskSimpleId, BoardingDeskDoubleId}; break;
        default:
            engine::Debug::LogError("[Ramp] " + UID() + ": the haul type " + std::to_string(static_cast<int>(RampHaul())) +
                                    " is out of range for boarding-desk zones; no zone is added");
            return;
    }
    // The desks are gathered before the gate area is touched, so a missing second desk does not
    // leave a half-filled set of zones.
    std::vector<Buildable*> templates;
    for (const char* id : ids) {
        BuildableConfiguration* desk = nullptr;
        for (BuildableConfiguration* configuration : GameData::AllBuildableTemplates())
            if (configuration && configuration->Kind() == BuildableTemplateKind::BoardingDesk && configuration->Id() == id) {
                desk = configuration;
                break;
            }
        if (!desk) {
            engine::Debug::LogError("[Ramp] " + UID() + ": the content holds no boarding desk '" + id + "' for its zones; no zone is added");
            return;
        }
        templates.push_back(BuildableTemplateObjects::Get<BoardingDesk>(desk));
    }
    gateArea->AddBuildableZones(BuildableZoneType::EquipmentOfTheArea, BoardingDeskBuildableZones(), templates);
}

// Removal must come first; done afterwards, it would take away the zones just added.
void Ramp::UpdateBuildableZoneAfterRampMoved() {
    if (GameEngineBuildableManager* registry = placed_kinds::Registry())
        if (BuilderArea* gateArea = registry->GateArea()) gateArea->RemoveBuildableZones(BoardingDeskBuildableZones());
    InitBuildableZone();
}

// The order matters: the planning is built from the rows fetched before it, and the actions are
// scheduled from that planning. The watches time one step each: Ramp1 the equipment's restore,
// Ramp2 the fetch, Ramp3 the planning, Ramp4 the scheduling and Ramp5 the zones.
void Ramp::RestoreInfoFromSave(const BuildableRow& row) {
    StopwatchManager::StartWatch("Ramp1");
    Equipment::RestoreInfoFromSave(row);
    StopwatchManager::StopCurrentWatchAndStartWatch("Ramp2");
    RestorePlannedFlights();
    StopwatchManager::StopCurrentWatchAndStartWatch("Ramp3");
    InitRampPlanningFromSave();
    StopwatchManager::StopCurrentWatchAndStartWatch("Ramp4");
    AddFlightActionsToGameEngine();
    StopwatchManager::StopCurrentWatchAndStartWatch("Ramp5");
    if (CurrentBuilderStatus() == BuilderStatus::Active) InitBuildableZone();
    StopwatchManager::StopWatch("Ramp5");
}

// Works on whole UTC days. A Wednesday goes back 3 days to Sunday, then 6 to Monday, 9 in all.
// Sunday has the value 0 and must go back 7; with 0 it would end on the Monday of its own week, 6
// days back instead of 13.
int64_t Ramp::RestoredFlightsMinimumDate(int64_t gameTime) {
    DateTime date = Utils::ToDateTime(gameTime, DateTimeKind::Utc).Date();
    // Back to the last Sunday strictly before it, then to the Monday that starts that week.
    const int weekday = static_cast<int>(date.DayOfWeek());
    date = date.AddDays(-(weekday == 0 ? 7 : weekday));
    while (date.DayOfWeek() != DayOfWeek::Monday) date = date.AddDays(-1);
    return Utils::ToLong(date);
}

// Without a usable save the twin gets an empty list, and the planning step that follows still
// runs.
void Ramp::RestorePlannedFlights() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) {
        SetFlightsFromSave({});
        return;
    }
    // Every saved flight of this ramp since then, flown and cancelled ones included.
    SetFlightsFromSave(save->FetchFlightsFromSave(
        FlightFilter::GetFlightSelectWhereString(UID(), std::string(), FetchFlightsType::All, RestoredFlightsMinimumDate(GameEngine::GetTime()))));
}

// Replaces the whole planning. The rows are cleared only after the constructor has been given
// them, so they do not linger on the twin.
void Ramp::InitRampPlanningFromSave() {
    Twin().RampPlanning = RampPlanning(UID(), Twin().FlightSaves);
    Twin().FlightSaves.clear();
}

void Ramp::AddFlightActionsToGameEngine() { Twin().RampPlanning.AddFlightActionsToGameEngine(); }

// The zone objects themselves are not destroyed here; only their place in the gate area goes, so
// InitBuildableZone can add them again.
void Ramp::RemoveFromGameEngine() {
    Equipment::RemoveFromGameEngine();
    if (GameEngineBuildableManager* registry = placed_kinds::Registry())
        if (BuilderArea* gateArea = registry->GateArea()) gateArea->RemoveBuildableZones(BoardingDeskBuildableZones());
}

engine::Vector3 Ramp::GetCenterOfBuildableZone() const {
    const std::vector<engine::GameObject*> zones = BoardingDeskBuildableZones();
    return zones.empty() ? BuildableTransform().Position() : zones.front()->transform()->Position();
}

void Ramp::MoveCameraToRampBuildableZone() const {
    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->MoveCameraToTarget(GetCenterOfBuildableZone());
}

void Ramp::Start() {
    Equipment::Start();
    InitRampReactiveTexts();
}

// The name is set before the texts are bound to it. Both Start and Activate come here, so a text
// can be initialized more than once.
void Ramp::InitRampReactiveTexts() {
    SetFormattedName();
    if (RampReactiveText* text = rampInteriorReactiveText_.Get()) text->Init(rampName_);
    if (RampReactiveText* text = rampExteriorReactiveText_.Get()) text->Init(rampName_);
}

// The longest result, "A-2147483648", takes 12 characters and a terminator, so 16 are enough.
std::string Ramp::FormattedName(int32_t index) {
    char text[16];
    std::snprintf(text, sizeof text, "A%02d", index);
    return text;
}

void Ramp::SetFormattedName() { rampName_.SetValue(FormattedName(Index())); }

std::string Ramp::BuildableName() const { return Equipment::BuildableName() + " " + rampName_.Value(); }

void Ramp::Activate() {
    Equipment::Activate();
    InitBuildableZone();
    InitRampReactiveTexts();
}

void Ramp::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetSnappedToTaxilane(true);
    SetFormattedName();
    // A ramp registered active has its zones, also one placed active without an activation (the
    // default ramp of a new game); a zone already standing is not added twice.
    if (CurrentBuilderStatus() == BuilderStatus::Active) InitBuildableZone();
}

// Compares enum values, so HaulType must stay ordered from the shortest haul to the longest.
bool Ramp::CanHoldFlight(HaulType aircraftHaulType) const {
    return static_cast<int32_t>(RampHaul()) >= static_cast<int32_t>(aircraftHaulType);
}

// The bound is inclusive: at time 1000 a take-off ending at 1000 still counts, one ending at 999
// does not. Null entries are skipped.
bool Ramp::HasActiveFlights() const {
    const int64_t now = GameEngine::GetTime();
    const std::vector<PAXFlight*>& flights = Twin().RampPlanning.Flights();
    return std::any_of(flights.begin(), flights.end(), [now](const PAXFlight* flight) { return flight && flight->TheoreticalTakeOffEndTime() >= now; });
}

// Active flights refuse even a closed ramp. Without them a closed ramp passes, since losing it
// leaves the number of open ramps unchanged. A registered open ramp counts itself, so a count of 1
// means it is the last one, while 2 lets it go.
bool Ramp::CheckCanSellOrClose() const {
    if (HasActiveFlights()) {
        Popup(RampHasActiveFlightsErrorKey);
        return false;
    }
    if (Twin().Closed().Value()) return true;
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    int32_t open = 0;
    if (registry)
        for (const Ramp* ramp : std::as_const(registry->Ramps()))
            if (ramp && !ramp->Twin().Closed().Value()) ++open;
    if (open == 1) {
        Popup(LastRampErrorKey);
        return false;
    }
    return true;
}

// Stops at the first reason found, so at most one of these two popups opens. A desk that is ready
// to activate still counts as under construction. The desks need no null check because
// AddBoardingDesk refuses null.
bool Ramp::IsMovable() {
    if (!Equipment::IsMovable()) return false;
    if (HasActiveFlights()) {
        Popup(MoveRampActiveFlightsErrorKey);
        return false;
    }
    const bool deskInConstruction = std::any_of(boardingDesks_.begin(), boardingDesks_.end(), [](const BoardingDesk* desk) {
        return desk->CurrentBuilderStatus() == BuilderStatus::BeingConstructed || desk->CurrentBuilderStatus() == BuilderStatus::ReadyToActivate;
    });
    if (deskInConstruction) {
        Popup(MoveRampBoardingDeskInConstructionKey);
        return false;
    }
    return true;
}

// After a refusal the equipment's sale is not tried.
bool Ramp::TrySell() { return CheckCanSellOrClose() && Equipment::TrySell(); }

// The desks go first, so that they reach the stash instead of staying linked to a sold ramp.
void Ramp::Sell() {
    StashAllBoardingDesks();
    Equipment::Sell();
}

void Ramp::Stash() {
    StashAllBoardingDesks();
    Equipment::Stash();
}

// False means refused, with the ramp's state left as it was. Opening skips the check, so active
// flights do not block it.
bool Ramp::ToggleClose(bool closed, int64_t closedToggleDate) {
    if (closed && !CheckCanSellOrClose()) return false;
    SetClosed(closed, closedToggleDate);
    return true;
}

// SaturatingMath::Add replaces a plain +, whose signed overflow is undefined. An upgrade the twin
// lacks adds nothing.
int64_t Ramp::GetRefundValue() const {
    int64_t refund = Equipment::GetRefundValue();
    if (const auto* asphalt = Twin().Asphalt()) refund = SaturatingMath::Add(refund, asphalt->GetRefundValue());
    if (const auto* wearReduction = Twin().WearReduction()) refund = SaturatingMath::Add(refund, wearReduction->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> Ramp::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    AppendRows(rows, Twin().Asphalt(), UID());
    AppendRows(rows, Twin().WearReduction(), UID());
    return rows;
}

// A null or already linked desk is ignored, which keeps the two lists free of duplicates.
void Ramp::AddBoardingDesk(BoardingDesk* desk) {
    if (!desk || std::find(boardingDesks_.begin(), boardingDesks_.end(), desk) != boardingDesks_.end()) return;
    boardingDesks_.push_back(desk);
    Twin().AddBoardingDesk(&desk->Twin());
    if (CurrentBuilderStatus() != BuilderStatus::Active) SetBuilderStatus(BuilderStatus::Active, true);
}

// A desk that is not linked returns early, without a message. The message goes out last, so
// listeners find both lists already without the desk.
void Ramp::RemoveBoardingDesk(BoardingDesk* desk) {
    const auto found = std::find(boardingDesks_.begin(), boardingDesks_.end(), desk);
    if (found == boardingDesks_.end()) return;
    boardingDesks_.erase(found);
    auto& twins = Twin().BoardingDesks;
    twins.erase(std::remove(twins.begin(), twins.end(), &desk->Twin()), twins.end());
    platform::Messenger::Broadcast<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, this);
}

void Ramp::StashAllBoardingDesks() {
    bool stashed = false;
    // The body shrinks the list, so the loop takes the last desk until none is left instead of
    // holding an iterator.
    while (!boardingDesks_.empty()) {
        BoardingDesk* desk = boardingDesks_.back();
        auto& twins = Twin().BoardingDesks;
        twins.erase(std::remove(twins.begin(), twins.end(), &desk->Twin()), twins.end());
        // Only an open desk is closed, dated and written to the save; one already closed keeps its
        // earlier date.
        if (!desk->Twin().Closed().Value()) {
            desk->Twin().Closed().SetValue(true);
            desk->Twin().SetClosedToggleDate(GameEngine::GetTime());
            if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateIsBuildableClosed(desk->GetTableName(), *desk);
        }
        // Unlinked before it is stashed: a RemoveBoardingDesk call for this desk during the stash
        // would find nothing and send no second message.
        boardingDesks_.pop_back();
        GameEngineBuildableManager::StashBuildable(desk);
        stashed = true;
    }
    // A ramp without desks opens no popup and sends no message.
    if (!stashed) return;
    Popup(MoveRampBoardingDesksStashedKey);
    platform::Messenger::Broadcast<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, this);
}

// The flip is done in the ramp's local space, so it follows the ramp's rotation: a curve point at
// local (4, 1, 10) goes to (-4, 1, 10). A second call flips x back, so each call changes the side.
void Ramp::AdaptAircraftPathForAircraftFluxExpansion() {
    const engine::Transform& at = BuildableTransform();
    auto mirror = [&at](engine::Vector3 world) {
        engine::Vector3 local = at.InverseTransformPoint(world);
        local.x = -local.x;
        return at.TransformPoint(local);
    };
    // Unlike the curve points, the entry point also has its local height set to 0: (4, 1, 10)
    // becomes (-4, 0, 10).
    if (EnginePoint* entry = Twin().EntryPoint()) {
        engine::Vector3 local = at.InverseTransformPoint(entry->Position());
        entry->SetPosition(at.TransformPoint(engine::Vector3(-local.x, 0, local.z)));
    }
    // Curves of three or four control points are rebuilt; one of another size is returned
    // unchanged.
    auto mirrored = [&mirror](const engine::BezierCurve& curve) {
        std::vector<engine::Vector3> points;
        for (const engine::Vector3& point : curve.ControlPoints()) points.push_back(mirror(point));
        if (points.size() == 3) return engine::BezierCurve(points[0], points[1], points[2]);
        if (points.size() == 4) return engine::BezierCurve(points[0], points[1], points[2], points[3]);
        return curve;
    };
    // SetGeometry takes all three parts together, so the pushback curve and the fuel point are
    // passed back as they are.
    Twin().SetGeometry(mirrored(Twin().AircraftPathCurve()), Twin().PushbackCurve(), Twin().FuelHookPoint());
}

// The header declares these extern, so this is where their code is generated for other units to
// link against.
template class BuildableWithEngineEquivalent<EngineRamp>;
template class Equipment<EngineRamp>;

}  // namespace airport
