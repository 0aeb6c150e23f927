/*
 * Turns touches into camera movement and builder operations. DeviceCameraUpdate branches on the
 * touch count: one finger taps, holds, drags a buildable or pans; two fingers set the zoom and
 * rotation flags, which DeviceZoom and DeviceRotate act on afterwards in the same frame; no finger
 * lets the zoom spring back. What a touch landed on is judged when it begins and kept in
 * _touchOverUi and _touchOnBuildable for the later phases. Pan, zoom and rotation first pass
 * through Deselect, which spends a frame on clearing a selection.
 */
#include "game/scene/views/camera/DeviceCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/services/tutorial/GameInteractions.h"

namespace airport {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::TouchPhase;

// The hook may be unset, which counts as nothing being placed.
bool Placing() { return CameraBuilder().buildableBeingPlaced && CameraBuilder().buildableBeingPlaced(); }
void ResetHovered() {
    if (CameraBuilder().resetHoveredEquipment) CameraBuilder().resetHoveredEquipment();
}
void CloseAllPopups() { UIManager::CloseAllUiPopups(false); }

}  // namespace

DeviceCamera::DeviceCamera(engine::Camera* playerCamera, PlayerCameraInfo* cameraConfig, engine::Transform* cameraHolder,
                           const engine::Bounds& terrainBounds, const engine::Bounds& terminalBounds, engine::Transform* terminalCenter)
    : _playerCamera(playerCamera),
      _cameraConfig(cameraConfig),
      _cameraHolder(cameraHolder),
      _terrainBounds(terrainBounds),
      _terrainBoundsCenter(terrainBounds.center),
      _terminalBounds(terminalBounds),
      _terminalBoundsCenter(terminalBounds.center),
      _terminalCenterTransform(terminalCenter) {
    engine::Debug::Log(kCreatedMessage);
}

bool DeviceCamera::Exterior() const { return UIManager::IsExteriorView().Value(); }
// The limits are heights of the camera holder. They are looked up on each call, so switching
// between exterior and interior view changes them at once.
float DeviceCamera::ZoomInHeight() const {
    return Exterior() ? _cameraConfig->zoomInMaxValueExteriorOnDevice : _cameraConfig->zoomInMaxValueOnDevice;
}
float DeviceCamera::ZoomOutHeight() const {
    return Exterior() ? _cameraConfig->zoomOutMaxValueExteriorOnDevice : _cameraConfig->zoomOutMaxValueOnDevice;
}

engine::Ray DeviceCamera::RayThrough(Vector2 screenPoint) const {
    return _playerCamera ? _playerCamera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}) : engine::Ray{};
}

std::vector<engine::ui::Graphic*> DeviceCamera::GetUiRaycastResults(const engine::ui::Touch& touch) {
    return engine::ui::EventSystem::RaycastAll(touch.position);
}

bool DeviceCamera::IsPointerOverUiElement(const engine::ui::Touch& touch) { return IsPointerOverUiElement(GetUiRaycastResults(touch)); }

