/*
 * Owns the player camera's rig: builds it from the content pack, plays the view switches and
 * glides the holder to targets, handing the remaining frames to DeviceCamera for touch control.
 * Awake publishes the rig to the UI manager, and OnGameReady creates the DeviceCamera and starts
 * the opening sweep; until then Update does nothing. _freezeCameraUpdate and _targetToTransitionTo
 * decide who moves the holder in a frame: a running tween, the automatic glide or the fingers.
 * AimAt computes _camTarget for the glides, and a glide begun for a buildable ends by spawning it
 * through the builder hooks.
 */
#include "game/scene/views/camera/PlayerCamera.h"

#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/scene/views/camera/DeviceCamera.h"
#include "game/scene/views/camera/EditorCamera.h"
#include "platform/messenger/Messenger.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

// The current rig, set in Awake. It is cleared only by the instance it points to, so a late
// teardown of an old rig cannot erase a newer one.
PlayerCamera*& Live() {
    static PlayerCamera* live = nullptr;
    return live;
}

// One shared set of callbacks, reached from outside through CameraBuilder(). Any of them may be
// empty, so each use here tests the function before calling it.
CameraBuilderHooks& Hooks() {
    static CameraBuilderHooks hooks;
    return hooks;
}

// The layer of the ground the camera casts at: "Ground", named on a free layer when the project
// has not named it yet (9: 8 holds the passengers).
constexpr int kGroundLayerFallback = 9;
// Initialize later looks the layer up by this name to build its ray mask, so the name has to be
// set before then.
int GroundLayer() {
    int layer = engine::LayerMask::NameToLayer("Ground");
    if (layer < 0) {
        engine::LayerMask::SetLayerName(kGroundLayerFallback, "Ground");
        layer = kGroundLayerFallback;
    }
    return layer;
}

// The name doubles as the tag, which is what the spawn code compares with the tag the hook gives
// for an equipment area. The object sits at the box's centre, so the collider needs only a size.
engine::BoxCollider* GroundBox(const char* name, const engine::Bounds& box, int layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->SetTag(name);
    object->transform()->SetPosition(box.center);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize(box.Size());
    return collider;
}

}  // namespace

CameraBuilderHooks& CameraBuilder() { return Hooks(); }

PlayerCamera::~PlayerCamera() {
    if (Live() == this) Live() = nullptr;
}

PlayerCamera* PlayerCamera::Instance() { return Live(); }

// The camera is a child of the holder, and all movement is applied to the holder. A null config
// still yields a rig, but OnGameReady then logs an error and leaves the camera where it is.
PlayerCamera* PlayerCamera::CreateRig(PlayerCameraInfo* config, const engine::Bounds& terrain, const engine::Bounds& terminal,
                                      engine::Vector3 terminalCenter) {
    const int ground = GroundLayer();
    engine::GameObject* holder = engine::GameObject::Create("CameraHolder");
    // Already at the starting pose, so the frames before the game is ready show what the opening
    // move starts from.
    if (config) {
        holder->transform()->SetPosition(config->startingCameraPosition);
        holder->transform()->SetEulerAngles(config->startingCameraRotation);
    }
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", holder->transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* centre = engine::GameObject::Create("TerminalCenter");
    centre->transform()->SetPosition(terminalCenter);
    engine::BoxCollider* terrainBox = GroundBox("Terrain", terrain, ground);
    engine::BoxCollider* terminalBox = GroundBox("TerminalFloor", terminal, ground);
    // Inactive while its settings are set, so that Awake sees them.
    engine::GameObject* rig = engine::GameObject::Create("PlayerCamera");
    rig->SetActive(false);
    auto* camera = rig->AddComponent<PlayerCamera>();
    camera->_cameraConfig = config;
    camera->_cameraHolder = holder->transform();
    camera->_terminalCenter = centre->transform();
    camera->_terrainCollider = terrainBox;
    camera->_terminalCollider = terminalBox;
    rig->SetActive(true);
    return camera;
}

