/*
 * Drives a camera holder from mouse and keyboard through two controllers that read their axes with
 * CameraInputAxis. EditorCamera first passes the left button to the builder hooks, then applies
 * the keys, the wheel, the middle button and the right button in that order; these gestures go
 * through Deselect, so one made on a selected object is spent on clearing the selection.
 * EditorLDCamera pans, zooms and orbits with no selection or popup handling. Both measure mouse
 * movement against _lastFrameMousePosition, which must be stored after the handlers have read it,
 * or the mouse axes would read 0.
 */
#include "game/scene/views/camera/EditorCamera.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/scene/views/camera/DeviceCamera.h"
#include "game/services/tutorial/GameInteractions.h"

namespace airport {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

constexpr float kMouseAxisPerPixel = 0.1f;

// Opposite keys cancel out: with A and D both held the result is 1 - 1 = 0. Two keys for the same
// direction still count as 1, so holding D and Right together is no faster.
float Keys(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) {
    return (Input::GetKey(positive) || Input::GetKey(positive2) ? 1.0f : 0.0f) - (Input::GetKey(negative) || Input::GetKey(negative2) ? 1.0f : 0.0f);
}

Vector3 CentreRayOf(const engine::Camera* camera, engine::Ray& ray) {
    ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    return ray.origin;
}

}  // namespace

// The mouse axes are differences from the position the caller passes in, so the caller decides
// what "last frame" means. A move from x = 400 to x = 430 reads 30 * 0.1 = 3.
float CameraInputAxis(const std::string& name, Vector3 lastMousePosition) {
    if (name == "Horizontal") return Keys(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow);
    if (name == "Vertical") return Keys(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow);
    if (name == "Mouse X") return (Input::MousePosition().x - lastMousePosition.x) * kMouseAxisPerPixel;
    if (name == "Mouse Y") return (Input::MousePosition().y - lastMousePosition.y) * kMouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return Input::MouseScrollDelta().y;
    return 0.0f;
}

// The last mouse position starts at the current one, so the first update sees no jump from the
// screen corner.
EditorCamera::EditorCamera(engine::Camera* playerCamera, PlayerCameraInfo* cameraConfig, engine::Transform* cameraHolder,
                           const engine::Bounds& terrainBounds, const engine::Bounds& terminalBounds, engine::Transform* terminalCenter)
    : _playerCamera(playerCamera),
      _cameraConfig(cameraConfig),
      _cameraHolder(cameraHolder),
      _lastFrameMousePosition(Input::MousePosition()),
      _terrainBounds(terrainBounds),
      _terrainBoundsCenter(terrainBounds.center),
      _terminalBounds(terminalBounds),
      _terminalBoundsCenter(terminalBounds.center),
      _terminalCenterTransform(terminalCenter) {}

bool EditorCamera::Exterior() const { return UIManager::IsExteriorView().Value(); }

engine::Ray EditorCamera::MouseRay() const { return _playerCamera->ScreenPointToRay(Input::MousePosition()); }

// Turns a movement by the holder's yaw alone. The camera's downward pitch is left out, so a
// movement with y = 0 stays level and panning does not change the height.
Vector3 EditorCamera::InYawFrame(Vector3 movement) const {
    return engine::Quaternion::Euler(0, _cameraHolder->EulerAngles().y, 0) * movement;
}

Vector2 EditorCamera::KeyboardInput(const PlayerCameraInfo& c) const {
    return {CameraInputAxis(c.horizontalAxis, _lastFrameMousePosition), CameraInputAxis(c.verticalAxis, _lastFrameMousePosition)};
}
Vector2 EditorCamera::MouseAxis() const {
    return {CameraInputAxis("Mouse X", _lastFrameMousePosition), CameraInputAxis("Mouse Y", _lastFrameMousePosition)};
}

// Works over two calls. The first clears the selection, raises the flag and stops the gesture; the
// next returns false with `zero` set, so that step runs with no movement; after that gestures move
// normally. The second call can come in the same frame, for example from the wheel after the keys.
bool EditorCamera::Deselect(bool& zero) {
    zero = false;
    if (ObjectFocuser::ObjectSelected().Value()) {
        ObjectFocuser::ClearSelection(false);
        _passengerJustDeselected = true;
        return true;
    }
    if (_passengerJustDeselected) {
        _passengerJustDeselected = false;
        zero = true;
    }
    return false;
}

