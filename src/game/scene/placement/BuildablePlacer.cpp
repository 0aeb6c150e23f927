/*
 * Runs the placement of one held buildable, from the choice in the builder or a long press,
 * through dragging and rotating, to confirming, cancelling or stashing. The held buildable lives
 * in HeldBuildable and is mirrored in a reactive value; most methods act on it and return early
 * without one. Each drag step stores a final position and a validity result, which confirming
 * checks again before it pays, registers and saves. Touch input arrives through camera hooks set
 * in Awake, and the builder's choice through a messenger listener added once the save is loaded.
 * ResetCurrentBuildable ends a placement and has to run before the edit bar closes.
 */
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/BuilderLayers.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <utility>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/BuildableRow.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/BuilderConfig.h"
#include "game/scene/builder/BuilderLayers.h"
#include "game/scene/buildables/core/BuildableFinancialCategory.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/HeldBuildable.h"
#include "game/scene/builder/IGrid.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/GameInteractions.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace {

// The current placer, written by Awake and cleared by OnDestroy, the destructor and the runtime
// reset. It is null outside a scene that has one, so users test it.
BuildablePlacer*& Live() {
    static BuildablePlacer* live = nullptr;
    return live;
}
// A function-local static is built on first use, so code can subscribe in whatever order static
// initializers run, and even while no placer exists.
rx::Subject<rx::Unit>& Placed() {
    static rx::Subject<rx::Unit> placed;
    return placed;
}
// Both pieces of state live outside the component, so they would outlast it without this reset.
const RuntimeReset kReset("builder.BuildablePlacer", [] {
    HeldBuildable::Clear();
    Live() = nullptr;
});

// Replaces the first "{0}" only, 3 being the length of that marker; a pattern without the marker
// comes back unchanged.
std::string Format(const char* pattern, const std::string& value) {
    std::string text(pattern);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string NameOf(const Buildable* buildable) { return buildable && buildable->gameObject() ? buildable->gameObject()->Name() : std::string(); }

GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// fmod keeps the sign of its input, so negative results are lifted by a full turn: -90 becomes
// 270, and 450 becomes 90.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

// The world-object hits the focuser reads, without allocating: the placer's reusable list.
void CopyHits(const std::array<engine::RaycastHit, BuildablePlacer::kBufferHits>& hits, int count, std::vector<RaycastHit>& out) {
    // clear keeps the capacity reserved in the constructor, so refilling up to kBufferHits entries
    // does not grow the vector. The count must not exceed that size, as it indexes the array
    // directly.
    out.clear();
    for (int i = 0; i < count; ++i) out.push_back({hits[static_cast<size_t>(i)].transform, hits[static_cast<size_t>(i)].distance});
}

Ray ToGridRay(const engine::Ray& ray) { return Ray{ray.origin, ray.direction}; }

std::vector<Ray> SnapRays(Buildable& buildable) {
    std::vector<Ray> rays;
    for (const BuildableRay& ray : buildable.GetSnapRays()) rays.push_back(Ray{ray.origin, ray.direction});
    return rays;
}

// Starts at the transform itself and walks up, so the nearest match wins. A null transform, or a
// chain without the component, gives null.
template <class T>
T* InParents(engine::Transform* transform) {
    for (engine::Transform* t = transform; t; t = t->Parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// One entry per ramp with the data the camera needs; the list is empty while there is no engine or
// registry.
std::vector<CameraRampDesks> RampsForCamera() {
    std::vector<CameraRampDesks> out;
    GameEngineBuildableManager* registry = Manager();
    if (!registry) return out;
    for (Ramp* ramp : std::as_const(registry->Ramps()))
        if (ramp) out.push_back({ramp->RampHaul(), static_cast<int>(ramp->BoardingDesks().size()), ramp->GetCenterOfBuildableZone()});
    return out;
}

// What the camera rig asks of the buildables (the placer's own operations are set by its instance).
const bool kCameraHooks = [] {
    // These are filled during static initialization, before a placer exists, so they read only
    // static state or their argument. Each accepts null: a null buildable gives false, a zero
    // position or an empty tag, and an area without a centre gives nullopt.
    CameraBuilderHooks& hooks = CameraBuilder();
    hooks.buildableBeingPlaced = [] { return BuildablePlacer::BuildableBeingPlaced(); };
    hooks.isInterior = [](const Buildable* b) { return b && b->IsInterior(); };
    hooks.isBoardingDesk = [](const Buildable* b) { return dynamic_cast<const BoardingDesk*>(b) != nullptr; };
    hooks.position = [](const Buildable* b) { return b ? b->transform()->Position() : engine::Vector3{}; };
    hooks.equipmentAreaTag = [](const Buildable* b) { return b ? b->EquipmentAreaTag() : std::string(); };
    hooks.areaCenter = [](const BuilderArea* area) -> std::optional<engine::Vector3> {
        if (!area || !area->CenterPoint()) return std::nullopt;
        return area->CenterPoint()->Position();
    };
    hooks.ramps = RampsForCamera;
    return true;
}();

}  // namespace

// The selectedListener id has a meaning only once listening is true, which Initialize sets after
// adding the listener.
struct BuildablePlacer::Subscriptions {
    rx::CompositeDisposable all;
    platform::ListenerId selectedListener{};
    bool listening = false;
};

// Members are initialized in their declaration order, so the subject has to be declared ahead of
// the observable built from it.
BuildablePlacer::BuildablePlacer()
    : _onConstructionRequestSubject(std::make_shared<rx::Subject<Buildable*>>()),
      _onConstructionRequest(*_onConstructionRequestSubject),
      _buildableStatusEnteringEditMode(BuilderStatus::None) {
    _selectableHits.reserve(kBufferHits);
}

BuildablePlacer::~BuildablePlacer() {
    // The comparison matters when another placer has already taken over in Awake: destroying this
    // one must not clear the newer pointer.
    if (Live() == this) Live() = nullptr;
    if (_subscriptions) {
        _subscriptions->all.Dispose();
        // The messenger keeps its listener apart from the composite, so Dispose does not cover it.
        // A placer destroyed before Initialize never added one and must not pass on an unset id.
        if (_subscriptions->listening)
            platform::Messenger::RemoveListener(BroadcastEvents::BuildableSelectedInBuilder, _subscriptions->selectedListener);
        delete _subscriptions;
    }
}

BuildablePlacer* BuildablePlacer::Instance() { return Live(); }

BuildablePlacer* BuildablePlacer::CreateInScene() {
    engine::GameObject* object = engine::GameObject::Create("BuildablePlacer");
    return object->AddComponent<BuildablePlacer>();
}

rx::Subject<rx::Unit>& BuildablePlacer::OnBuildablePlaced() { return Placed(); }

Buildable* BuildablePlacer::CurrentBuildable() { return HeldBuildable::Get(); }

// Works without a placer, in which case only HeldBuildable changes. Unlike
// SetCurrentBuildableBeingMoved it leaves the crash report key alone.
void BuildablePlacer::SetCurrentBuildable(Buildable* buildable) {
    HeldBuildable::Set(engine::Ref<Buildable>(buildable));
    if (BuildablePlacer* placer = Live()) placer->_currentBuildableBeingMoved.SetValue(buildable);
}

void BuildablePlacer::Awake() {
    Live() = this;
    _subscriptions = new Subscriptions();
    // The screen stack may still point at the element while the scene goes down: elements are kept
    // for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    // The static list owns the element and _screenElement only borrows it, so the placer must not
    // delete it. Each Awake adds another element to the list.
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "BuilderEditMode"));
    _screenElement = kept->back().get();
    // A holder that was already set is kept; the new object is only a fallback. PlaceBuildable
    // parents placed buildables under it.
    if (!_infrastructureHolder) _infrastructureHolder = engine::GameObject::Create("Infrastructure")->transform();
    // Unless set, a tap looks for world objects (aircraft, vehicles, passengers) on every layer a
    // cast takes but the builder's floors and footprints: with no layer, no tap selected anything.
    if (_layerSelectable == 0)
        _layerSelectable = engine::Physics::kDefaultRaycastLayers & ~((1 << BuilderLayers::Layer(BuilderLayers::kGround)) |
                                                                      (1 << BuilderLayers::Layer(BuilderLayers::kEquipment)) |
                                                                      (1 << BuilderLayers::Layer(BuilderLayers::kWorldGround)));
    // The camera's touch controller and the buildable menu reach the placer through these.
    CameraBuilderHooks& hooks = CameraBuilder();
    // The hooks are not cleared when the placer goes away, so each captures a Ref and tests it
    // before calling. Capturing a plain this would leave a dangling pointer behind.
    engine::Ref<BuildablePlacer> self(this);
    hooks.unselectAll = [self] { if (self) self->UnselectAll(); };
    hooks.cursorOverEquipment = [self](const engine::Ray& ray) { return self && self->PlayerCursorOverEquipment(ray); };
    hooks.touchTap = [self](const engine::Ray& ray) { if (self) self->PlayerTouchTap(ray); };
    hooks.touchHold = [self](const engine::Ray& ray) { if (self) self->PlayerTouchHold(ray); };
    hooks.touchMoveWithInfrastructure = [self](const engine::Ray& ray) { if (self) self->PlayerTouchMoveWithInfrastructure(ray); };
    hooks.resetHoveredEquipment = [self] { if (self) self->ResetHoveredEquipment(); };
    hooks.touchCanceled = [self] { if (self) self->DevicePlayerTouchCanceled(); };
    hooks.spawnEquipmentAnimation = [self](Buildable* b, engine::Vector3 at) { if (self) self->SpawnEquipmentAnimation(b, at); };
}

