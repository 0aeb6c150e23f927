/*
 * Turns touches and the mouse wheel into a target rotation and zoom, then eases the pivot and its
 * camera towards those targets. Update gathers the frame's input and passes it to Step, which
 * reads the touches, adds the automatic turn when that is on, and ends in HandleMovementInput, the
 * one place that writes the transforms. _zoomValue holds the zoom as a single number and _newZoom
 * the camera position made from it. UpdateCameraParameters changes only _zoomValue, so its base
 * zoom reaches the camera once a later input pass rebuilds _newZoom.
 */
#include "game/scene/views/hangar/PlaneHangarCameraController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/PlaneHangarCameraInfo.h"

namespace airport {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The signed angle in degrees from `from` to `to`, positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    // A vector without length has no direction; this happens when both fingers share one point,
    // and 0 means no twist.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // The cross product's sign tells the side: (1, 0) to (0, 1) has cosine 0 and cross 1, so +90;
    // the reverse has cross -1, so -90.
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0.0f ? angle : -angle;
}

float Distance(Vector2 a, Vector2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

}  // namespace

void PlaneHangarCameraController::Start() {
    // The targets start from the rig's present pose, so the first eased frame does not jump. A
    // camera at (0, 40, -40) gives a zoom of 40.
    _newRotation = transform()->Rotation();
    if (_mainCamera) {
        _newZoom = _mainCamera->transform()->LocalPosition();
        _zoomValue = std::fabs(_newZoom.z);
    }
    // The rotation settings are copied here too: left zero until a model is shown, a drag would
    // divide by them.
    CopyRotationSettings();
}

void PlaneHangarCameraController::CopyRotationSettings() {
    if (!_planeHangarCameraInfo) return;
    _minXRotation = _planeHangarCameraInfo->MinXRotation();
    _maxXRotation = _planeHangarCameraInfo->MaxXRotation();
    _cameraXRotationSpeed = _planeHangarCameraInfo->_cameraSmoothXSpeed;
    _cameraYRotationSpeed = _planeHangarCameraInfo->_cameraSmoothYSpeed;
    _cameraSmoothRotationSpeed = _planeHangarCameraInfo->_cameraSmoothSpeed;
    _cameraSmoothZoomSpeed = _planeHangarCameraInfo->_cameraSmoothZoomSpeed;
}

void PlaneHangarCameraController::UpdateCameraParameters(HaulType haulType) {
    // Done before the switch, so these settings are refreshed even for a haul that brings no zoom
    // values of its own.
    CopyRotationSettings();
    int index = -1;
    switch (haulType) {
    case HaulType::ShortHaul: index = 0; break;
    case HaulType::MediumHaul: index = 1; break;
    case HaulType::LongHaul: index = 2; break;
    case HaulType::GeneralAviation: break;
    default: throw std::out_of_range("_haulType");
    }
    // A settings list too short for the index also leaves the previous ranges in place.
    if (index >= 0 && _planeHangarCameraInfo && index < static_cast<int>(_planeHangarCameraInfo->_planeHangarCameraZoomInfo.size())) {
        const PlaneHangarCameraZoomValues& values = _planeHangarCameraInfo->_planeHangarCameraZoomInfo[static_cast<size_t>(index)];
        _cameraMinZoom = values.CameraMinZoom();
        _cameraMaxZoom = values.CameraMaxZoom();
        _cameraBaseZoom = values._baseZoom;
        _cameraMinInstaZoom = values._cameraInstaZoomMin;
        _cameraMaxInstaZoom = values._cameraInstaZoomMax;
    }
    _zoomValue = _cameraBaseZoom;
}

void PlaneHangarCameraController::Update() {
    std::vector<engine::ui::Touch> touches;
    const int count = engine::ui::Input::touchCount();
    // Two touches at most are passed on, so a third finger does not interrupt a twist or a pinch.
    for (int i = 0; i < count && i < 2; ++i) touches.push_back(engine::ui::Input::GetTouch(i));
    const bool overUi = !touches.empty() && IsPointerOverUiElement(engine::ui::EventSystem::RaycastAll(touches.front().position));
    Step(touches, engine::Time::DeltaTime(), overUi);
    // Read after Step, so a wheel movement sets a target that the easing follows from the next
    // frame on.
    const float wheel = engine::Input::MouseScrollDelta().y;
    if (wheel != 0) {
        const engine::Vector3 pointer = engine::Input::MousePosition();
        HandleEditorZoom(wheel, IsPointerOverUiElement(engine::ui::EventSystem::RaycastAll({pointer.x, pointer.y})));
    }
}

void PlaneHangarCameraController::HandleEditorZoom(float wheel, bool pointerOverUi) {
    if (pointerOverUi) return;
    _scrollInput = wheel;
    _zoomValue -= _scrollInput;
    if (_scrollInput <= 0) {
        if (_zoomValue <= _cameraMinZoom) _zoomValue = _cameraMinZoom;
        else if (_zoomValue >= _cameraMaxZoom) _zoomValue = _cameraMaxZoom;
    }
    // std::clamp needs an upper bound no lower than the lower one; std::max guarantees that
    // whatever the settings hold.
    _zoomValue = std::clamp(_zoomValue, _cameraMinInstaZoom, std::max(_cameraMinInstaZoom, _cameraMaxInstaZoom));
    _newZoom = {0, _zoomValue, -_zoomValue};
}

