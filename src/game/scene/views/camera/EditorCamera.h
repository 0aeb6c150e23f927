#pragma once
// The mouse-and-keyboard camera controllers. EditorCamera is built like the touch controller and
// handles the builder's mouse gestures, keyboard and middle-button panning (within the same bounds
// as the touch pan), wheel zoom and right-button rotation; the rig keeps a slot for it that
// nothing fills. EditorLDCamera is a free orbit camera for laying out scenes: pan with a held key
// or the keyboard axes, wheel zoom, and a turn about the ground under the screen centre.
//
// Axes by name, as the settings give them: "Horizontal" (A/D, Left/Right), "Vertical" (S/W,
// Down/Up), "Mouse X" and "Mouse Y" (the mouse's movement since the last frame, a tenth of a unit
// a pixel), "Mouse ScrollWheel" (the wheel's notches); any other name reads 0.
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Physics.h"
#include "engine/Vector2.h"

namespace airport::engine {
class Camera;
class Transform;
}  // namespace airport::engine

namespace airport {

class PlayerCameraInfo;

float CameraInputAxis(const std::string& name, engine::Vector3 lastMousePosition);

class EditorCamera {
public:
    EditorCamera(engine::Camera* playerCamera, PlayerCameraInfo* cameraConfig, engine::Transform* cameraHolder,
                 const engine::Bounds& terrainBounds, const engine::Bounds& terminalBounds, engine::Transform* terminalCenter);

    void EditorCameraUpdate();
    void HandleKeyboardInput();
    void HandleMouseInput();
    void EditorCameraZoom();
    void ForcedZoomOut(float factor);
    float ZoomPercentage() const;
    engine::Vector2 KeyboardInput(const PlayerCameraInfo& cameraConfig) const;
    engine::Vector2 MouseAxis() const;

private:
    // The deselection rule of the touch controller: true when the step must stop.
    bool Deselect(bool& zero);
    bool Exterior() const;
    engine::Ray MouseRay() const;
    engine::Vector3 InYawFrame(engine::Vector3 movement) const;

    engine::Camera* _playerCamera;
    PlayerCameraInfo* _cameraConfig;
    engine::Transform* _cameraHolder;
    engine::Vector3 _lastFrameMousePosition;
    engine::Plane _groundPlane{engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 0}};
    engine::Bounds _terrainBounds;
    engine::Vector3 _terrainBoundsCenter;
    engine::Bounds _terminalBounds;
    engine::Vector3 _terminalBoundsCenter;
    engine::Ray _cameraCenterRay;
    engine::Transform* _terminalCenterTransform;
    bool _passengerJustDeselected = false;
};

class EditorLDCamera : public engine::MonoBehaviour {
public:
    engine::Camera* _playerCamera = nullptr;
    PlayerCameraInfo* _cameraConfig = nullptr;
    engine::Transform* _cameraHolder = nullptr;
    int32_t _worldGroundLayerMask = 0;

    engine::Vector3 OrbitPosition() const;
    bool CursorOverUi() const;
    void EditorCameraPan();
    void EditorCameraZoom();
    void EditorCameraRotate();
    engine::Vector2 KeyboardInput(const PlayerCameraInfo& cameraConfig) const;
    engine::Vector2 MouseAxis() const;

protected:
    void Update() override;

private:
    engine::Vector3 InYawFrame(engine::Vector3 movement) const;
    engine::Vector3 _lastFrameMousePosition;
    bool _seenMouse = false;
};

}  // namespace airport