void BuildablePlacer::Start() {
    engine::Ref<BuildablePlacer> self(this);
    // Initialize walks the buildables in the registry, so it waits for the save to be loaded.
    // Where drops the false values and Take(1) ends the subscription after the first true.
    _subscriptions->all.Add(rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded()).Where([](const bool& v) { return v; }).Take(1).Subscribe([self](const bool&) {
        if (self) self->Initialize();
    }));
}

// Stops the reactive callbacks as soon as the component is destroyed; the messenger listener and
// the Subscriptions object itself are left to the destructor.
void BuildablePlacer::OnDestroy() {
    if (_subscriptions) _subscriptions->all.Dispose();
    if (Live() == this) Live() = nullptr;
}

void BuildablePlacer::Initialize() {
    // A second run would add another messenger listener and overwrite the id of the first, which
    // could then no longer be removed.
    if (_initialized) return;
    _initialized = true;
    engine::Ref<BuildablePlacer> self(this);
    _subscriptions->selectedListener = platform::Messenger::AddListener<Buildable*, BuildableSkin*>(
        BroadcastEvents::BuildableSelectedInBuilder, [self](Buildable* model, BuildableSkin* skin) {
            if (self) self->InstantiateEquipmentOnGrid(model, skin);
        });
    _subscriptions->listening = true;
    _worldGroundLayerMask = engine::LayerMask::GetMask({"WorldGround"});
    _hoveredBuildableId.clear();
    // Hiding the edit bar, by whatever route, reaches OnVisibilityChanged and so cancels the
    // placement in progress.
    _subscriptions->all.Add(_screenElement->IsVisible().Subscribe([self](const bool& visible) {
        if (self) self->OnVisibilityChanged(visible);
    }));
    AddExistingBuildablesToGrids();
}

void BuildablePlacer::AddExistingBuildablesToGrids() {
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return;
    // Active and inactive buildables are copied into one list first, so a change to the registry's
    // own lists by the calls below cannot invalidate the loop.
    std::vector<Buildable*> all(manager->Buildables().begin(), manager->Buildables().end());
    all.insert(all.end(), manager->InactiveBuildables().begin(), manager->InactiveBuildables().end());
    for (Buildable* buildable : all) {
        if (!buildable) continue;
        // The registry's own loading already took their cells; a second take would count twice.
        if (buildable->AssociatedGrid()) continue;
        // The grid has to be assigned before the cells are taken. Taxiways go through their own
        // construction step instead of the plain AddToBuilderGrid.
        buildable->SetGrid(GridManager::GetGrid(buildable->IsInterior()));
        if (auto* taxiway = dynamic_cast<Taxiway*>(buildable))
            taxiway->ConstructTaxiwayAfterLoading();
        else
            buildable->AddToBuilderGrid();
    }
}

// Does nothing when no buildable is held. TryToPlaceCurrentBuildable depends on that: it releases
// the buildable first and closes the bar afterwards, so a confirmed placement is not cancelled.
void BuildablePlacer::OnVisibilityChanged(bool isVisible) {
    if (!isVisible && BuildableBeingPlaced()) CancelCurrentBuildable();
}

// Keeps the static holder, the reactive value and the crash report key in step. Passing null ends
// the hold and empties the key.
void BuildablePlacer::SetCurrentBuildableBeingMoved(Buildable* buildable) {
    HeldBuildable::Set(engine::Ref<Buildable>(buildable));
    _currentBuildableBeingMoved.SetValue(buildable);
    CrashlyticsCustomKeys::SetCurrentBuildableKey(buildable ? buildable->BuildableId() : std::string());
}

engine::Vector3 BuildablePlacer::CurrentBuildablePosition() const {
    Buildable* buildable = CurrentBuildable();
    return buildable ? buildable->transform()->Position() : engine::Vector3{};
}

// The reactive value is published even when nothing is held, so observers get the position in both
// cases.
void BuildablePlacer::SetCurrentBuildablePosition(engine::Vector3 position) {
    if (Buildable* buildable = CurrentBuildable()) buildable->transform()->SetPosition(position);
    _positionReactive.SetValue(position);
}

// The grid follows the view the player is looking at, not the held buildable: the exterior view
// gives GetGrid(false) and the terminal view GetGrid(true). GetDistanceToGridPlane makes the other
// choice while something is held.
IGrid* BuildablePlacer::CurrentGrid() const { return GridManager::GetGrid(!UIManager::IsExteriorView().Value()); }

// Reads the held buildable, so it must be called while one is held; with none it falls back to
// EquipmentOfTheArea, which would be the wrong zone for an ornament.
BuildableZoneType BuildablePlacer::GetBuildableZoneType() const {
    Buildable* buildable = CurrentBuildable();
    return buildable && buildable->EquipmentAreaTag() == AllAreasTag ? BuildableZoneType::Ornament : BuildableZoneType::EquipmentOfTheArea;
}

BuilderArea* BuildablePlacer::CurrentBuildableArea() const {
    Buildable* buildable = CurrentBuildable();
    return buildable ? buildable->AssociatedArea() : nullptr;
}

// The footprint in world axes, with no height. A buildable 4 wide and 2 deep takes 2 along x and 4
// along z once it stands perpendicular.
engine::Bounds BuildablePlacer::BuildableBounds(const Buildable& buildable) {
    const bool turned = buildable.IsPerpendicular();
    const float width = static_cast<float>(turned ? buildable.BuildableDepth() : buildable.BuildableWidth());
    const float depth = static_cast<float>(turned ? buildable.BuildableWidth() : buildable.BuildableDepth());
    return engine::Bounds(buildable.transform()->Position(), engine::Vector3(width, 0.0f, depth));
}