void PlaneHangarCameraController::Step(const std::vector<engine::ui::Touch>& touches, float deltaTime, bool firstTouchOverUi) {
    HandleTouchInput(touches, firstTouchOverUi);
    // Runs after the touches, so in the frame a finger lifts it replaces the drag's directions.
    // The turn is in degrees per Step: a speed of 0.1 with a last direction of -1 gives -0.1.
    if (_autoRotation) {
        _yDirection = 0;
        const bool allowed = _planeHangarCameraInfo && _planeHangarCameraInfo->_allowAutorotation;
        _xDirection = allowed ? _planeHangarCameraInfo->_autoRotationSpeed * _lastDirection : 0.0f;
        Rotation(_xDirection, 0);
    }
    HandleMovementInput(deltaTime);
}

bool PlaneHangarCameraController::IsPointerOverUiElement(const std::vector<engine::ui::Graphic*>& results) {
    for (const engine::ui::Graphic* hit : results) {
        if (!hit) continue;
        bool any = false, allEnabled = true;
        // The walk starts at the hit's own object, so a canvas there counts like one on a parent.
        for (const engine::Transform* t = hit->transform(); t; t = t->Parent()) {
            if (const auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>()) {
                any = true;
                allEnabled = allEnabled && canvas->Enabled();
            }
        }
        if (any && allEnabled) return true;
    }
    return false;
}

void PlaneHangarCameraController::HandleTouchInput(const std::vector<engine::ui::Touch>& touches, bool firstTouchOverUi) {
    if (touches.empty()) {
        if (_zoomValue <= _cameraMinZoom) _zoomValue = _cameraMinZoom;
        else if (_zoomValue >= _cameraMaxZoom) _zoomValue = _cameraMaxZoom;
        _newZoom = {0, _zoomValue, -_zoomValue};
        // Leaving here keeps the last directions from being applied again by the Rotation call at
        // the end.
        return;
    }
    if (firstTouchOverUi) return;
    if (touches.size() == 1) {
        const engine::ui::Touch& touch = touches.front();
        switch (touch.phase) {
        case engine::ui::TouchPhase::Began:
            _rotateStartPosition = {touch.position.x, touch.position.y, 0};
            _autoRotation = false;
            break;
        case engine::ui::TouchPhase::Moved:
            _rotateCurrentPosition = {touch.position.x, touch.position.y, 0};
            // With an X speed of 10, a finger going from x 100 to 130 gives a difference of -30
            // and a turn of 3 degrees.
            _difference = _rotateStartPosition - _rotateCurrentPosition;
            _xDirection = -_difference.x / _cameraXRotationSpeed;
            _yDirection = _difference.y / _cameraYRotationSpeed;
            // A purely vertical move keeps the side of the last sideways one.
            if (_difference.x != 0) _lastDirection = -_difference.x;
            // The start follows the finger, so each frame measures only its own step and not the
            // whole drag.
            _rotateStartPosition = _rotateCurrentPosition;
            break;
        case engine::ui::TouchPhase::Stationary:
            _autoRotation = false;
            // Without this a resting finger would keep turning the rig by its last move.
            _xDirection = _yDirection = 0;
            break;
        case engine::ui::TouchPhase::Ended:
            _autoRotation = true;
            // During a drag this holds a distance, such as 30; only its sign is kept, so the
            // length of the last move does not scale the automatic turn.
            _lastDirection = _lastDirection >= 0 ? 1.0f : -1.0f;
            break;
        case engine::ui::TouchPhase::Canceled: break;
        }
    } else if (touches.size() == 2) {
        const Vector2 p0 = touches[0].position, p1 = touches[1].position;
        // Last frame's positions, rebuilt from the deltas; the twist is the angle between the old
        // and the new line joining the fingers.
        const Vector2 q0 = p0 - touches[0].deltaPosition, q1 = p1 - touches[1].deltaPosition;
        _xDirection = SignedAngle(q1 - q0, p1 - p0);
        if (_planeHangarCameraInfo && _planeHangarCameraInfo->_allowZoom) {
            // With a speed of 6, fingers spreading from 200 to 260 apart change a zoom of 40 by
            // -10, to 30, which is closer. The same speed multiplies the easing in
            // HandleMovementInput, so raising it dulls the pinch while quickening the glide.
            float z = _zoomValue + (Distance(q0, q1) - Distance(p0, p1)) / _cameraSmoothZoomSpeed;
            z = std::clamp(z, _cameraMinInstaZoom, std::max(_cameraMinInstaZoom, _cameraMaxInstaZoom));
            _newZoom = {0, z, -z};
            _zoomValue = z;
        }
    }
    Rotation(_xDirection, _yDirection);
}

void PlaneHangarCameraController::Rotation(float xDirection, float yDirection) {
    // The pitch is kept as an absolute angle, apart from the accumulated yaw, so that it alone can
    // be limited.
    _rotationYEuler.x = std::clamp(_rotationYEuler.x + yDirection, _minXRotation, std::max(_minXRotation, _maxXRotation));
    _newRotationY = Quaternion::Euler(_rotationYEuler);
    _newRotation = _newRotation * Quaternion::AngleAxis(xDirection, Vector3::up());
}

void PlaneHangarCameraController::HandleMovementInput(float deltaTime) {
    // The yaw comes first, then the tilt about the turned rig's own axis. At 0.02 s and a speed of
    // 5, a tenth of the remaining gap is covered; the clamp makes a long frame land on the target
    // instead of passing it.
    transform()->SetRotation(Quaternion::Lerp(transform()->Rotation(), _newRotation * _newRotationY, Clamp01(deltaTime * _cameraSmoothRotationSpeed)));
    if (_mainCamera) {
        engine::Transform* camera = _mainCamera->transform();
        camera->SetLocalPosition(Vector3::Lerp(camera->LocalPosition(), _newZoom, Clamp01(deltaTime * _cameraSmoothZoomSpeed)));
    }
}

}  // namespace airport