// A hit counts when it has at least one canvas on itself or its ancestors and none of them is
// disabled. A graphic under no canvas, or under an enabled canvas inside a disabled one, does not
// block the touch; one counting hit is enough.
bool DeviceCamera::IsPointerOverUiElement(const std::vector<engine::ui::Graphic*>& hits) {
    for (const engine::ui::Graphic* hit : hits) {
        if (!hit) continue;
        bool any = false, allEnabled = true;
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

// Zeroing the distance and the direction makes the next pinch start with a frame that just records
// its distance (see DeviceZoom).
void DeviceCamera::PlayerNeitherZoomingNorRotating() {
    _lastFrameTouchesDistance = 0;
    _playerIsZooming = false;
    _playerIsRotating = false;
    _zoomInLastFrame = false;
}

void DeviceCamera::DeviceCameraUpdate() {
    if (!GameInteractions::CameraControlAuthorized() || !_cameraHolder || !_cameraConfig) return;
    const int count = engine::ui::Input::touchCount();
    if (count == 2) {
        TwoFingers();
    } else {
        // Three or more fingers also end up here: the gesture flags are cleared and nothing moves.
        PlayerNeitherZoomingNorRotating();
        if (count == 1)
            OneFinger(TouchZero());
        else if (count == 0)
            DeviceElasticZoomBack();
    }
    // Runs after the touch handling, because TwoFingers decides in this same frame whether the
    // flags are set.
    if (_playerIsZooming && !_touchOverUi) DeviceZoom();
    if (_playerIsRotating && !_touchOverUi) DeviceRotate();
}

bool DeviceCamera::DraggingHeldBuildable() const { return _touchOnBuildable && !_touchOverUi && Placing(); }

void DeviceCamera::OneFinger(const engine::ui::Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began: FirstTouchBegan(touch); return;
    case TouchPhase::Moved: MovingTouch(touch); return;
    case TouchPhase::Stationary: StationaryTouch(touch); return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: TouchEnded(touch); return;
    }
    // Reached just by a value outside the enumeration, since the named phases return above.
    throw std::invalid_argument("DeviceCamera: unknown touch phase " + std::to_string(static_cast<int>(touch.phase)));
}

void DeviceCamera::FirstTouchBegan(const engine::ui::Touch& touch) {
    _firstTouchBegan = true;
    ResetHovered();
    _isTap = true;
    _touchOverUi = IsPointerOverUiElement(touch);
    // Once true, the flag is kept until TouchEnded clears it, and the hook is not asked again.
    if (!_touchOverUi && !_touchOnBuildable)
        _touchOnBuildable = CameraBuilder().cursorOverEquipment && CameraBuilder().cursorOverEquipment(RayThrough(touch.position));
    _tapDetectionTimer = 0;
}

void DeviceCamera::MovingTouch(const engine::ui::Touch& touch) {
    // The flag is not set again in this code, so a single Moved frame is swallowed.
    if (_firstGameTouchFrame) {
        _firstGameTouchFrame = false;
        return;
    }
    const Vector2 d = touch.deltaPosition;
    // Jitter below 2 pixels counts as holding still, so it neither pans nor cancels a pending
    // hold.
    if (d.Magnitude() < 2.0f) {
        StationaryTouch(touch);
        return;
    }
    const bool moves = d.SqrMagnitude() >= 1e-10f;
    // Outside placing, the finger pans unless it began over the UI. While placing, a touch over
    // the UI does nothing, one on the buildable drags it, and one elsewhere pans.
    if (!Placing() || _touchOverUi) {
        if (moves && !_touchOverUi) {
            DevicePan();
            ResetHovered();
        }
    } else if (_touchOnBuildable) {
        if (CameraBuilder().touchMoveWithInfrastructure) CameraBuilder().touchMoveWithInfrastructure(RayThrough(touch.position));
    } else if (moves) {
        DevicePan();
    }
    // Judged on this frame's movement alone: 5 pixels keep the touch a tap, 12 do not. TouchEnded
    // additionally asks for less than 0.2 seconds.
    _isTap = d.Magnitude() <= 7.0f;
    // From here on StationaryTouch can no longer report a hold for this touch.
    _firstTouchBegan = false;
    _tapDetectionTimer += engine::Time::DeltaTime();
}

void DeviceCamera::StationaryTouch(const engine::ui::Touch& touch) {
    // A hold needs more than 0.2 seconds without a real move. Nothing is cleared here, so the hook
    // is called again on each still frame while the conditions last.
    if (!Placing() && !_touchOverUi && _tapDetectionTimer > 0.2f && _firstTouchBegan && CameraBuilder().touchHold)
        CameraBuilder().touchHold(RayThrough(touch.position));
    _tapDetectionTimer += engine::Time::DeltaTime();
}

// A short tap goes to the builder and returns, even over the UI, where the hook is skipped. A drag
// or a longer press falls through: it cancels the touch while something is being placed, and
// otherwise closes open popups unless it began over the UI. For example, 0.15 seconds is a tap and
// 0.35 is not.
void DeviceCamera::TouchEnded(const engine::ui::Touch& touch) {
    _firstTouchBegan = false;
    ResetHovered();
    if (_isTap) {
        _touchOnBuildable = false;
        _isTap = _tapDetectionTimer < 0.2f;
        if (_isTap) {
            if (!_touchOverUi && CameraBuilder().touchTap) CameraBuilder().touchTap(RayThrough(touch.position));
            return;
        }
    } else {
        _touchOnBuildable = false;
        _isTap = false;
    }
    if (Placing()) {
        if (CameraBuilder().touchCanceled) CameraBuilder().touchCanceled();
    } else if (UIManager::IsPopupOpened() && !_touchOverUi) {
        CloseAllPopups();
    }
}

void DeviceCamera::DetectRotation() {
    // The reference vector is renewed until rotation starts. After that DeviceRotate replaces it,
    // so this line must come before the flag is updated.
    if (!_playerIsRotating) _touchRotationVector = _currentDualTouchVector;
    _playerIsRotating = _currentDualTouchVector.SqrMagnitude() > 1.0f;
}

void DeviceCamera::TwoFingers() {
    _firstTouchBegan = false;
    _tapDetectionTimer += engine::Time::DeltaTime();
    const engine::ui::Touch a = TouchZero(), b = TouchOne();
    _currentDualTouchVector = b.position - a.position;
    const TouchPhase p0 = a.phase, p1 = b.phase;
    if (p0 == TouchPhase::Stationary && p1 == TouchPhase::Began) {
        // The second finger's own position now decides whether the gesture belongs to the UI,
        // replacing the answer for the first.
        _touchOverUi = IsPointerOverUiElement(b);
    } else if (p0 == TouchPhase::Stationary && p1 == TouchPhase::Stationary) {
        _playerIsZooming = false;
        _playerIsRotating = false;
    } else if ((p0 == TouchPhase::Stationary && p1 == TouchPhase::Moved) || (p0 == TouchPhase::Moved && p1 == TouchPhase::Stationary)) {
        DetectRotation();
    } else if (p0 == TouchPhase::Moved && p1 == TouchPhase::Moved) {
        DetectRotation();
        // Both fingers must move sideways for a zoom, as DeviceZoom takes its speed from the
        // horizontal deltas; a purely vertical pinch does not start one.
        _playerIsZooming = a.deltaPosition.x != 0.0f && b.deltaPosition.x != 0.0f;
    } else if (p0 == TouchPhase::Began && p1 == TouchPhase::Began) {
        _touchOverUi = IsPointerOverUiElement(a) || IsPointerOverUiElement(b);
    }
    const auto lifted = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; };
    // Comes last so that a lifted finger overrides the flags set above. Clearing _isTap keeps the
    // end of the remaining finger from passing as a tap if it does not move again.
    if (lifted(p0) || lifted(p1)) {
        _isTap = false;
        _playerIsZooming = false;
        _playerIsRotating = false;
    }
}