// Keeps the whole footprint inside, not just its centre, by pulling each limit in by the
// half-size. With an area from x 0 to 20 and a half-width of 2, the centre may range from 2 to 18,
// so 19 becomes 18. The height is not touched.
engine::Vector3 BuildablePlacer::ClampPositionInAreaBounds(engine::Vector3 p, const engine::Bounds& buildableBounds,
                                                           const engine::Bounds& areaBounds) {
    const engine::Vector3 min = areaBounds.Min(), max = areaBounds.Max(), e = buildableBounds.extents;
    // The lower limit is tested first: an area narrower than the buildable clamps to it.
    if (p.x < min.x + e.x)
        p.x = min.x + e.x;
    else if (p.x > max.x - e.x)
        p.x = max.x - e.x;
    if (p.z < min.z + e.z)
        p.z = min.z + e.z;
    else if (p.z > max.z - e.z)
        p.z = max.z - e.z;
    return p;
}

// Clamps for the held buildable with its present rotation. Without a held buildable or an
// associated area the position comes back unchanged.
engine::Vector3 BuildablePlacer::ClampPositionInAreaBounds(engine::Vector3 position) {
    Buildable* buildable = CurrentBuildable();
    BuilderArea* area = CurrentBuildableArea();
    if (!buildable || !area) return position;
    engine::Bounds areaBounds;
    areaBounds.center = area->AreaBounds().center;
    areaBounds.extents = area->AreaBounds().extents;
    return ClampPositionInAreaBounds(position, BuildableBounds(*buildable), areaBounds);
}

// Advances by at most step and never overshoots: from x 0 towards x 10 with a step of 4 it gives
// 4, and with 3 left to go it returns the target itself. The zero-distance test keeps the division
// below from dividing by zero, even for a negative step.
engine::Vector3 BuildablePlacer::MoveTowards(engine::Vector3 current, engine::Vector3 target, float step) {
    const engine::Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance == 0.0f || distance <= step) return target;
    return current + delta / distance * step;
}

void BuildablePlacer::GreyModeBubbles(const std::string& buildableId, bool display, bool /*includeInactive*/) {
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return;
    for (Buildable* other : manager->Buildables())
        if (other && other->BuildableId() == buildableId) other->DisplayGreyModeInfoBubble(display);
}

// ---- starting a placement ----

void BuildablePlacer::InstantiateEquipmentOnGrid(Buildable* model, BuildableSkin* skin) {
    if (!model) return;
    // The request is announced before the area and the instance are checked, so subscribers also
    // hear of requests that end without a placement.
    _onConstructionRequestSubject->OnNext(model);
    // Only a decoration is remembered, because it is what TryToPlaceCurrentBuildable starts again
    // after a placement. Other kinds clear the reference so that an earlier decoration is not
    // repeated.
    _lastBuildablePlaced = model->IsDecoration() ? engine::Ref<Buildable>(model) : engine::Ref<Buildable>();
    GameEngineBuildableManager* manager = Manager();
    BuilderArea* area = nullptr;
    if (manager)
        for (BuilderArea* candidate : manager->AllAreas())
            if (candidate && candidate->AreaTag() == model->EquipmentAreaTag()) {
                area = candidate;
                break;
            }
    // Nothing has been created or held at this point, so leaving here needs no cleanup.
    if (!area) {
        engine::Debug::LogError(std::string(kAreaNotFoundLog) + NameOf(model));
        return;
    }
    Buildable* instance = CreateBuildable(model);
    if (!instance) return;
    // Held from here on: the reset and cancel paths find the instance only through this.
    SetCurrentBuildableBeingMoved(instance);
    instance->SetSkinAndApply(skin);
    // The exit point has priority when the model asks for both. If the wanted point is missing,
    // the instance keeps the rotation it was created with.
    if (model->MustFaceExitPoint() && area->ExitPoint())
        instance->transform()->SetRotation(area->ExitPoint()->Rotation());
    else if (model->MustFaceEntryPoint() && area->EntryPoint())
        instance->transform()->SetRotation(area->EntryPoint()->Rotation());
    area->ShowBuildableZones(model->EquipmentAreaTag() == AllAreasTag ? BuildableZoneType::Ornament : BuildableZoneType::EquipmentOfTheArea,
                             instance);
    // Confirming and cancelling read this flag to decide whether the player stays in the builder
    // or returns to the homepage.
    _actionOriginatedFromBuilder = true;
    SetEditModeOn(true);
    UIManager::ActivateGlobalGreyMode(true);
    GreyModeBubbles(model->BuildableId(), true, false);
    // This branch does not position the instance itself; the camera rig has the
    // spawnEquipmentAnimation hook from Awake for that.
    if (PlayerCamera* camera = PlayerCamera::Instance()) {
        camera->BuilderTransitionToSpecificArea(area, instance);
        camera->BuildableBeingMoved();
    } else {
        // Without a camera rig (tests of the placer alone) the buildable appears at its area's centre.
        SpawnEquipmentAnimation(instance, area->CenterPoint() ? area->CenterPoint()->Position() : area->AreaBounds().center);
    }
}

// Stock comes first, so a stored buildable returns with its saved details. If the inventory counts
// one but no stash row matches, a fresh instance is made instead.
Buildable* BuildablePlacer::CreateBuildable(Buildable* model) {
    if (BuildableExtensions::ExistInInventory(*model))
        if (Buildable* restored = CreateBuildableFromStash(model)) return restored;
    return CreateNewBuildable(model);
}

Buildable* BuildablePlacer::CreateBuildableFromStash(Buildable* model) {
    std::shared_ptr<BuildableRow> chosen;
    // The loop does not stop at a match, so of several matching rows the last one is restored.
    for (const std::shared_ptr<BuildableRow>& row : model->GetStashedBuildablesOfSameType())
        if (row && row->TemplateId() == model->BuildableId()) chosen = row;
    if (!chosen) return nullptr;
    Buildable* instance = CreateNewBuildable(model);
    if (instance) instance->RestoreInfoFromSave(*chosen);
    return instance;
}

// Returns null after telling the player when the asset cannot be created or carries no Buildable
// component, so callers only have to stop.
Buildable* BuildablePlacer::CreateNewBuildable(Buildable* model) {
    engine::GameObject* object = GameAssetCache::InstantiateBuildable(model->BuildableId());
    Buildable* instance = object ? object->GetComponent<Buildable>() : nullptr;
    if (!instance) {
        // An object without the component would otherwise stay in the scene with nobody holding
        // it.
        if (object) engine::Object::DestroyImmediate(object);
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(EquipmentUnavailableLocKey));
        return nullptr;
    }
    return instance;
}