// Measures the exterior and terminal zones of the airport layout and builds the rig around them.
// Returns null, after logging, when the pack has no camera settings.
PlayerCamera* PlayerCamera::CreateInScene(const ContentPack& pack) {
    auto* config = pack.Get<PlayerCameraInfo>();
    if (!config) {
        engine::Debug::LogError("[PlayerCamera] The content pack has no PlayerCameraInfo: no camera rig");
        return nullptr;
    }
    const auto* builder = pack.Get<BuilderConfigInfo>();
    const AirportLayout* layout = builder ? builder->AirportLayout() : nullptr;
    const auto boxOf = [](const std::vector<GridAreaZone>& zones) {
        engine::Bounds box;
        bool first = true;
        for (const GridAreaZone& zone : zones) {
            // Sizes are full widths, so they are halved around the centre: a zone centred at x =
            // 10 with SizeX 4 spans 8 to 12. The height runs from -1 to 0, which puts the top face
            // at ground level.
            const engine::Vector3 half{zone.SizeX * 0.5f, 0.0f, zone.SizeZ * 0.5f};
            const engine::Vector3 low{zone.Center.x - half.x, -1.0f, zone.Center.z - half.z};
            const engine::Vector3 high{zone.Center.x + half.x, 0.0f, zone.Center.z + half.z};
            if (first) {
                // The first zone replaces the box instead of growing it, so the box's initial
                // value never becomes part of the result.
                box.SetMinMax(low, high);
                first = false;
            } else {
                box.Encapsulate(low);
                box.Encapsulate(high);
            }
        }
        // Without zones a small box just under the origin stands in, so the colliders still have a
        // size.
        if (first) box = engine::Bounds({0, -0.5f, 0}, {1, 1, 1});
        return box;
    };
    // A missing layout is treated as a layout with no zones.
    const engine::Bounds terrain = boxOf(layout ? layout->ExteriorZones() : std::vector<GridAreaZone>{});
    const engine::Bounds terminal = boxOf(layout ? layout->TerminalZones() : std::vector<GridAreaZone>{});
    return CreateRig(config, terrain, terminal, {terminal.center.x, 0.0f, terminal.center.z});
}

void PlayerCamera::Awake() {
    // The callbacks set below look the rig up through Live() on each call instead of capturing
    // this object, so they give false or null once the rig is gone.
    Live() = this;
    // The UI manager's view switches play this rig's (0.7 s, no delay).
    UIManager::Camera().isSwitching = [] { return Live() && Live()->_isSwitchingView.Value(); };
    UIManager::Camera().switchTo = [](bool toExterior) -> std::shared_ptr<platform::Tween> {
        PlayerCamera* camera = Live();
        if (!camera || !camera->_cameraHolder) return nullptr;
        return toExterior ? camera->SwitchCameraToExteriorView(0.7f, 0.0f) : camera->SwitchCameraToInteriorView(0.7f, 0.0f);
    };
    GameReadyComponent::Awake();
}

void PlayerCamera::OnDestroy() {
    _subscriptions.Dispose();
    _focusableObjectDisposable.Dispose();
    _objectFollowFadeDisposable.Dispose();
    // A switch still playing is stopped here, so it does not go on moving the holder after this
    // component is destroyed.
    if (_switchViewSequence) _switchViewSequence->Kill();
    // The UI manager's callbacks are reset only if they still belong to this rig.
    if (Live() == this) {
        Live() = nullptr;
        UIManager::Camera() = CameraViewSwitch{};
    }
}

void PlayerCamera::OnGameReady() {
    if (!_cameraConfig || !_cameraHolder) {
        engine::Debug::LogError("[PlayerCamera] No camera settings or holder: the camera stays where it is");
        return;
    }
    Initialize();
    // The non-zero delay marks this as the opening sweep: SwitchView then shows the homepage at
    // the end instead of broadcasting a view change.
    SwitchCameraToExteriorView(0.7f, 1.0f);
    _subscriptions.Add(ObjectFocuser::ObjectSelected().Subscribe([this](FocusableObject* const& selected) { OnObjectSelected(selected); }));
}

