/*
 * Ties a general aviation ramp in the scene to its simulation twin and to the first registered
 * taxiway. Flights added to the twin flow through the subscription made in Awake into the
 * simulation's flight list, and OnDestroy takes them out again. The taxiway supplies snap points
 * and wear, and holds hooks through which it can have the ramp's aircraft path adapted. The path
 * is shaped by mirroring local x: first the default adaptation, then, once the flux expansion is
 * unlocked, a second one that builds on its result.
 */
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"

#include <cmath>

#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/scene/builder/IGrid.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "platform/localization/Localization.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

namespace {

// The curve with each control point's local x (around `at`) replaced by `newX(x)`; y and z kept.
template <class NewX>
engine::BezierCurve WithLocalX(const engine::BezierCurve& curve, const engine::Transform& at, NewX newX) {
    std::vector<engine::Vector3> points;
    for (const engine::Vector3& point : curve.ControlPoints()) {
        // Working in the ramp's local space mirrors the curve across the ramp's own axis, whatever
        // its world rotation.
        engine::Vector3 local = at.InverseTransformPoint(point);
        local.x = newX(local.x);
        points.push_back(at.TransformPoint(local));
    }
    // Only curves of three or four control points are rebuilt; one of any other size comes back
    // unchanged.
    if (points.size() == 3) return engine::BezierCurve(points[0], points[1], points[2]);
    if (points.size() == 4) return engine::BezierCurve(points[0], points[1], points[2], points[3]);
    return curve;
}

engine::BezierCurve Negated(const engine::BezierCurve& curve, const engine::Transform& at) {
    return WithLocalX(curve, at, [](float x) { return -x; });
}

// The path's points keep their x when the entry point lies on the negative side, else are mirrored.
engine::BezierCurve BySide(const engine::BezierCurve& curve, const engine::Transform& at, float entryX) {
    // An entry x of -2 keeps a point at 3, while an entry x of 2 moves it to -3. Zero counts as
    // positive, so a ramp without an entry point gets the mirrored path.
    return WithLocalX(curve, at, [entryX](float x) { return entryX < 0.0f ? x : -x; });
}

}  // namespace

std::vector<IEquipment*> GeneralAviationRamp::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->GeneralAviationRamps()) : std::vector<IEquipment*>{};
}

void GeneralAviationRamp::Awake() {
    Equipment::Awake();
    // ObserveAdd reports later additions only, so this must be in place before flights are created
    // or restored. A flight joins the list even when there is no actions manager to take its
    // landing trigger.
    Tinkerholt::AddTo(Twin().Flights.ObserveAdd().Subscribe([](const rx::CollectionAddEvent<GeneralAviationFlight*>& added) {
        GeneralAviationFlight* flight = added.Value;
        if (!flight) return;
        if (GameEngineActionsManager* actions = GameEngineActionsManager::Current()) actions->AddTriggerLandingAction(*flight);
        SimulationEngine::FlightList().push_back(flight);
    }),
                      this);
}

void GeneralAviationRamp::OnDestroy() {
    // The hooks capture a raw `this`; left on the taxiway, they would call into a destroyed ramp.
    if (Taxiway* taxiway = hookedTaxiway_.Get()) taxiway->Twin().RemoveRampPathHooks(pathHooksHandle_);
    hookedTaxiway_.Reset();
    // The flights the twin owns go with it: the simulation's list must not keep them.
    std::vector<IFlight*>& flights = SimulationEngine::FlightList();
    for (GeneralAviationFlight* flight : Twin().Flights) std::erase(flights, static_cast<IFlight*>(flight));
    Equipment::OnDestroy();
}

Taxiway* GeneralAviationRamp::FirstTaxiway() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry && !registry->Taxiways().empty() ? registry->Taxiways().front() : nullptr;
}

void GeneralAviationRamp::RegisterPathHooks() {
    Taxiway* taxiway = FirstTaxiway();
    // Repeated calls must not register twice: a second run of the same adaptation could negate the
    // pushback curve again and undo the first.
    if (!taxiway || hookedTaxiway_.Get() == taxiway) return;
    // The handle belongs to the old taxiway, so it has to be used here before the new registration
    // overwrites it.
    if (Taxiway* old = hookedTaxiway_.Get()) old->Twin().RemoveRampPathHooks(pathHooksHandle_);
    TaxiwayRampPathHooks hooks;
    hooks.generalAviation = true;
    hooks.adaptAircraftPathForDefault = [this] { AdaptAircraftPathForDefault(); };
    hooks.adaptAircraftPathForAircraftFluxExpansion = [this] { AdaptAircraftPathForAircraftFluxExpansion(); };
    pathHooksHandle_ = taxiway->Twin().AddRampPathHooks(std::move(hooks));
    hookedTaxiway_ = taxiway;
}