void EditorCamera::EditorCameraUpdate() {
    // Without authorization nothing below runs, and the mouse position is not stored either.
    if (!GameInteractions::CameraControlAuthorized() || !_playerCamera || !_cameraHolder || !_cameraConfig) return;
    const CameraBuilderHooks& hooks = CameraBuilder();
    if (hooks.buildableBeingPlaced && hooks.buildableBeingPlaced()) {
        // While a buildable is being placed, it follows the mouse ray on each update, and the tap
        // and hold branches are skipped.
        if (hooks.touchMoveWithInfrastructure) hooks.touchMoveWithInfrastructure(MouseRay());
        // Placing and turning the buildable being placed come with the placer's operations.
    } else if (Input::GetMouseButtonUp(0)) {
        if (hooks.touchTap) hooks.touchTap(MouseRay());
        if (hooks.resetHoveredEquipment) hooks.resetHoveredEquipment();
    } else if (Input::GetMouseButton(0) && Input::MousePosition() == _lastFrameMousePosition) {
        // A button held with the mouse at its last stored position counts as a hold. The hook runs
        // before the selection test, so a selection that it makes would be cleared at once here.
        if (hooks.touchHold) hooks.touchHold(MouseRay());
        if (ObjectFocuser::ObjectSelected().Value()) {
            ObjectFocuser::ClearSelection(false);
            return;  // the mouse position is not stored either
        }
    }
    HandleKeyboardInput();
    HandleMouseInput();
    _lastFrameMousePosition = Input::MousePosition();
}

void EditorCamera::HandleKeyboardInput() {
    const Vector2 axes = KeyboardInput(*_cameraConfig);
    // Tested before Deselect, so a frame without input leaves the selection alone.
    if (axes.SqrMagnitude() < 1e-10f) return;
    const float s = Exterior() ? _cameraConfig->keyboardPanSpeedExterior : _cameraConfig->keyboardPanSpeedInterior;
    const float t = engine::Time::DeltaTime();
    bool zero = false;
    if (Deselect(zero)) return;
    const Vector3 m = zero ? Vector3{} : InYawFrame({axes.x * s * t, 0, axes.y * s * t});
    _cameraHolder->SetPosition(_cameraHolder->Position() + m);
}

void EditorCamera::HandleMouseInput() {
    // Zoom comes first because the middle-button branch below can leave the method early.
    if (_cameraConfig->canZoom) EditorCameraZoom();
    const float t = engine::Time::DeltaTime();
    if (Input::GetMouseButton(2)) {
        const Vector2 mouse = MouseAxis();
        if (mouse.SqrMagnitude() < 1e-10f) return;  // no rotation this frame either
        // Popups close as soon as a real drag is seen, even when Deselect then stops the pan.
        if (UIManager::IsPopupOpened()) UIManager::CloseAllUiPopups(false);
        CentreRayOf(_playerCamera, _cameraCenterRay);
        const float s = Exterior() ? _cameraConfig->mousePanSpeedExterior * 200.0f : _cameraConfig->mousePanSpeedInterior * 50.0f;
        // The signs are reversed so that the ground follows the cursor: dragging right by 10
        // pixels reads 1 and moves the holder left by s * t.
        Vector3 m = InYawFrame({-mouse.x * s * t, 0, -mouse.y * s * t});
        bool zero = false;
        // Stopping here also skips the right-button rotation for this frame.
        if (Deselect(zero)) return;
        if (zero) m = {};
        // BoundedPan takes the same movement twice, in world axes and in the holder's own axes.
        const Vector3 l = _cameraHolder->InverseTransformDirection(m);
        if (Exterior())
            DeviceCamera::BoundedPan(_cameraHolder, _cameraCenterRay, m, l, _terrainBounds, _terrainBoundsCenter, _terminalCenterTransform);
        else
            DeviceCamera::BoundedPan(_cameraHolder, _cameraCenterRay, m, l, _terminalBounds, _terminalBoundsCenter, _terminalCenterTransform);
    }
    if (Input::GetMouseButton(1) && _cameraConfig->canRotate) {
        engine::Ray centre;
        CentreRayOf(_playerCamera, centre);
        float enter = 0;
        // The pivot is where the view axis meets the plane y = 0, so that point stays in the
        // screen centre during the turn. With no meeting point there is no rotation.
        if (_groundPlane.Raycast(centre, enter)) {
            bool zero = false;
            // No mouse movement is required to get here, so pressing the right button alone is
            // enough to clear a selection.
            if (Deselect(zero)) return;
            // With a 0.02 s frame, 20 pixels to the right read 2 and give 2 * 0.02 * -50 = -2
            // degrees.
            const float angle = zero ? 0.0f : CameraInputAxis("Mouse X", _lastFrameMousePosition) * t * -50.0f;
            _cameraHolder->RotateAround(centre.GetPoint(enter), Vector3::up(), angle);
        }
    }
}

void EditorCamera::EditorCameraZoom() {
    float step = CameraInputAxis(_cameraConfig->scrollWheel, _lastFrameMousePosition) * engine::Time::DeltaTime() *
                 (Exterior() ? _cameraConfig->editorZoomSpeedExterior : _cameraConfig->editorZoomSpeedInterior);
    // An idle wheel must leave before Deselect, which would otherwise clear the selection on every
    // frame.
    if (step == 0.0f) return;
    bool zero = false;
    if (Deselect(zero)) return;
    if (zero) step = 0;
    // Moving along the view axis changes the height and keeps the same ground point in the screen
    // centre.
    _cameraHolder->SetPosition(_cameraHolder->Position() + _cameraHolder->Forward() * step);
}