// Must run before any touch control, since it creates the DeviceCamera that Update waits for. The
// main camera is fetched first because the DeviceCamera constructor receives it. The bounds are
// read from the colliders, and a missing collider gives default bounds.
void PlayerCamera::Initialize() {
    _mainCamera = engine::Camera::Main();
    _groundLayerMask = engine::LayerMask::GetMask({"Ground"});
    _cameraHolder->SetPosition(_cameraConfig->startingCameraPosition);
    _cameraHolder->SetEulerAngles(_cameraConfig->startingCameraRotation);
    const engine::Bounds terrain = _terrainCollider ? _terrainCollider->WorldBounds() : engine::Bounds{};
    const engine::Bounds terminal = _terminalCollider ? _terminalCollider->WorldBounds() : engine::Bounds{};
    _deviceCamera = std::make_unique<DeviceCamera>(_mainCamera, _cameraConfig, _cameraHolder, terrain, terminal, _terminalCenter);
    UIManager::ActivateGlobalGreyMode(false);
}

void PlayerCamera::Update() {
    if (!GameInitializationStatus::GameReady().Value() || !_deviceCamera) return;
    // The desktop's key for the view switch (the HUD's button does the same).
    if (engine::Input::GetKeyDown(engine::KeyCode::V)) UIManager::SwitchGameView();
    // From here on nothing runs during a view switch or an expansion move, so the fingers cannot
    // fight the tween over the holder.
    if (_freezeCameraUpdate) return;
    // The first finger just lifted: the placer lets go of what it highlighted.
    if (engine::ui::Input::touchCount() > 0) {
        // Touch 0 is read only when there is at least one touch.
        const engine::ui::TouchPhase phase = engine::ui::Input::GetTouch(0).phase;
        if ((phase == engine::ui::TouchPhase::Ended || phase == engine::ui::TouchPhase::Canceled) && Hooks().unselectAll) Hooks().unselectAll();
    }
    // Placed before the UI test, so following a target goes on while the pointer is over the UI.
    if (_selectableToFollow) FollowSelectableTarget();
    // The UI under the finger keeps the camera still, except for a drag of the held buildable
    // begun off the UI: its menu, which follows it, would otherwise catch the finger and stop it short.
    if (engine::ui::EventSystem::IsPointerOverGameObject() && !_deviceCamera->DraggingHeldBuildable()) return;
    // The glide and the fingers never act in the same frame. A pointer over the UI ends the update
    // before this point, which also pauses a glide together with its countdown.
    if (_targetToTransitionTo)
        AutomaticMoveToTarget();
    else
        _deviceCamera->DeviceCameraUpdate();
    // Repositioning the outside-area-of-effect warnings on screen comes with those HUD elements.
}

std::shared_ptr<platform::Sequence> PlayerCamera::SwitchCameraToExteriorView(float duration, float startDelay) {
    return SwitchView(true, duration, startDelay);
}

std::shared_ptr<platform::Sequence> PlayerCamera::SwitchCameraToInteriorView(float duration, float startDelay) {
    return SwitchView(false, duration, startDelay);
}