void BuildablePlacer::SpawnEquipmentAnimation(Buildable* buildable, engine::Vector3 spawnPosition) {
    if (!buildable) return;
    BuilderArea* area = buildable->AssociatedArea();
    // Ornaments may go in any area, so only buildables tied to one area are clamped. The clamp
    // comes before the grid snap, which then picks the nearest cell to the clamped point.
    if (buildable->EquipmentAreaTag() != AllAreasTag && area) {
        engine::Bounds areaBounds;
        areaBounds.center = area->AreaBounds().center;
        areaBounds.extents = area->AreaBounds().extents;
        spawnPosition = ClampPositionInAreaBounds(spawnPosition, BuildableBounds(*buildable), areaBounds);
    }
    if (IGrid* grid = CurrentGrid()) spawnPosition = grid->GetNearestCellOnGrid(spawnPosition);
    // The height is set after the snap, so the buildable's own placement height wins over the one
    // the grid returned.
    spawnPosition.y = buildable->HeightPlacement();
    // The hook can pass in a buildable that is not held yet, and the next call moves whichever one
    // is held, so holding comes first.
    SetCurrentBuildableBeingMoved(buildable);
    SetCurrentBuildablePosition(spawnPosition);
    buildable->SetGrid(GridManager::GetGrid(buildable->IsInterior()));
    buildable->InitializeForPlacement();
    // Confirming places the buildable at this stored position, so it has to be valid even if the
    // player never drags.
    _finalPlacementPosition = spawnPosition;
    // Drops the ground point of an earlier drag; otherwise a first ray that misses the ground
    // would pull the new buildable there.
    _lastDragGroundPoint.reset();
    UIElementsDisplayer::ShowBuildableInteractiveMenu(buildable, true, buildable->CanRotate());
    if (auto* ramp = dynamic_cast<GeneralAviationRamp*>(buildable)) {
        (void)ramp;
        GameEngineBuildableManager* manager = Manager();
        // The first taxiway is the one asked to show the general-aviation zones;
        // ResetCurrentBuildable switches them off through the same entry.
        if (manager && !manager->Taxiways().empty() && manager->Taxiways()[0])
            manager->Taxiways()[0]->DisplayGeneralAviationBuildableZones(true);
    } else if (dynamic_cast<BoardingDesk*>(buildable) && buildable->AnyCornerInsideBuildableZone() && area) {
        const auto [position, angles] = area->SnapInArea(SnapRays(*buildable));
        // A zero position is read as no snap found, and the spawn point then stands.
        if (position.SqrMagnitude() > 0) {
            buildable->transform()->SetPosition(position);
            if (buildable->MustStickToWall()) buildable->transform()->SetEulerAngles(angles);
            _finalPlacementPosition = position;
        }
    }
    // Checked once at spawn so that the confirm button shows the right state before the first
    // drag.
    _canPlaceCurrentBuildable = CanPlaceCurrentBuildable();
    UIElementsDisplayer::UpdateBuildableInteractiveMenu(_canPlaceCurrentBuildable.first);
    SetEditModeOn(true);
    const engine::Vector3 at = buildable->transform()->Position();
    engine::Debug::Log("[Builder] " + buildable->BuildableId() + " appears at " + std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                       std::to_string(static_cast<int>(std::lround(at.z))) + (_canPlaceCurrentBuildable.first ? ", placeable" : ", not placeable"));
}

// ---- validation ----

std::pair<bool, engine::Transform*> BuildablePlacer::CanPlaceCurrentBuildable() {
    // Beyond answering, this refreshes the placement surface and area-of-effect visuals, so
    // calling it changes what the player sees. It tests the view's grid and the buildable's
    // current transform, which must be set beforehand.
    Buildable* buildable = CurrentBuildable();
    IGrid* grid = CurrentGrid();
    if (!buildable || !grid) return {false, nullptr};
    const engine::Vector3 position = buildable->transform()->Position();
    const bool free = grid->BuildableIsPlaceable(position, buildable->IsPerpendicular(), buildable->BuildableWidth(), buildable->BuildableDepth());
    buildable->ShowPlacementSurfaceVisual();
    if (buildable->HasAoe() && buildable->AssociatedGrid())
        buildable->AssociatedGrid()->ShowBuildablesInAreaOfEffect(buildable, position, buildable->AoeRadius());
    const auto [inArea, ground] = buildable->IsInTheRightArea();
    // All three must hold: free cells, the right area and the buildable's own conditions. The last
    // is asked only when the first two pass.
    const bool placeable = free && inArea && buildable->FulfillExtraPlacementConditions();
    buildable->UpdateSurfaceVisual(placeable);
    // The ground transform goes out only with a yes. UpdateBuildableRelationships later searches
    // its parents for the ramp a boarding desk belongs to.
    return {placeable, placeable ? ground : nullptr};
}

// ---- rotating ----

void BuildablePlacer::RotateBuildableInDegrees(float degree) {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) {
        engine::Debug::LogError(kRotateNullError);
        return;
    }
    if (!buildable->CanRotate()) return;
    engine::Transform* transform = buildable->transform();
    // A general-aviation ramp that is not perpendicular gets the angle as an absolute yaw,
    // dropping its former rotation. In the other cases the angle is added to the present one.
    if (dynamic_cast<GeneralAviationRamp*>(buildable) && !buildable->IsPerpendicular())
        transform->SetRotation(engine::Quaternion::Euler(0, degree, 0));
    else
        transform->SetRotation(transform->Rotation() * engine::Quaternion::Euler(0, degree, 0));
    // Turning swaps width and depth, so a position that fitted before can stick out afterwards. A
    // footprint 6 by 2 needs 1 unit to an x edge while its short side lies along x, and 3 once
    // turned.
    if (buildable->EquipmentAreaTag() != AllAreasTag) SetCurrentBuildablePosition(ClampPositionInAreaBounds(transform->Position()));
    // Without this, confirming would move the buildable back to where it stood before the clamp.
    _finalPlacementPosition = transform->Position();
}

// ---- confirming ----

void BuildablePlacer::TryToPlaceCurrentBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) {
        engine::Debug::LogError(kConfirmNullError);
        return;
    }
    // Checked again at the moment of confirming, since the stored result dates from the last drag
    // or spawn. A refusal leaves the buildable held, so the player can go on moving it.
    _canPlaceCurrentBuildable = CanPlaceCurrentBuildable();
    if (!_canPlaceCurrentBuildable.first) return;
    engine::Debug::Log(Format(kPlaceLog, NameOf(buildable)));
    SetEditModeOn(true);
    GameEngineBuildableManager* manager = Manager();
    bool repeat = false;
    // An owned buildable is only being moved, so it skips the limit, the stock and the payment.
    if (manager && manager->IsOwnedByPlayer(buildable)) {
        PlaceExistingBuildable();
    } else {
        repeat = _lastBuildablePlaced && _lastBuildablePlaced->IsDecoration();
        const BuildableLevelingData* leveling = manager ? manager->GetLevelingData(buildable->Configuration()) : nullptr;
        const int32_t limit = leveling ? leveling->GetCurrentBuildLimit() : 0;
        const int32_t count = BuildableExtensions::GetBuildableCount(buildable->BuildableId());
        // The held one is not registered yet, so the count covers the others: with a limit of 3, a
        // count of 2 passes and a count of 3 opens the popup. The buildable stays held after that,
        // and nothing has been paid.
        if (limit >= 1 && count >= limit) {
            std::string text = platform::Localization::Translate(OverBuildableLimitLocKey);
            if (const size_t at = text.find("#COUNT"); at != std::string::npos) text.replace(at, 6, std::to_string(limit));
            UIManager::OpenGenericFeedbackPopup(text);
            return;
        }
        // Asked before PlaceBuildable, which takes the item out of stock. After the last one was
        // used the answer would be no, and the player would be charged.
        if (BuildableExtensions::ExistInInventory(*buildable)) {
            PlaceBuildable();
            SendConstructionFromInventoryEvent(buildable);
            // Repeating from stock lasts only while stock remains: with two decorations stored,
            // the first placement starts another and the second ends the series.
            repeat = repeat && BuildableExtensions::ExistInInventory(*buildable);
        } else if (!PlaceNewlyPurchasedBuildable()) {
            CancelCurrentBuildable();
            return;
        }
    }
    buildable->HidePlacementSurfaceVisual();
    UIManager::ActivateGlobalGreyMode(false);
    GreyModeBubbles(buildable->BuildableId(), false, false);
    // A newly bought buildable goes to the inactive list, which GreyModeBubbles does not walk, so
    // its own bubble is switched off separately.
    buildable->DisplayGreyModeInfoBubble(false);
    ResetCurrentBuildable();
    // Skips the screen handling below, so the builder stays open for the next copy. The model
    // pointer is taken out first because InstantiateEquipmentOnGrid reassigns
    // _lastBuildablePlaced.
    if (repeat && _lastBuildablePlaced) {
        Buildable* model = _lastBuildablePlaced.Get();
        InstantiateEquipmentOnGrid(model, model->Skin());
        return;
    }
    const bool funnel = FunnelInProgress();
    const bool fromBuilder = _actionOriginatedFromBuilder;
    // Closing the bar's element cancels nothing now: the buildable is no longer held.
    if (_screenElement->IsInStack().Value()) _screenElement->Close();
    // An edit begun by long press returns to the homepage. During a funnel the builder screen
    // closes as well, but the homepage is not opened.
    if (!fromBuilder || funnel) {
        UIManager::CloseBuilderScreen();
        if (!funnel) UIManager::DisplayHomepage();
    }
    _lastBuildablePlaced.Reset();
    SetEditModeOn(false);
}