void GeneralAviationRamp::InitializeFromSave(BuilderStatus status) {
    // The template set-up happens on the first call only; the base step, the hook check and the
    // wear update run on each call.
    if (!twinSetUp_) {
        StartingAirside::SetUpGeneralAviationRamp(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup(), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
    RegisterPathHooks();
    EnableTaxiwayOverlap(true);
}

void GeneralAviationRamp::EnableTaxiwayOverlap(bool enable) {
    // Passing false changes nothing; passing true copies the first taxiway's wear to the ramp's
    // material.
    if (!enable) return;
    if (const Taxiway* taxiway = FirstTaxiway()) UpdateWearMaterial(taxiway->WearPercentage());
}

// Takes the first snap point within SnapDistance, not the nearest, and turns the ramp to that
// point's angles at once. A search without a hit leaves a zero snap point and the taxilane flag
// off.
bool GeneralAviationRamp::NextToTaxiway(engine::Vector3 cursorPosition) {
    const Taxiway* taxiway = FirstTaxiway();
    _nextToTaxiwaySnapPoint = engine::Vector3();
    Twin().SetSnappedToTaxilane(false);
    if (!taxiway) return false;
    for (const Taxiway::SnapPoint& entry : taxiway->GetGeneralAviationSnapPoints()) {
        _nextToTaxiwaySnapPoint = engine::Vector3();
        Twin().SetSnappedToTaxilane(false);
        if (engine::Vector3::Distance(entry.first.first, cursorPosition) > SnapDistance) continue;
        _nextToTaxiwaySnapPoint = entry.first.first;
        transform()->SetEulerAngles(entry.first.second);
        Twin().SetSnappedToTaxilane(entry.second);
        return true;
    }
    return false;
}

engine::Vector3 GeneralAviationRamp::SnapToTaxiway() const {
    // A zero vector means that NextToTaxiway found nothing, so call that method first. Without a
    // grid the snap point is returned unconverted.
    if (_nextToTaxiwaySnapPoint == engine::Vector3()) return engine::Vector3();
    IGrid* grid = AssociatedGrid();
    return grid ? grid->ConvertPointToGridCoordinates(_nextToTaxiwaySnapPoint) : _nextToTaxiwaySnapPoint;
}

bool GeneralAviationRamp::IsMovable() {
    if (!Equipment::IsMovable()) return false;
    // The ramp must be both unoccupied and without flights, since a flight can exist while no
    // aircraft uses the ramp.
    if (!Twin().IsCurrentlyUsed().Value() && !Twin().HasFlights) return true;
    UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(RampIsUsedErrorKey));
    return false;
}

bool GeneralAviationRamp::TrySell() {
    if (Twin().HasFlights) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(RampIsUsedErrorKey));
        return false;
    }
    return Equipment::TrySell();
}

void GeneralAviationRamp::Activate() {
    Equipment::Activate();
    // A ramp activated while closed gets no flight here; SetClosed can create one when it reopens.
    if (!Twin().Closed().Value()) Twin().CreateGeneralAviationFlight(GameEngine::GetTime());
}

void GeneralAviationRamp::SetClosed(bool closed, int64_t closedToggleDate) {
    Equipment::SetClosed(closed, closedToggleDate);
    if (closed || Twin().IsCurrentlyUsed().Value()) return;
    // A flight whose take-off end time is still 0 is pending, so reopening adds none. With end
    // times 5000 and 0 the method returns; with 5000 and 7000 it creates a new flight.
    for (const GeneralAviationFlight* flight : Twin().Flights)
        if (flight && flight->RealTakeOffEndTime() == 0) return;
    Twin().CreateGeneralAviationFlight(GameEngine::GetTime());
}

void GeneralAviationRamp::PlaceBuildable() {
    Equipment::PlaceBuildable();
    EnableTaxiwayOverlap(true);
    // The default adaptation has to come first, because on the near side the expansion negates the
    // entry and path it leaves behind.
    AdaptAircraftPathForDefault();
    if (const Taxiway* taxiway = FirstTaxiway(); taxiway && taxiway->Twin().IsAircraftFluxExpansionUnlocked(GameEngine::GetTime()))
        AdaptAircraftPathForAircraftFluxExpansion();
}