// Tweens the holder's position and rotation and the camera's field of view and clip planes to the
// chosen view's settings. Returns null when a switch is already playing or the settings or holder
// are absent, so callers must test the result.
std::shared_ptr<platform::Sequence> PlayerCamera::SwitchView(bool exterior, float duration, float startDelay) {
    // Frozen and out of any transition even when a switch is already playing.
    _freezeCameraUpdate = true;
    _targetToTransitionTo = false;
    // The switch already playing keeps its own target, and its completion lifts the freeze.
    if (_switchViewSequence && _switchViewSequence->IsActive()) return nullptr;
    if (!_cameraConfig || !_cameraHolder) return nullptr;
    // A switch may be asked for before Initialize has fetched the camera.
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    _isSwitchingView.SetValue(true);
    const PlayerCameraInfo& c = *_cameraConfig;
    const engine::Vector3 position = exterior ? c.exteriorCameraPosition : c.interiorCameraPosition;
    const engine::Vector3 rotation = exterior ? c.exteriorCameraRotation : c.interiorCameraRotation;
    const float fov = static_cast<float>(exterior ? c.cameraFieldOfViewExterior : c.cameraFieldOfViewInterior);
    const float nearPlane = static_cast<float>(exterior ? c.cameraClippingPlaneNearExterior : c.cameraClippingPlaneNearInterior);
    const float farPlane = static_cast<float>(exterior ? c.cameraClippingPlaneFarExterior : c.cameraClippingPlaneFarInterior);
    auto sequence = platform::Tweening::CreateSequence();
    _switchViewSequence = sequence;
    // For the opening call, with 0.7 s and a 1 s delay, the rotation and lens tweens run from 0 to
    // 0.7 s and the move from 1 to 1.7 s.
    auto move = platform::Tweening::Move(_cameraHolder, position, duration);
    move->SetDelay(startDelay);
    sequence->Append(move);
    // The exterior switch delays only its move; the interior one waits with everything.
    const float insertAt = exterior ? 0.0f : startDelay;
    if (_mainCamera) {
        sequence->Insert(insertAt, platform::Tweening::FieldOfView(_mainCamera, fov, duration));
        sequence->Insert(insertAt, platform::Tweening::NearClipPlane(_mainCamera, nearPlane, duration));
        sequence->Insert(insertAt, platform::Tweening::FarClipPlane(_mainCamera, farPlane, duration));
    }
    sequence->Insert(insertAt, platform::Tweening::Rotate(_cameraHolder, rotation, duration));
    // The completion can come after the component is destroyed, so it holds a checked reference
    // instead of a bare pointer.
    engine::Ref<PlayerCamera> self(this);
    // Both conditions are needed: the switches played for the UI manager pass no delay and so
    // never bring up the homepage.
    const bool showHomepage = exterior && startDelay > 0.0f;
    sequence->OnComplete([self, showHomepage] {
        if (!self) return;
        PlayerCamera& camera = *self;
        camera._freezeCameraUpdate = false;
        // Dropped here: its kill after completion runs no completion again.
        auto done = std::move(camera._switchViewSequence);
        // Over before anyone hears of it: the homepage's arrival wakes the post-information
        // queue, which waits for a camera that is not switching.
        camera._isSwitchingView.SetValue(false);
        // A window opened during the opening sweep (the hangar, a key's screen) keeps the screen:
        // the homepage comes back when it closes.
        if (showHomepage) {
            if (UIManager::MustDisplayHomepage()) UIManager::DisplayHomepage();
        } else
            platform::Messenger::Broadcast(BroadcastEvents::SwitchView);
    });
    return sequence;
}

engine::Vector3 PlayerCamera::GetWorldPositionAtViewportPoint(engine::Vector2 viewportPoint) const {
    if (!_mainCamera) return {};
    const engine::Ray ray = _mainCamera->ViewportPointToRay({viewportPoint.x, viewportPoint.y, 0});
    // The line's meeting with the ground, in front of the camera or behind it; a ray parallel to
    // the ground gives its own origin.
    const float denominator = engine::Vector3::Dot(_groundPlane.normal, ray.direction);
    // Avoids dividing by a value so close to zero that the distance would be meaningless.
    if (std::fabs(denominator) < 1e-12f) return ray.origin;
    const float distance = -(engine::Vector3::Dot(_groundPlane.normal, ray.origin) + _groundPlane.distance) / denominator;
    return ray.GetPoint(distance);
}