// Returns false only when the payment was refused, and then nothing has been placed or registered.
// During a funnel the purchase goes through ForcePurchaseBuildable and counts as paid, without the
// checks of TryPurchaseBuildable.
bool BuildablePlacer::PlaceNewlyPurchasedBuildable() {
    bool paid = false;
    if (FunnelInProgress()) {
        ForcePurchaseBuildable();
        paid = true;
    } else {
        paid = TryPurchaseBuildable();
    }
    Buildable* buildable = CurrentBuildable();
    if (!paid) {
        Analytics::LogEvent(BuilderElementNotEnoughCurrencyEvent, true, true,
                            {{ElementIdParam, buildable ? buildable->BuildableId() : std::string()}});
        return false;
    }
    PlaceBuildable();
    return true;
}

namespace {
// Dereferences the configuration without a test, so callers must have checked it. Both purchase
// paths build the operation here, which keeps price and category the same for each.
FinancialOperation PurchaseOperation(const Buildable& buildable) {
    const CurrencyOperationInfo& price = buildable.Configuration()->Price();
    return FinancialOperation(FinancialOperationId::BuildablePurchase, price.Currency(), price.Value(),
                              BuildableFinancialCategory(&buildable), true);
}
}  // namespace

void BuildablePlacer::ForcePurchaseBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable || !buildable->Configuration()) return;
    FinancialOperation operation = PurchaseOperation(*buildable);
    CurrencyManager::Pay(operation, "", false);
}

bool BuildablePlacer::TryPurchaseBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable || !buildable->Configuration()) return false;
    const CurrencyOperationInfo& price = buildable->Configuration()->Price();
    // An event currency can be spent only while the main event is in progress. A price without a
    // currency object skips this test.
    if (price.Currency() && price.Currency()->Type() == CurrencyType::Event && !LiveEventManager::MainEventInProgress()) return false;
    const FinancialOperationConfig config(FinancialOperationId::BuildablePurchase, price.Currency(), price.Value());
    // The balance is tested before Remove, so a refusal leaves it unchanged.
    if (!CurrencyManager::CanAfford(config, true)) return false;
    CurrencyManager::Remove(PurchaseOperation(*buildable));
    UIElementsDisplayer::MicroInfoBuilder(buildable);
    return true;
}

// Turns the held buildable into a registered one. A stashed instance updates its existing save
// entry and becomes active again; a new one gets its own entry, then either comes out of stock and
// is active at once, or starts construction as inactive.
void BuildablePlacer::PlaceBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return;
    buildable->AddToBuilderGrid();
    // Goes back to the last accepted position, in case the transform was moved since.
    SetCurrentBuildablePosition(_finalPlacementPosition);
    UpdateBuildableRelationships();
    if (buildable->IsStashed()) {
        buildable->MoveInSave();
        buildable->AddToGameEngine();
        buildable->Unstash();
        buildable->Activate();
    } else {
        buildable->Initialize();
        buildable->AddToSave();
        // Stock is used up here, one item for one placement, and it spares the player the
        // construction time.
        if (BuildableExtensions::ExistInInventory(*buildable)) {
            if (buildable->Configuration()) Player::Inventory().Buildables().Remove(*buildable->Configuration());
            buildable->AddToGameEngine();
            buildable->Activate();
        } else {
            buildable->AddInactiveToGameEngine();
            buildable->StartConstruction();
        }
    }
    buildable->PlaceBuildable();
    if (_infrastructureHolder) buildable->transform()->SetParent(_infrastructureHolder, true);
    // Sent last, once grid, save and registry are up to date, so subscribers can look the
    // buildable up. Moving an owned buildable does not send it.
    Placed().OnNext(rx::Unit{});
    Analytics::LogEvent(BuilderElementPurchasedEvent, true, true, {{ElementIdParam, buildable->BuildableId()}});
}

// The counterpart of PlaceBuildable for a buildable the player already owns: it takes its cells
// again and updates the save entry, but creates no entry, charges nothing and starts no
// construction.
void BuildablePlacer::PlaceExistingBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return;
    buildable->AddToBuilderGrid();
    SetCurrentBuildablePosition(_finalPlacementPosition);
    // Gives back the status recorded when editing began; None means nothing was recorded. It has
    // to come before UpdateBuildableRelationships, which treats an active ramp differently.
    if (_buildableStatusEnteringEditMode != BuilderStatus::None) buildable->SetBuilderStatus(_buildableStatusEnteringEditMode, false);
    buildable->UpdateHygieneAdd(true);
    buildable->PlaceBuildable();
    // Saved only after the final position is set, so the entry holds the new place.
    buildable->MoveInSave();
    UpdateBuildableRelationships();
}

// Refreshes the links that depend on where the held buildable stands. With nothing held every cast
// gives null, and nothing happens.
void BuildablePlacer::UpdateBuildableRelationships() {
    Buildable* buildable = CurrentBuildable();
    if (auto* ramp = dynamic_cast<Ramp*>(buildable)) {
        if (ramp->CurrentBuilderStatus() == BuilderStatus::Active) ramp->UpdateBuildableZoneAfterRampMoved();
        ramp->StashAllBoardingDesks();
    } else if (auto* seats = dynamic_cast<SeatPackage*>(buildable)) {
        seats->UpdateEngineSeatsPositions();
    } else if (auto* desk = dynamic_cast<BoardingDesk*>(buildable)) {
        // Uses the ground found by the latest CanPlaceCurrentBuildable, so that check must have
        // run for this buildable at this position.
        Ramp* newRamp = _canPlaceCurrentBuildable.second ? InParents<Ramp>(_canPlaceCurrentBuildable.second) : nullptr;
        // Leaves the old ramp before joining the new one, so that the desk is not listed on both.
        // A desk moved within the same ramp is not removed first.
        if (desk->LinkedRamp() && desk->LinkedRamp() != newRamp) desk->LinkedRamp()->RemoveBoardingDesk(desk);
        if (newRamp) desk->LinkToNewRamp(newRamp);
    }
}

// ---- cancelling and leaving ----

void BuildablePlacer::CancelPlacingBuildable() { SetEditModeOn(false); }

