#pragma once
// The touch controller of the player camera: one finger taps, holds and pans (or drags the
// buildable being placed), two fingers pinch (zoom along the view axis) and twist (turn about the
// ground point under the screen centre); with no finger, a pinch past the zoom-in height springs
// back. The pan keeps the screen centre over the airfield box (exterior view) or the terminal box
// (interior view). A gesture made while a world object is selected first clears the selection.
// A plain object, run each frame by the player camera when it is neither frozen nor moving by itself.
#include <vector>

#include "engine/Physics.h"
#include "engine/Vector2.h"
#include "engine/ui/Input.h"

namespace airport::engine {
class Camera;
class Transform;
namespace ui {
class Graphic;
}
}  // namespace airport::engine

namespace airport {

class PlayerCameraInfo;

class DeviceCamera {
public:
    static constexpr float TouchRotationMinimumAngle = 0.5f;
    static constexpr float TouchRotationMaximumAngle = 45.0f;
    static constexpr const char* kCreatedMessage = "A Device Camera has been created.";

    DeviceCamera(engine::Camera* playerCamera, PlayerCameraInfo* cameraConfig, engine::Transform* cameraHolder,
                 const engine::Bounds& terrainBounds, const engine::Bounds& terminalBounds, engine::Transform* terminalCenter);

    void DeviceCameraUpdate();
    void BuildableBeingMoved() { _touchOnBuildable = true; }
    // Moves the holder back by `factor` along its view axis unless that would bring it within 10
    // of the zoom-out height; whether it moved.
    bool ForcedZoomOut(float factor);
    // 0 at or above the view's zoom-out height, 1 at or below its zoom-in height.
    float ZoomPercentage() const;

    static engine::ui::Touch TouchZero() { return engine::ui::Input::GetTouch(0); }
    static engine::ui::Touch TouchOne() { return engine::ui::Input::GetTouch(1); }
    static engine::Vector2 TouchAxis() { return TouchZero().deltaPosition; }
    static bool TouchZeroOverUi() { return IsPointerOverUiElement(TouchZero()); }
    static bool TouchOneOverUi() { return IsPointerOverUiElement(TouchOne()); }
    static bool IsPointerOverUiElement(const engine::ui::Touch& touch);
    // The first hit whose canvases (on it and above it) are all enabled; hits with none are skipped.
    static bool IsPointerOverUiElement(const std::vector<engine::ui::Graphic*>& hits);
    static std::vector<engine::ui::Graphic*> GetUiRaycastResults(const engine::ui::Touch& touch);

    // The bounded pan (shared with the editor controller): moves `holder` by the world movement `m`
    // (`l` in its own axes) when the screen centre's ray hits the box, or when the move brings the
    // centre back towards the box by more than 0.2.
    static void BoundedPan(engine::Transform* holder, const engine::Ray& centreRay, engine::Vector3 m, engine::Vector3 l,
                           const engine::Bounds& box, engine::Vector3 centre, const engine::Transform* terminalCenter);

    // The finger drags the buildable being placed: its touch began on it, off the UI. Such a drag
    // goes on while the finger passes over UI graphics (the buildable's own menu follows it).
    bool DraggingHeldBuildable() const;

    // State read by tests.
    bool IsZooming() const { return _playerIsZooming; }
    bool IsRotating() const { return _playerIsRotating; }
    bool IsTap() const { return _isTap; }
    float TapDetectionTimer() const { return _tapDetectionTimer; }

private:
    void PlayerNeitherZoomingNorRotating();
    void OneFinger(const engine::ui::Touch& touch);
    void FirstTouchBegan(const engine::ui::Touch& touch);
    void MovingTouch(const engine::ui::Touch& touch);
    void StationaryTouch(const engine::ui::Touch& touch);
    void TouchEnded(const engine::ui::Touch& touch);
    void TwoFingers();
    void DetectRotation();
    void DevicePan();
    void DeviceZoom();
    void DeviceRotate();
    void DeviceElasticZoomBack();
    // The deselection rule: true when the gesture must stop (a selection was just cleared);
    // `zero` is set when this step must move by nothing.
    bool Deselect(bool& zero);
    engine::Ray RayThrough(engine::Vector2 screenPoint) const;
    bool Exterior() const;
    float ZoomInHeight() const;
    float ZoomOutHeight() const;

    engine::Camera* _playerCamera;
    PlayerCameraInfo* _cameraConfig;
    engine::Transform* _cameraHolder;
    bool _playerIsZooming = false;
    bool _playerIsRotating = false;
    bool _zoomInLastFrame = false;
    bool _firstGameTouchFrame = true;
    bool _isTap = false;
    bool _touchOverUi = false;
    bool _firstTouchBegan = false;
    bool _touchOnBuildable = false;
    float _tapDetectionTimer = 0;
    float _lastFrameTouchesDistance = 0;
    engine::Vector3 _zoomInPoint;
    engine::Vector2 _currentDualTouchVector;
    engine::Vector2 _touchRotationVector;
    engine::Plane _groundPlane{engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 0}};
    engine::Bounds _terrainBounds;
    engine::Vector3 _terrainBoundsCenter;
    engine::Bounds _terminalBounds;
    engine::Vector3 _terminalBoundsCenter;
    engine::Ray _cameraCenterRay;
    engine::Transform* _terminalCenterTransform;
    bool _passengerJustDeselected = false;
};

}  // namespace airport