engine::Vector3 PlayerCamera::GetCurrentPlanarProjectionOfViewportCenter() const { return GetWorldPositionAtViewportPoint({0.5f, 0.5f}); }

// Finds the holder position that puts the target in the screen centre without turning the camera.
// If the holder is at (0, 50, -40) and the centre looks at (0, 0, 0), a target at (20, 0, 10)
// gives (20, 50, -30). Callers must have checked the camera and the holder.
void PlayerCamera::AimAt(engine::Vector3 target, engine::Vector2* viewport) {
    _groundCamOffset = _cameraHolder->Position() - GetCurrentPlanarProjectionOfViewportCenter();
    const engine::Vector3 s = _mainCamera->WorldToScreenPoint(target);
    const engine::Vector2 v{s.x / static_cast<float>(_mainCamera->PixelWidth()), s.y / static_cast<float>(_mainCamera->PixelHeight())};
    if (viewport) *viewport = v;
    // The target is replaced by the ground point seen at the same place on screen, so a target
    // above the ground is aimed at along its line of sight.
    _camTarget = GetWorldPositionAtViewportPoint(v) + _groundCamOffset;
}

// Starts a short glide with no buildable of its own. The aim is stored in _camTarget even when the
// method then decides not to move.
void PlayerCamera::MoveCameraToTarget(engine::Vector3 targetPos) {
    if (!_mainCamera || !_cameraHolder) return;
    engine::Vector2 v;
    AimAt(targetPos, &v);
    const double x = v.x, y = v.y;
    // A target in the middle 30 percent of the screen on both axes is near enough: (0.5, 0.6)
    // stays put, while (0.7, 0.5) starts a glide.
    if (x >= 0.35 && x <= 0.65 && y >= 0.35 && y <= 0.65) return;
    _smoothDampDuration = 0.5f;
    _transitionSmoothTime = 0.2f;
    _targetToTransitionTo = true;
    // Clears the velocity left by an earlier glide, which would otherwise carry into this one.
    _camSmoothDampV = {};
}

// Casts at the ground layer's colliders, so it can miss where the plane calculation above still
// gives a point. The hit also carries the collider whose tag names the area.
bool PlayerCamera::GroundHitAtScreenCentre(engine::RaycastHit& hit) const {
    if (!_mainCamera) return false;
    const engine::Ray ray = _mainCamera->ViewportPointToRay({0.5f, 0.5f, 0});
    return engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, _groundLayerMask);
}

// Reads _buildableToSpawn, so it must be called before ClearSpawn. Without a buildable or a hook
// it does nothing.
void PlayerCamera::SpawnAt(engine::Vector3 point) {
    if (Hooks().spawnEquipmentAnimation && _buildableToSpawn) Hooks().spawnEquipmentAnimation(_buildableToSpawn, point);
}

// Ends the glide as well as forgetting the buildable, which hands control back to the fingers.
void PlayerCamera::ClearSpawn() {
    _buildableToSpawn = nullptr;
    _buildableToSpawnArea = nullptr;
    _targetToTransitionTo = false;
}

namespace {
// Gives an empty string when the hit has no collider or object.
std::string TagOf(const engine::RaycastHit& hit) {
    return hit.collider && hit.collider->gameObject() ? hit.collider->gameObject()->Tag() : std::string();
}
}  // namespace