// An owned buildable returns to its recorded position and rotation, while one that was never
// placed is destroyed. Both then share the same cleanup. No money is returned here, because
// payment happens only on confirming.
void BuildablePlacer::CancelCurrentBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) {
        engine::Debug::LogError(kCancelNullError);
        return;
    }
    engine::Debug::Log(Format(kCancelLog, NameOf(buildable)));
    buildable->OnPlacementCancelled();
    GameEngineBuildableManager* manager = Manager();
    // The id and the fuel test are taken now, since the instance may be on its way to destruction
    // when they are used below.
    const std::string id = buildable->BuildableId();
    const bool fuel = dynamic_cast<FuelStation*>(buildable) || dynamic_cast<FuelDepot*>(buildable);
    if (manager && manager->IsOwnedByPlayer(buildable)) {
        // The old position and rotation come first, so that AddToBuilderGrid takes the original
        // cells and not those under the finger.
        SetCurrentBuildablePosition(_buildableInitialPositionEnteringEditMode);
        buildable->transform()->SetEulerAngles(_buildableInitialRotationEnteringEditMode);
        buildable->AddToBuilderGrid();
        buildable->SetBuilderStatus(BuilderStatus::Active, true);
        buildable->UpdateHygieneAdd(true);
    } else {
        buildable->HidePlacementSurfaceVisual();
        // Destroy rather than DestroyImmediate, as ResetCurrentBuildable may still reach the
        // instance a few lines down.
        engine::Object::Destroy(buildable->gameObject());
    }
    // Holding a station or a depot can leave depots showing their area of effect, so all of them
    // are told to hide it.
    if (fuel && manager)
        for (FuelDepot* depot : manager->FuelDepots())
            if (depot) depot->HideAreaOfEffect();
    UIManager::ActivateGlobalGreyMode(false);
    GreyModeBubbles(id, false, false);
    ResetCurrentBuildable();
    // After a choice made in the builder the player stays there to pick something else; a
    // cancelled long-press edit goes back to the homepage, except during a funnel.
    if (!_actionOriginatedFromBuilder && !FunnelInProgress()) {
        UIManager::CloseBuilderScreen();
        UIManager::DisplayHomepage();
    }
    _lastBuildablePlaced.Reset();
    SetEditModeOn(false);
}

// The shared end of confirming and cancelling. It clears visuals and stored state but neither
// moves, saves nor destroys the buildable, so callers finish that work first.
void BuildablePlacer::ResetCurrentBuildable() {
    Buildable* buildable = CurrentBuildable();
    if (buildable) {
        buildable->HidePlacementSurfaceVisual();
        buildable->ShowBuildableSelectionBounds(false);
        // Has to come before the hold is released, because GetBuildableZoneType looks at the held
        // buildable to choose the zones to hide.
        if (BuilderArea* area = buildable->AssociatedArea()) area->HideBuildableZones(GetBuildableZoneType());
    }
    // Done whatever kind was held, as hiding zones that are not shown is simpler than remembering
    // whether they were.
    if (GameEngineBuildableManager* manager = Manager())
        if (!manager->Taxiways().empty() && manager->Taxiways()[0]) manager->Taxiways()[0]->DisplayGeneralAviationBuildableZones(false);
    SetCurrentBuildableBeingMoved(nullptr);
    _finalPlacementPosition = {};
    _buildableInitialPositionEnteringEditMode = {};
    _buildableInitialRotationEnteringEditMode = {};
    // None marks that no status is recorded, so a later move cannot apply the status of an earlier
    // buildable.
    _buildableStatusEnteringEditMode = BuilderStatus::None;
    _lastDragGroundPoint.reset();
    UIElementsDisplayer::ShowBuildableInteractiveMenu(nullptr, false, true);
    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->FreezePlayerCameraActions(false);
    if (GameEngineBuildableManager* manager = Manager()) manager->ToggleHygieneState(false);
}

// ---- stashing ----

bool BuildablePlacer::TryStashEditedBuildable() { return TryStash(CurrentBuildable()); }

// Refuses, with nothing changed, when the buildable is null or cannot be stashed.
bool BuildablePlacer::TryStash(Buildable* buildable) {
    if (!buildable || !buildable->CanStash()) return false;
    // A held buildable takes its cells back only on confirming or cancelling, so there are none to
    // give up while it is being moved. One that stands in place must free its cells before it
    // leaves.
    if (buildable != CurrentBuildable()) buildable->RemoveFromBuilderGrid();
    if (GameEngineBuildableManager* manager = Manager()) manager->StashBuildable(buildable);
    SendBuildableStashedEvent(buildable);
    SetEditModeOn(false);
    return true;
}

// Called after PlaceBuildable, so the amount sent is what remains in stock.
void BuildablePlacer::SendConstructionFromInventoryEvent(Buildable* buildable) {
    if (!buildable || !buildable->Configuration()) return;
    const BuildableConfiguration& configuration = *buildable->Configuration();
    Analytics::LogEvent(BuildableUnstockedEvent, true, false,
                        {{BuildableNameParam, configuration.Id()},
                         {BuildableStockedAmountParam, Player::Inventory().Buildables().Count(configuration)},
                         {BuildableBlueprintPossessedParam, BuildableExtensions::IsBlueprintUnlocked(*buildable)}});
}

void BuildablePlacer::SendBuildableStashedEvent(Buildable* buildable) {
    if (!buildable || !buildable->Configuration()) return;
    const BuildableConfiguration& configuration = *buildable->Configuration();
    Analytics::LogEvent(BuildableStockedEvent, true, false,
                        {{BuildableNameParam, configuration.Id()},
                         {BuildableStockedAmountParam, Player::Inventory().Buildables().Count(configuration)},
                         {BuildableBlueprintPossessedParam, BuildableExtensions::IsBlueprintUnlocked(*buildable)}});
    // Counts active buildables only, unlike GetBuildableCount, which adds the inactive ones.
    // TryStash sends this after the stashing, so the amounts reflect the new state.
    int32_t placed = 0;
    if (GameEngineBuildableManager* manager = Manager())
        for (Buildable* other : manager->Buildables())
            if (other && other->BuildableId() == configuration.Id()) ++placed;
    Analytics::LogEvent(ElementBuiltEvent, true, false,
                        {{ElementNameParam, configuration.Id()}, {ElementAmountParam, placed}, {ActiveParam, std::string(InventoryParam)}});
}

void BuildablePlacer::Debug_ShowInsideGrid() { engine::Debug::Log("[BuildablePlacer] The terminal grid has no editor drawing here"); }
void BuildablePlacer::Debug_ShowOutsideGrid() { engine::Debug::Log("[BuildablePlacer] The exterior grid has no editor drawing here"); }

// ---- touch: taps ----

void BuildablePlacer::PlayerTouchTap(const engine::Ray& ray) {
    // Taps select nothing while a buildable is held or in hygiene mode; a held one is moved by
    // dragging.
    if (BuildableBeingPlaced() || UIManager::CurrentHomepageMode().Value() == HomepageMode::Hygiene) return;
    // Outside, a world object wins over the building under it, such as an aircraft above occupied
    // cells. Inside the order is reversed and the buildable wins.
    if (UIManager::IsExteriorView().Value()) {
        if (CheckForObjectSelected(ray)) return;
        if (IsCellOnGridAndOccupied(ray)) {
            ObjectFocuser::ClearSelection(false);
            SelectBuildable(ray);
            return;
        }
    } else {
        if (IsCellOnGridAndOccupied(ray)) {
            ObjectFocuser::ClearSelection(false);
            SelectBuildable(ray);
            return;
        }
        if (CheckForObjectSelected(ray)) return;
    }
    // Reached only when the tap met neither an object nor an occupied cell, so it counts as
    // tapping away.
    if (GameInteractions::EquipmentDeselectionAuthorized()) CancelSelection();
}