// Spreads a deselection over two frames of a gesture. The first clears the selection and returns
// true, so the caller stops. The next, with nothing selected, returns false with zero set, so the
// caller runs with no movement. Normal movement resumes on the third.
bool DeviceCamera::Deselect(bool& zero) {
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

void DeviceCamera::DevicePan() {
    if (UIManager::IsPopupOpened()) CloseAllPopups();
    if (!_playerCamera) return;
    _cameraCenterRay = _playerCamera->ScreenPointToRay(
        {static_cast<float>(_playerCamera->PixelWidth()) * 0.5f, static_cast<float>(_playerCamera->PixelHeight()) * 0.5f, 0});
    const Vector2 d = TouchAxis();
    const float z = ZoomPercentage();
    // The pan slows as the camera zooms in, down to a half outside and a third inside. With a
    // speed of 30 at zoom 0.5, that is 22.5 outside and 20 inside.
    float v;
    if (Exterior()) {
        const float s = _cameraConfig->devicePanSpeedExterior;
        v = s + (s * 0.5f - s) * z;
    } else {
        const float s = _cameraConfig->devicePanSpeedInterior;
        v = s + (s / 3.0f - s) * z;
    }
    const float t = engine::Time::DeltaTime();
    // Just the holder's yaw is used, so the pan stays level however far the camera is tilted. The
    // minus signs move the camera against the finger, and the ground appears to follow it.
    Vector3 m = engine::Quaternion::Euler(0, _cameraHolder->EulerAngles().y, 0) * Vector3{-d.x * v * t, 0, -d.y * v * t};
    bool zero = false;
    if (Deselect(zero)) return;
    if (zero) m = {};
    const Vector3 l = _cameraHolder->InverseTransformDirection(m);
    if (Exterior())
        BoundedPan(_cameraHolder, _cameraCenterRay, m, l, _terrainBounds, _terrainBoundsCenter, _terminalCenterTransform);
    else
        BoundedPan(_cameraHolder, _cameraCenterRay, m, l, _terminalBounds, _terminalBoundsCenter, _terminalCenterTransform);
}

// Moves freely while the view's centre ray meets the box, and otherwise accepts just steps that
// lead back. The ray dates from before the step, so one step may leave the box; the following ones
// are then restricted.
void DeviceCamera::BoundedPan(engine::Transform* holder, const engine::Ray& centreRay, Vector3 m, Vector3 l, const engine::Bounds& box,
                              Vector3 c, const engine::Transform* terminalCenter) {
    const auto move = [&] { holder->SetPosition(holder->Position() + m); };
    float hitDistance = 0;
    if (box.IntersectRay(centreRay, hitDistance)) {
        move();
        return;
    }
    float enter = 0;
    const engine::Plane ground{Vector3{0, 1, 0}, Vector3{0, 0, 0}};
    if (!ground.Raycast(centreRay, enter)) return;  // the centre sees no ground: nothing to bring back
    const Vector3 p = centreRay.GetPoint(enter);
    if (p.z == c.z) return;
    const Vector3 f = terminalCenter ? terminalCenter->Forward() : Vector3::forward();
    const Vector3 r = terminalCenter ? terminalCenter->Right() : Vector3::right();
    // Positions are compared on the world's x and z, but the direction of the step is measured
    // along the terminal's axes, or the world's when there is no terminal centre.
    const float mf = Vector3::Dot(m, f), mr = Vector3::Dot(m, r);
    const float length = l.Magnitude();
    const bool withinWidth = box.Min().x < p.x && p.x < box.Max().x;
    // With the box centre at z 0 and the view at z 80, the step must point against the terminal's
    // forward. It must also be longer than 0.2 units, so a slow drag does not bring the view back.
    const bool backInDepth = (p.z > c.z && mf < 0) || (p.z < c.z && mf > 0);
    if (backInDepth && length > 0.2f && withinWidth) {
        move();
        return;
    }
    if (!withinWidth && p.x < c.x && mr > 0 && length > 0.2f) {
        move();
        return;
    }
    // Inside the width, a step that did not pass the depth test is refused; the sideways return is
    // for views beyond the left or right edge.
    if (withinWidth) return;
    if (p.x > c.x && mr < 0 && length > 0.2f) move();
}

void DeviceCamera::DeviceZoom() {
    const engine::ui::Touch a = TouchZero(), b = TouchOne();
    const float dist = Vector2::Distance(a.position, b.position);
    const bool spreading = dist > _lastFrameTouchesDistance;
    // A change of direction costs one frame, which just stores the new distance. After a reset,
    // fingers 300 apart count as spreading against 0 and set the baseline; 320 in the next frame
    // zooms in, whereas 290 would be another change and wait.
    if (spreading != _zoomInLastFrame) {
        _lastFrameTouchesDistance = dist;
        _zoomInLastFrame = spreading;
        return;
    }
    _zoomInLastFrame = spreading;
    _lastFrameTouchesDistance = dist;
    // Deltas of 12 and -20 give 32. The lower limit keeps a very slow pinch moving, and the upper
    // one caps a jump.
    const float f = std::clamp(std::fabs(a.deltaPosition.x) + std::fabs(b.deltaPosition.x), 1.0f, 150.0f);
    bool zero = false;
    if (Deselect(zero)) return;
    const float step = zero ? 0.0f : f * engine::Time::DeltaTime() * _cameraConfig->DeviceZoomSpeed();
    const float y = _cameraHolder->Position().y;
    const Vector3 forward = _cameraHolder->Forward();
    if (!spreading) {
        if (y >= ZoomOutHeight()) return;
        _cameraHolder->SetPosition(_cameraHolder->Position() - forward * (step * (Exterior() ? 5.0f : 1.0f)));
    } else {
        // Zooming in may pass the limit by 50 units outside or 7 inside. With an inside limit of
        // 30 the camera can sink to about 23, and DeviceElasticZoomBack lifts it once no finger is
        // down.
        if (y <= ZoomInHeight() - (Exterior() ? 50.0f : 7.0f)) return;
        _cameraHolder->SetPosition(_cameraHolder->Position() + forward * (step * (Exterior() ? 3.5f : 1.0f)));
    }
}

void DeviceCamera::DeviceRotate() {
    const Vector2 a = _currentDualTouchVector, b = _touchRotationVector;
    // Guards the division below against a zero-length vector.
    if (a.Magnitude() * b.Magnitude() < 1e-15f) return;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / (a.Magnitude() * b.Magnitude()), -1.0f, 1.0f);
    float theta = std::acos(cosine) * engine::Mathf::Rad2Deg;
    // Returns without renewing the reference vector, so small turns add up over several frames
    // until they pass the minimum angle.
    if (theta <= TouchRotationMinimumAngle) return;
    theta = std::min(theta, TouchRotationMaximumAngle);
    if (UIManager::IsPopupOpened()) CloseAllPopups();
    bool zero = false;
    if (Deselect(zero)) return;
    const float step = zero ? 0.0f : theta * engine::Time::DeltaTime() * _cameraConfig->deviceRotateSpeed;
    if (_playerCamera) {
        // The pivot is the ground point in the middle of the view, which stays centred during the
        // turn. If the view meets no ground, there is no turn.
        const engine::Ray centre = _playerCamera->ViewportPointToRay({0.5f, 0.5f, 0});
        float enter = 0;
        if (_groundPlane.Raycast(centre, enter)) {
            const Vector3 h = centre.GetPoint(enter);
            // acos gives no direction, so the sign comes from the cross product: from (1, 0) to
            // (0, 1) k is 1 and the step is positive.
            const float k = b.x * a.y - b.y * a.x;
            if (k < 0)
                _cameraHolder->RotateAround(h, Vector3::up(), -step);
            else if (k > 0)
                _cameraHolder->RotateAround(h, Vector3::up(), step);
        }
    }
    _touchRotationVector = a;
}