void EditorCamera::ForcedZoomOut(float factor) { _cameraHolder->SetPosition(_cameraHolder->Position() - _cameraHolder->Forward() * factor); }

// Linear between the two heights of the current view: with out = 100 and in = 20, a holder at 60
// gives (60 - 100) / (20 - 100) = 0.5. Equal limits would divide by zero, so they give 0.
float EditorCamera::ZoomPercentage() const {
    const float in = Exterior() ? _cameraConfig->zoomInMaxValueExteriorOnDevice : _cameraConfig->zoomInMaxValueOnDevice;
    const float out = Exterior() ? _cameraConfig->zoomOutMaxValueExteriorOnDevice : _cameraConfig->zoomOutMaxValueOnDevice;
    if (in == out) return 0.0f;
    return engine::Mathf::Clamp01((_cameraHolder->Position().y - out) / (in - out));
}

// The free orbit camera.
Vector3 EditorLDCamera::InYawFrame(Vector3 movement) const {
    return engine::Quaternion::Euler(0, _cameraHolder->EulerAngles().y, 0) * movement;
}
Vector2 EditorLDCamera::KeyboardInput(const PlayerCameraInfo& c) const {
    return {CameraInputAxis(c.horizontalAxis, _lastFrameMousePosition), CameraInputAxis(c.verticalAxis, _lastFrameMousePosition)};
}
Vector2 EditorLDCamera::MouseAxis() const {
    return {CameraInputAxis("Mouse X", _lastFrameMousePosition), CameraInputAxis("Mouse Y", _lastFrameMousePosition)};
}
bool EditorLDCamera::CursorOverUi() const { return engine::ui::EventSystem::IsPointerOverGameObject(); }

// Casts at colliders on the configured layers, not at a plane. With no camera or no hit it falls
// back to the world origin, which then becomes the pivot of the turn.
Vector3 EditorLDCamera::OrbitPosition() const {
    if (!_playerCamera) return {};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(_playerCamera->ViewportPointToRay({0.5f, 0.5f, 0}), hit, engine::Physics::kInfinity, _worldGroundLayerMask))
        return hit.point;
    return {};
}

void EditorLDCamera::EditorCameraPan() {
    const float t = engine::Time::DeltaTime();
    // While the pan key is held the keyboard axes are ignored, even if the mouse is still.
    if (Input::GetKey(static_cast<KeyCode>(_cameraConfig->mousePanKey))) {
        const Vector2 mouse = MouseAxis();
        if (mouse.SqrMagnitude() < 1e-10f) return;
        const float s = _cameraConfig->mousePanSpeedInterior;
        _cameraHolder->SetPosition(_cameraHolder->Position() + InYawFrame({-mouse.x * s * t, 0, -mouse.y * s * t}));
        return;
    }
    const Vector2 axes = KeyboardInput(*_cameraConfig);
    if (axes.SqrMagnitude() < 1e-10f) return;
    const float s = _cameraConfig->keyboardPanSpeedInterior;
    _cameraHolder->SetPosition(_cameraHolder->Position() + InYawFrame({axes.x * s * t, 0, axes.y * s * t}));
}

// Needs no early exit for a zero step: there is no selection to protect, and adding zero leaves
// the holder in place.
void EditorLDCamera::EditorCameraZoom() {
    const float step = CameraInputAxis(_cameraConfig->scrollWheel, _lastFrameMousePosition) * engine::Time::DeltaTime() *
                       _cameraConfig->editorZoomSpeedInterior;
    _cameraHolder->SetPosition(_cameraHolder->Position() + _cameraHolder->Forward() * step);
}

void EditorLDCamera::EditorCameraRotate() {
    if (!Input::GetKey(static_cast<KeyCode>(_cameraConfig->mouseRotateKey))) return;
    const float angle = -(CameraInputAxis("Mouse X", _lastFrameMousePosition) * engine::Time::DeltaTime() * _cameraConfig->mouseRotateSpeed);
    // The pivot is looked up again on each frame, so it follows any pan or zoom made just before.
    _cameraHolder->RotateAround(OrbitPosition(), Vector3::up(), angle);
}

void EditorLDCamera::Update() {
    if (!_cameraConfig || !_cameraHolder) return;
    // The first frame has no last position: the mouse has not moved yet.
    if (!_seenMouse) {
        // Without this, a mouse first seen at x = 800 would read as a movement of 80.
        _lastFrameMousePosition = Input::MousePosition();
        _seenMouse = true;
    }
    if (_cameraConfig->canPan) EditorCameraPan();
    if (_cameraConfig->canZoom) EditorCameraZoom();
    if (_cameraConfig->canRotate) EditorCameraRotate();
    _lastFrameMousePosition = Input::MousePosition();
}

}  // namespace airport