// One frame of the glide. Without a buildable it simply runs until its time is up. With one, it
// ends early once the screen centre is over ground with the right tag or the holder is within 1
// unit of its target, and the buildable is spawned there.
void PlayerCamera::AutomaticMoveToTarget() {
    const float dt = engine::Time::DeltaTime();
    _cameraHolder->SetPosition(
        engine::Vector3::SmoothDamp(_cameraHolder->Position(), _camTarget, _camSmoothDampV, _transitionSmoothTime, engine::Physics::kInfinity, dt));
    _smoothDampDuration -= dt;
    if (_buildableToSpawn) {
        engine::RaycastHit hit;
        const bool near = engine::Vector3::Distance(_cameraHolder->Position(), _camTarget) < 1.0f;
        const std::string areaTag = Hooks().equipmentAreaTag ? Hooks().equipmentAreaTag(_buildableToSpawn) : std::string();
        if (GroundHitAtScreenCentre(hit)) {
            if (TagOf(hit) == areaTag || near) {
                SpawnAt(hit.point);
                _smoothDampDuration = 0;
                ClearSpawn();
                return;
            }
        } else if (!near) {
            // No ground under the screen centre and still far away: the glide goes on. Returning
            // here also skips the time limit below.
            return;
        } else {
            // Arrived, but with no ground to spawn on, so the area's own centre is used if the
            // hook can give one.
            const auto centre = Hooks().areaCenter ? Hooks().areaCenter(_buildableToSpawnArea) : std::nullopt;
            if (centre) SpawnAt(*centre);
            ClearSpawn();
            return;
        }
    }
    // With a buildable, this is reached when the time ran out over ground of another tag, still
    // far from the target.
    if (_smoothDampDuration <= 0) {
        _smoothDampDuration = 0;
        if (!_targetToTransitionTo) return;
        if (!_buildableToSpawn) {
            // A plain glide stops wherever it has got to when its time is up.
            _targetToTransitionTo = false;
            return;
        }
        engine::Debug::LogError(kNoZoneFoundError);
        if (_buildableToSpawnArea) {
            const auto centre = Hooks().areaCenter ? Hooks().areaCenter(_buildableToSpawnArea) : std::nullopt;
            // The buildable is still spawned, at the centre of its area, so running out of time
            // does not lose it when that centre is known.
            if (centre) SpawnAt(*centre);
        }
        ClearSpawn();
    }
}

// Brings a buildable into view, switching between interior and exterior first if needed. The hooks
// tell which view it belongs to and where it is; without them it counts as exterior and at the
// origin.
void PlayerCamera::MoveToBuildable(Buildable* buildable) {
    if (!buildable) return;
    const bool interior = Hooks().isInterior && Hooks().isInterior(buildable);
    const engine::Vector3 position = Hooks().position ? Hooks().position(buildable) : engine::Vector3{};
    // The two flags differ exactly when the view already fits: an interior buildable gives true
    // against false in the interior view, and an exterior one false against true in the exterior
    // view.
    if (interior != UIManager::IsExteriorView().Value()) {
        UIManager::QuitScreenToHomepage();
        MoveCameraToTarget(position);
        return;
    }
    std::shared_ptr<platform::Tween> sequence = UIManager::SwitchGameView();
    // No switch was started, so there is nothing to wait for and the camera is not aimed.
    if (!sequence) return;
    engine::Ref<PlayerCamera> self(this);
    // After the switch's own completion, so the view has changed when the camera aims.
    sequence->AddOnComplete([self, position] {
        if (self) self->MoveCameraToTarget(position);
    });
}

// Aims at an area for the buildable to be placed, and either spawns it at once or starts a glide
// towards it.
void PlayerCamera::BuilderTransitionToSpecificArea(BuilderArea* area, Buildable* currentBuildable) {
    if (!_mainCamera || !_cameraHolder) return;
    engine::Vector3 target = Hooks().areaCenter ? Hooks().areaCenter(area).value_or(engine::Vector3{}) : engine::Vector3{};
    if (currentBuildable && Hooks().isBoardingDesk && Hooks().isBoardingDesk(currentBuildable) && Hooks().ramps) {
        for (const CameraRampDesks& ramp : Hooks().ramps()) {
            // A short-haul ramp lacks desks only at 0, another ramp at 0 or 1. With one desk each,
            // the short-haul ramp is passed over and the other is chosen.
            const bool lacking = ramp.haul == HaulType::ShortHaul ? ramp.boardingDesks == 0 : ramp.boardingDesks <= 1;
            if (lacking) {
                target = ramp.zoneCenter;
                // The first lacking ramp wins; when none lacks desks, the target stays the area's
                // centre.
                break;
            }
        }
    }
    AimAt(target);
    engine::RaycastHit hit;
    const std::string areaTag = Hooks().equipmentAreaTag && currentBuildable ? Hooks().equipmentAreaTag(currentBuildable) : std::string();
    // The right ground is already under the screen centre, or the holder is practically at its
    // target, so no glide is needed.
    if (GroundHitAtScreenCentre(hit) &&
        (TagOf(hit) == areaTag || engine::Vector3::Distance(_cameraHolder->Position(), _camTarget) < 1.0f)) {
        // Set just for SpawnAt, which reads the member; ClearSpawn empties it again.
        _buildableToSpawn = currentBuildable;
        SpawnAt(hit.point);
        _smoothDampDuration = 0;
        ClearSpawn();
        return;
    }
    LetsMove(area, currentBuildable);
}