void DeviceCamera::DeviceElasticZoomBack() {
    if (_cameraHolder->Position().y > ZoomInHeight()) return;
    // The target is recomputed 100 units behind the camera on each call, so it serves as a
    // direction; the height test above ends the movement. At a zoom speed of 1 and a 0.02 second
    // frame, the inside step is 0.8 units.
    _zoomInPoint = _cameraHolder->Position() - _cameraHolder->Forward() * 100.0f;
    const float r = Exterior() ? 200.0f : 40.0f;
    _cameraHolder->SetPosition(
        Vector3::MoveTowards(_cameraHolder->Position(), _zoomInPoint, r * engine::Time::DeltaTime() * _cameraConfig->DeviceZoomSpeed()));
}

// Runs from 0 at the zoom-out height to 1 at the zoom-in height. With limits of 100 and 20, a
// height of 60 gives 0.5, and the overshoot below 20 stays at 1.
float DeviceCamera::ZoomPercentage() const {
    const float in = ZoomInHeight(), out = ZoomOutHeight();
    if (in == out) return 0.0f;  // refused by the pack; a hand-made config still divides by nothing
    return engine::Mathf::Clamp01((_cameraHolder->Position().y - out) / (in - out));
}

// Tests the height after the step and moves just if it stays more than 10 below the zoom-out
// limit; false means nothing moved. With a limit of 100, forward.y of -0.5 and a factor of 10, a
// camera at 80 would reach 85 and moves, while one at 85 would reach 90 and stays.
bool DeviceCamera::ForcedZoomOut(float factor) {
    const Vector3 forward = _cameraHolder->Forward();
    const float after = _cameraHolder->Position().y - forward.y * factor;
    if (after < ZoomOutHeight() - 10.0f) {
        _cameraHolder->SetPosition(_cameraHolder->Position() - forward * factor);
        return true;
    }
    return false;
}

}  // namespace airport