bool BuildablePlacer::CheckForObjectSelected(const engine::Ray& ray) {
    // The cast writes into a fixed buffer, so hits beyond its size are not considered when the
    // closest is chosen.
    const int count = engine::Physics::RaycastNonAlloc(ray, _bufferHits, static_cast<float>(RaycastMaxDistance), _layerSelectable);
    if (count <= 0) return false;
    CopyHits(_bufferHits, count, _selectableHits);
    FocusableObject* selectable = ObjectFocuser::FindClosestSelectableToClick(_selectableHits, count);
    if (!selectable) return false;
    Aircraft* aircraft = InParents<Aircraft>(selectable->transform());
    if (UIManager::IsExteriorView().Value()) {
        // If aircraft selection is not authorized, no popup opens and no departure starts, but the
        // object still becomes the focused one below.
        if (aircraft && GameInteractions::AircraftSelectionAuthorized()) {
            // A general-aviation aircraft waiting for the player leaves on this tap; any other
            // aircraft shows its popup.
            auto* generalAviation = dynamic_cast<GeneralAviationAircraft*>(aircraft);
            const GeneralAviationEngineAircraft* twin = generalAviation ? generalAviation->GeneralAviationTwin() : nullptr;
            if (twin && twin->CooldownTimerIsRunning()) {
                aircraft->Tap();
            } else {
                _currentAircraftSelected = engine::Ref<engine::Component>(aircraft);
                UIManager::OpenAircraftPopup(aircraft);
            }
        }
        // Vehicles have no selection of their own yet: they become the world selection below.
    } else if (aircraft) {
        // Aircraft cannot be picked from the terminal view. Returning false lets the tap go on as
        // if nothing had been hit.
        return false;
    }
    ObjectFocuser::SetObjectSelected(selectable);
    return true;
}

void BuildablePlacer::SelectBuildable(const engine::Ray& ray) {
    if (!GameInteractions::BuildableSelectionAuthorized()) return;
    Buildable* buildable = GetHoveredBuildable(ray);
    if (!buildable) {
        // The grid lookup comes first; this cast against the Equipment layer is the fallback for a
        // ray that finds no buildable through the cells.
        if (!engine::Physics::Raycast(ray, _myRayHit, kSingleRayDistance, engine::LayerMask::GetMask({"Equipment"}))) return;
        // The collider may sit on a child object, so the buildable is searched for up the parents.
        // A null result goes on and clears the current selection.
        buildable = _myRayHit.transform ? InParents<Buildable>(_myRayHit.transform) : nullptr;
    }
    SelectBuildable(buildable);
}

void BuildablePlacer::SelectBuildable(Buildable* buildable) {
    if (!GameInteractions::BuildableSelectionAuthorized()) return;
    // While a restriction is set, a buildable that fails it is ignored and the present selection
    // stays. Null skips the test, so clearing the selection remains possible.
    if (_conditionOnRestrictedEquipment && buildable) {
        std::vector<Buildable*> allowed;
        if (GameEngineBuildableManager* manager = Manager()) {
            for (Buildable* b : manager->Buildables())
                if (b && _conditionOnRestrictedEquipment(b)) allowed.push_back(b);
            for (Buildable* b : manager->InactiveBuildables())
                if (b && _conditionOnRestrictedEquipment(b)) allowed.push_back(b);
        }
        if (std::find(allowed.begin(), allowed.end(), buildable) == allowed.end()) return;
        if (_restrictedEquipmentMustBeLastConstructed) {
            // Sorts the allowed ones by start time, newest first, and accepts only the front one.
            // Of two started at 10:00 and 10:05, only the second can be selected; on equal times
            // the one listed first counts.
            std::stable_sort(allowed.begin(), allowed.end(),
                             [](Buildable* a, Buildable* b) { return a->ConstructionIrlStartTime() > b->ConstructionIrlStartTime(); });
            if (allowed.front() != buildable) return;
        }
    }
    _currentBuildableSelected.SetValue(buildable);
    if (buildable) {
        engine::Debug::Log("[Builder] Selected " + buildable->BuildableId());
        buildable->Select();
    }
}

void BuildablePlacer::CancelSelection() { UIManager::CloseAllUiPopups(false); }

void BuildablePlacer::UnselectAll() {
    // The selected buildable may have been destroyed since it was chosen, so it is called only if
    // still alive; the reactive value is cleared either way.
    if (Buildable* selected = _currentBuildableSelected.Value(); selected && engine::IsAlive(selected)) selected->UnselectBuildable();
    _currentBuildableSelected.SetValue(nullptr);
    _currentAircraftSelected.Reset();
}

// Stays in force until UnrestrictedBuildableSelection. It also blocks editing by long press,
// whatever the buildable, because PlayerTouchHold returns while a condition is set.
void BuildablePlacer::RestrictBuildableSelection(std::function<bool(Buildable*)> condition, bool isLastConstructed) {
    _conditionOnRestrictedEquipment = std::move(condition);
    _restrictedEquipmentMustBeLastConstructed = isLastConstructed;
}

void BuildablePlacer::UnrestrictedBuildableSelection() {
    _conditionOnRestrictedEquipment = nullptr;
    _restrictedEquipmentMustBeLastConstructed = false;
}

bool BuildablePlacer::IsCellOnGridAndOccupied(const engine::Ray& ray) const {
    IGrid* grid = CurrentGrid();
    return grid && grid->CellIsOnGridAndOccupied(ToGridRay(ray));
}

Buildable* BuildablePlacer::GetHoveredBuildable(const engine::Ray& ray) const {
    IGrid* grid = CurrentGrid();
    return grid ? grid->RayCastInsideBuildable(ToGridRay(ray)) : nullptr;
}

float BuildablePlacer::GetDistanceToGridPlane(const engine::Ray& ray) const {
    Buildable* buildable = CurrentBuildable();
    // A held buildable is measured on its own grid, even if the view shows the other one.
    IGrid* grid = buildable ? GridManager::GetGrid(buildable->IsInterior()) : CurrentGrid();
    if (!grid) return 0;
    const Plane& plane = grid->GridPlane();
    const float denominator = engine::Vector3::Dot(plane.normal, ray.direction);
    // A ray almost parallel to the plane would divide by a value near zero; it gets 0, which makes
    // the caller's point the ray's origin.
    if (std::fabs(denominator) < 1e-6f) return 0;
    // Solves for the distance at which the ray meets the plane. With normal (0,1,0), plane
    // distance 0, an origin at height 10 and a direction straight down, it is -(10 + 0) / -1 = 10.
    // A plane behind the origin gives a negative distance.
    return -(engine::Vector3::Dot(plane.normal, ray.origin) + plane.distance) / denominator;
}

// ---- touch: long press ----

void BuildablePlacer::ResetHoveredEquipment() {
    UIElementsDisplayer::ShowBuildableHoldCircle(false);
    _hoveredBuildableId.clear();
    _hoveredTimer = 0;
}

