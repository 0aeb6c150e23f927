#pragma once
// The player's camera rig: a holder object carrying the main camera, shown in the exterior
// (airfield) or the interior (terminal) view. Each frame it follows the selected world object,
// then runs an automatic transition towards a target point or hands the frame to the touch
// controller. View switches are tween sequences of the holder's pose and the camera's field of
// view and clip planes; while one plays the rig is frozen. The one live rig is Instance().
#include <memory>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Vector2.h"
#include "game/data/core/GameReadyComponent.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"

namespace airport::engine {
class Camera;
class GameObject;
class Transform;
}  // namespace airport::engine
namespace airport::platform {
class Sequence;
class Tween;
}  // namespace airport::platform

namespace airport {

class Buildable;
class ContentPack;
class BuilderArea;
class DeviceCamera;
class EditorCamera;
class FocusableObject;
class PlayerCameraInfo;

class PlayerCamera : public GameReadyComponent {
public:
    static constexpr float ObjectFollowInsideSmoothness = 3.0f;
    static constexpr float ObjectFollowOutsideSmoothness = 6.0f;
    static constexpr int kFadeSteps = 120;
    static constexpr const char* kNoZoneFoundError = "No buildable zone found on the way, shouldn't go through this code though :D";

    // Designer-set before the game is ready (CreateRig sets them all).
    PlayerCameraInfo* _cameraConfig = nullptr;
    engine::Transform* _cameraHolder = nullptr;
    engine::Transform* _terminalCenter = nullptr;
    engine::BoxCollider* _terrainCollider = nullptr;
    engine::BoxCollider* _terminalCollider = nullptr;

    ~PlayerCamera() override;

    // The live rig (the last one made and not destroyed), or null.
    static PlayerCamera* Instance();
    // Makes the rig in the active scene: the holder with the main camera (tagged "MainCamera"),
    // the terminal centre marker at `terminalCenter`, and the airfield and terminal boxes on the
    // layer "Ground" (named here when no layer has that name).
    static PlayerCamera* CreateRig(PlayerCameraInfo* config, const engine::Bounds& terrain, const engine::Bounds& terminal,
                                   engine::Vector3 terminalCenter);

    // The rig of the running game: the pack's camera settings, the airfield and terminal boxes
    // around the layout's zones (the ground under them, 1 unit deep), the terminal centre marker
    // at the terminal box's centre. Null (an error logged) when the pack has no camera settings.
    static PlayerCamera* CreateInScene(const ContentPack& pack);

    engine::Camera* MainCamera() const { return _mainCamera; }
    const rx::IReadOnlyReactiveProperty<bool>& IsSwitchingView() const { return _isSwitchingView; }
    DeviceCamera* Device() const { return _deviceCamera.get(); }
    EditorCamera* Editor() const { return _editorCamera.get(); }

    std::shared_ptr<platform::Sequence> SwitchCameraToExteriorView(float duration, float startDelay);
    std::shared_ptr<platform::Sequence> SwitchCameraToInteriorView(float duration, float startDelay);
    void MoveCameraToTarget(engine::Vector3 targetPos);
    void MoveToBuildable(Buildable* buildable);
    void BuilderTransitionToSpecificArea(BuilderArea* area, Buildable* currentBuildable);
    void LetsMove(BuilderArea* area, Buildable* currentBuildable);
    void BuildableBeingMoved();
    void FreezePlayerCameraActions(bool freeze) { _freezeCameraUpdate = freeze; }
    std::shared_ptr<platform::Sequence> MoveCameraToExpansionFocusPoint(engine::Vector3 targetPos, float duration);
    // One step per frame while it returns true (a routine the caller runs over frames).
    std::function<bool()> ZoomOutCameraBy(float factor, float duration);
    std::shared_ptr<platform::Sequence> GetCameraTransitionTween(engine::Vector3 position, engine::Vector3 angle, float duration);
    engine::Vector3 GetWorldPositionAtViewportPoint(engine::Vector2 viewportPoint) const;
    engine::Vector3 ProjectPointOnGround(engine::Vector2 viewportPoint) const { return GetWorldPositionAtViewportPoint(viewportPoint); }
    engine::Vector3 GetCurrentPlanarProjectionOfViewportCenter() const;

    // Following the selected object (PlayerCameraFollow.cpp).
    void OnObjectSelected(FocusableObject* selectable);
    void SetSelectableToFollow(FocusableObject* selectable, engine::Vector2 viewportPoint, float distance);
    void CenterBackPaxOnScreenIfAny(FocusableObject* passengerFocusable);
    void FollowSelectableTarget();
    engine::Vector3 GetFinalCameraPositionAfterFocus(engine::Vector3 objectPosition, float distance, engine::Vector2 viewportPoint) const;
    float GetReducingTrapezeRatio(float distance) const;
    engine::Vector3 GetTargetPlanarProjectionOfViewportCenter(engine::Vector3 currentCenter, engine::Vector2 viewportPoint,
                                                              engine::Vector3 objectPosition, float distance) const;

    // State read by tests and the window.
    bool Frozen() const { return _freezeCameraUpdate; }
    bool InTransition() const { return _targetToTransitionTo; }
    float SmoothDampDuration() const { return _smoothDampDuration; }
    float TransitionSmoothTime() const { return _transitionSmoothTime; }
    engine::Vector3 CamTarget() const { return _camTarget; }
    Buildable* BuildableToSpawn() const { return _buildableToSpawn; }
    FocusableObject* SelectableToFollow() const { return _selectableToFollow.Get(); }
    engine::Vector3 TargetObjectFollowOffset() const { return _targetObjectFollowOffset; }
    float ObjectFollowOutsideSmoothnessOffset() const { return _objectFollowOutsideSmoothnessOffset; }
    const std::shared_ptr<platform::Sequence>& SwitchViewSequence() const { return _switchViewSequence; }

protected:
    void Awake() override;
    void OnGameReady() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void AimAt(engine::Vector3 target, engine::Vector2* viewport = nullptr);
    void AutomaticMoveToTarget();
    void SpawnAt(engine::Vector3 point);
    void ClearSpawn();
    bool GroundHitAtScreenCentre(engine::RaycastHit& hit) const;
    void StartFade();
    std::shared_ptr<platform::Sequence> SwitchView(bool exterior, float duration, float startDelay);

    engine::Camera* _mainCamera = nullptr;
    std::unique_ptr<DeviceCamera> _deviceCamera;
    std::unique_ptr<EditorCamera> _editorCamera;  // nothing fills it
    Buildable* _buildableToSpawn = nullptr;
    BuilderArea* _buildableToSpawnArea = nullptr;
    engine::Plane _groundPlane{engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 0}};
    std::shared_ptr<platform::Sequence> _switchViewSequence;
    bool _freezeCameraUpdate = false;
    bool _targetToTransitionTo = false;
    int32_t _groundLayerMask = 0;
    float _smoothDampDuration = 0;
    float _transitionSmoothTime = 0;
    engine::Vector3 _groundCamOffset;
    engine::Vector3 _camTarget;
    engine::Vector3 _camSmoothDampV;
    rx::ReactiveProperty<bool> _isSwitchingView{false};

    engine::Ref<FocusableObject> _selectableToFollow;
    engine::Vector3 _targetObjectFollowOffset;
    float _objectFollowOutsideSmoothnessOffset = 0;
    rx::SerialDisposable _focusableObjectDisposable;
    rx::SerialDisposable _objectFollowFadeDisposable;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