// Relies on AimAt having set _camTarget beforehand. The glide gets 1.5 s, against 0.5 s for a
// plain one, to reach ground where the buildable can be spawned.
void PlayerCamera::LetsMove(BuilderArea* area, Buildable* currentBuildable) {
    _targetToTransitionTo = true;
    _buildableToSpawn = currentBuildable;
    _buildableToSpawnArea = area;
    _smoothDampDuration = 1.5f;
    _transitionSmoothTime = 0.25f;
    _camSmoothDampV = {};
}

// Before Initialize there is no touch controller, and the call is ignored.
void PlayerCamera::BuildableBeingMoved() {
    if (_deviceCamera) _deviceCamera->BuildableBeingMoved();
}

// Takes the holder away from following, gliding and the fingers, then returns the move for the
// caller to build on. Nothing in this sequence lifts the freeze when the move ends.
std::shared_ptr<platform::Sequence> PlayerCamera::MoveCameraToExpansionFocusPoint(engine::Vector3 targetPos, float duration) {
    _selectableToFollow.Reset();
    _freezeCameraUpdate = true;
    _targetToTransitionTo = false;
    _targetObjectFollowOffset = {};
    if (_mainCamera && _cameraHolder) AimAt(targetPos);
    auto sequence = platform::Tweening::CreateSequence();
    sequence->Append(platform::Tweening::Move(_cameraHolder, _camTarget, duration, true));
    return sequence;
}

// Returns a step function to be called once per frame, which gives true while there is more to do.
// Each call moves by the full factor, whatever the frame time. For a duration of 0.05 s and 0.02 s
// frames the time left goes 0.03, 0.01, -0.01, so the third call is the last.
std::function<bool()> PlayerCamera::ZoomOutCameraBy(float factor, float duration) {
    engine::Ref<PlayerCamera> self(this);
    // Held by shared pointer so that copies of the returned function count down the same time.
    auto left = std::make_shared<float>(duration);
    return [self, factor, left]() {
        if (!self || *left <= 0.0f) return false;
        // A refused step means the zoom-out height is near, so the remaining time is dropped and
        // this call returns false.
        if (!self->_deviceCamera || !self->_deviceCamera->ForcedZoomOut(factor)) *left = 0.0f;
        *left -= engine::Time::DeltaTime();
        return *left > 0.0f;
    };
}

// The rotation is inserted at 0, so it runs alongside the move instead of after it. Neither the
// freeze nor the switching state is touched, so Update goes on as before while the sequence plays.
std::shared_ptr<platform::Sequence> PlayerCamera::GetCameraTransitionTween(engine::Vector3 position, engine::Vector3 angle, float duration) {
    auto sequence = platform::Tweening::CreateSequence();
    sequence->Append(platform::Tweening::Move(_cameraHolder, position, duration, true));
    sequence->Insert(0.0f, platform::Tweening::Rotate(_cameraHolder, angle, duration));
    return sequence;
}

}  // namespace airport