void BuildablePlacer::PlayerTouchHold(const engine::Ray& ray) {
    // Runs on every call while the finger is down, and each call adds one frame to the timer. A
    // selection restriction or a held buildable stops it before a second edit could begin.
    if (BuildableBeingPlaced() || !GameInteractions::BuildableSelectionAuthorized() || _conditionOnRestrictedEquipment ||
        UIManager::CurrentHomepageMode().Value() == HomepageMode::Hygiene)
        return;
    if (!IsCellOnGridAndOccupied(ray)) {
        ResetHoveredEquipment();
        return;
    }
    Buildable* hovered = GetHoveredBuildable(ray);
    if (!hovered || (hovered->Configuration() && hovered->Configuration()->Uneditable())) return;
    const BuilderStatus status = hovered->CurrentBuilderStatus();
    // Construction that is running or waiting for activation pins the buildable in place, so it
    // cannot be picked up.
    if (status == BuilderStatus::BeingConstructed || status == BuilderStatus::ReadyToActivate) return;
    ObjectFocuser::ClearSelection(false);
    const std::string name = hovered->BuildableName();
    // Another buildable name under the finger restarts the wait. The first call only records the
    // name, and the circle appears from the second call on.
    if (name != _hoveredBuildableId) {
        UIElementsDisplayer::ShowBuildableHoldCircle(false);
        _hoveredTimer = 0;
    } else {
        _hoveredTimer += engine::Time::DeltaTime();
        const float delay = BuilderConfig::HoveredDelayBeforeInfrastructureEdit();
        UIElementsDisplayer::ShowBuildableHoldCircle(true);
        // The circle fills with the share of the delay that has passed: 0.3 of 0.6 seconds shows
        // one half. A delay of zero shows it full and avoids the division.
        UIElementsDisplayer::UpdateBuildableHoldCircle(hovered->transform()->Position(), delay > 0 ? _hoveredTimer / delay : 1.0f);
        if (_hoveredTimer >= delay && hovered->IsMovable()) {
            TriggerEditBuildableMode(hovered);
            // Returns before the name is stored again, since TriggerEditBuildableMode has just
            // cleared it and the next hold has to start from nothing.
            return;
        }
    }
    _hoveredBuildableId = name;
}

// Picks up a placed buildable for editing. Its position, rotation and status are recorded before
// OnBeingMoved can change them, because cancelling and confirming restore from these records.
void BuildablePlacer::TriggerEditBuildableMode(Buildable* hovered) {
    PlayerCamera* camera = PlayerCamera::Instance();
    if (camera) camera->FreezePlayerCameraActions(true);
    UIManager::CloseAllUiPopups(false);
    _buildableInitialPositionEnteringEditMode = hovered->transform()->Position();
    _finalPlacementPosition = _buildableInitialPositionEnteringEditMode;
    const engine::Vector3 euler = hovered->transform()->EulerAngles();
    _buildableInitialRotationEnteringEditMode = engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
    // Must come before the zones are shown, as GetBuildableZoneType reads the held buildable.
    SetCurrentBuildableBeingMoved(hovered);
    UIElementsDisplayer::ShowBuildableHoldCircle(false);
    _hoveredBuildableId.clear();
    _hoveredTimer = 0;
    _buildableStatusEnteringEditMode = hovered->CurrentBuilderStatus();
    if (BuilderArea* area = hovered->AssociatedArea()) area->ShowBuildableZones(GetBuildableZoneType(), hovered);
    if (camera) {
        camera->BuildableBeingMoved();
        camera->FreezePlayerCameraActions(false);
    }
    hovered->OnBeingMoved();
    _lastDragGroundPoint.reset();
    UIElementsDisplayer::ShowBuildableInteractiveMenu(hovered, true, hovered->CanRotate());
    UIManager::OpenBuilderScreen();
    UIManager::ActivateGlobalGreyMode(true);
    if (GameEngineBuildableManager* manager = Manager())
        for (Buildable* other : manager->Buildables())
            if (other && other != hovered && other->BuildableId() == hovered->BuildableId()) other->DisplayGreyModeInfoBubble(true);
    SetEditModeOn(true);
    // Marks the edit as begun from the world, so that confirming or cancelling leads back to the
    // homepage.
    _actionOriginatedFromBuilder = false;
}

// ---- touch: drag ----

void BuildablePlacer::PlayerTouchMoveWithInfrastructure(const engine::Ray& rayCast) {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return;
    // A ray that meets no ground heads for this drag's last ground point (a stale hit of another
    // cast, a tapped building's, would pull the buildable away), or leaves it where it is.
    if (engine::Physics::Raycast(rayCast, _myRayHit, kSingleRayDistance, _worldGroundLayerMask)) _lastDragGroundPoint = _myRayHit.point;
    // No ground point has been found in this drag yet, so the buildable stays where it is.
    if (!_lastDragGroundPoint) return;
    const engine::Vector3 target(_lastDragGroundPoint->x, buildable->HeightPlacement(), _lastDragGroundPoint->z);
    // The speed is per second, so the frame time makes the motion independent of the frame rate.
    // At a speed of 20 and a frame of 0.02 seconds the step is 0.4, and outside, five times as
    // much, 2.0.
    float step = BuilderConfig::InfrastructureMoveTowardsFingerSpeed() * engine::Time::DeltaTime();
    if (UIManager::IsExteriorView().Value()) step *= 5.0f;
    engine::Vector3 position = MoveTowards(buildable->transform()->Position(), target, step);
    IGrid* grid = CurrentGrid();
    if (auto* ramp = dynamic_cast<GeneralAviationRamp*>(buildable)) {
        // These ramps follow their taxiway when near one and are otherwise only kept within their
        // area; grid snapping and zone snapping are left to other kinds.
        position = ramp->NextToTaxiway(position) ? ramp->SnapToTaxiway() : ClampPositionInAreaBounds(position);
        SetCurrentBuildablePosition(position);
    } else {
        // The area test looks at the transform before this step's move. Outside the right area the
        // motion stays smooth, and inside it goes from cell to cell.
        if (buildable->IsInTheRightArea().first && grid) position = grid->GetNearestCellOnGrid(position);
        if (buildable->EquipmentAreaTag() != AllAreasTag) position = ClampPositionInAreaBounds(position);
        // Written to the transform before the zone test and the snap rays, which are asked of the
        // buildable and not of the local position.
        SetCurrentBuildablePosition(position);
        if (buildable->AnyCornerInsideBuildableZone())
            if (BuilderArea* area = CurrentBuildableArea()) {
                const auto [zone, angles] = area->SnapInArea(SnapRays(*buildable));
                // A zone snap overrides the cell position, and zero again means none was found.
                // Only wall-bound kinds also take the snap's angles.
                if (zone.SqrMagnitude() > 0) {
                    SetCurrentBuildablePosition(zone);
                    if (buildable->MustStickToWall()) buildable->transform()->SetEulerAngles(angles);
                }
            }
    }
    if (grid) {
        // Comes last, so that no earlier snap can leave the footprint outside the grid.
        position = grid->ClampBuildableToGrid(*buildable);
        SetCurrentBuildablePosition(position);
    }
    // Read back from the transform, because a zone snap or the grid clamp may have changed what
    // was computed above. This is the place that confirming will use.
    _finalPlacementPosition = buildable->transform()->Position();
    _canPlaceCurrentBuildable = CanPlaceCurrentBuildable();
    UIElementsDisplayer::UpdateBuildableInteractiveMenu(_canPlaceCurrentBuildable.first);
}

void BuildablePlacer::DevicePlayerTouchCanceled() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return;
    // Settles the buildable at the end of the drag on its last computed position; it stays held
    // and waits for confirming or cancelling.
    SetCurrentBuildablePosition(_finalPlacementPosition);
    engine::Debug::Log("[Builder] " + buildable->BuildableId() + " left at " + std::to_string(static_cast<int>(std::lround(_finalPlacementPosition.x))) +
                       "," + std::to_string(static_cast<int>(std::lround(_finalPlacementPosition.z))) +
                       (_canPlaceCurrentBuildable.first ? ", placeable" : ", not placeable"));
}

bool BuildablePlacer::PlayerCursorOverEquipment(const engine::Ray& ray) {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return false;
    const engine::Vector3 point = ray.GetPoint(GetDistanceToGridPlane(ray));
    // Tests a circle around the centre whose radius is the full width, so a buildable 4 wide can
    // be grabbed up to 4 units from its centre. This lets the finger land a little beside it and
    // still start a drag.
    return engine::Vector3::Distance(point, buildable->transform()->Position()) <= static_cast<float>(buildable->BuildableWidth());
}

}  // namespace airport