void GeneralAviationRamp::RestoreInfoFromSave(const BuildableRow& buildableRow) {
    Equipment::RestoreInfoFromSave(buildableRow);
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return;
    FlightFilter filter;
    filter.rampUid = UID();
    // Bounds how far back flights are fetched: at time 10000 a span of 3000 would give a minimum
    // date of 7000.
    filter.minimumDate = GameEngine::GetTime() - RestoredFlightsSpan;
    Twin().SetFlightSavesList(save->FetchFlightsFromSave(filter));
    Twin().RestoreFromSave();
}

int64_t GeneralAviationRamp::GetRefundValue() const {
    int64_t refund = Equipment::GetRefundValue();
    // Each upgrade is optional and adds its own refund; saturating addition clamps a huge total
    // instead of letting it wrap. These are the same two upgrades that SaveUpgrades writes, so a
    // new one belongs in both methods.
    if (const auto* asphalt = Twin().Asphalt()) refund = SaturatingMath::Add(refund, asphalt->GetRefundValue());
    if (const auto* wearReduction = Twin().WearReduction()) refund = SaturatingMath::Add(refund, wearReduction->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> GeneralAviationRamp::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().Asphalt(), UID());
    service_upgrades::AppendRows(rows, Twin().WearReduction(), UID());
    return rows;
}

float GeneralAviationRamp::SideRuleEntryX(float localX) const {
    // fmod keeps the sign, so negative yaws are shifted into 0 to 360 before the comparison. For a
    // local x of 2, a yaw of -90 becomes 270 and gives -2, while 450 becomes 90 and gives 2.
    float yaw = std::fmod(Twin().Rotation().EulerAngles().y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw > 90.0f ? -localX : localX;
}

void GeneralAviationRamp::AdaptAircraftPathForDefault() {
    const engine::Transform& at = BuildableTransform();
    EnginePoint* entry = Twin().EntryPoint();
    engine::BezierCurve pushback = Twin().PushbackCurve();
    float entryX = entry ? at.InverseTransformPoint(entry->Position()).x : 0.0f;
    if (!IsPerpendicular()) {
        // Beyond FarSideZ a non-perpendicular ramp is left untouched here; only the flux expansion
        // adapts it.
        if (Twin().Position().z > FarSideZ) return;
        if (entry) {
            const engine::Vector3 local = at.InverseTransformPoint(entry->Position());
            entryX = SideRuleEntryX(local.x);
            // The entry point moves first and its new x then decides the path's side. An entry at
            // local x 5 with a yaw of 180 moves to -5, so the path keeps its x values.
            entry->SetPosition(at.TransformPoint(engine::Vector3(entryX, 0.0f, local.z)));
        }
        if (IsInverted()) pushback = Negated(pushback, at);
    } else {
        // A perpendicular ramp keeps its entry point, and its pushback is negated whether or not
        // it is inverted.
        pushback = Negated(pushback, at);
    }
    Twin().SetGeometry(BySide(Twin().AircraftPathCurve(), at, entryX), pushback, Twin().FuelHookPoint());
}

void GeneralAviationRamp::AdaptAircraftPathForAircraftFluxExpansion() {
    if (IsPerpendicular()) return;
    const engine::Transform& at = BuildableTransform();
    EnginePoint* entry = Twin().EntryPoint();
    const engine::Vector3 local = entry ? at.InverseTransformPoint(entry->Position()) : engine::Vector3();
    // The near side, including z equal to FarSideZ, already has its default layout, so entry and
    // path simply switch sides while the pushback stays. The change is relative: a second run
    // would switch them back.
    if (Twin().Position().z <= FarSideZ) {
        if (entry) entry->SetPosition(at.TransformPoint(engine::Vector3(-local.x, 0.0f, local.z)));
        Twin().SetGeometry(Negated(Twin().AircraftPathCurve(), at), Twin().PushbackCurve(), Twin().FuelHookPoint());
        return;
    }
    const float entryX = SideRuleEntryX(local.x);
    if (entry) entry->SetPosition(at.TransformPoint(engine::Vector3(entryX, 0.0f, local.z)));
    // The far side reverses the default's pushback rule: here the curve is negated when the ramp
    // is not inverted.
    const engine::BezierCurve pushback = IsInverted() ? Twin().PushbackCurve() : Negated(Twin().PushbackCurve(), at);
    Twin().SetGeometry(BySide(Twin().AircraftPathCurve(), at, entryX), pushback, Twin().FuelHookPoint());
}

template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
template class Equipment<EngineGeneralAviationRamp>;

}  // namespace airport
