#pragma once
// The hangar's orbit rig: on the pivot, with the hangar camera as its child at (0, zoom, -zoom).
// One finger turns (yaw, unbounded) and tilts (pitch, within the settings' range), two fingers
// twist and, when allowed, pinch within the wider pinch range; with no finger down the zoom settles
// back into the haul's range and the rig keeps turning the way it was last dragged. A first touch
// over an enabled canvas is ignored. Everything eases towards its target each frame.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/ui/Input.h"
#include "game/data/core/HaulType.h"

namespace airport {
namespace engine {
class Camera;
namespace ui {
class Graphic;
}
}  // namespace engine

class PlaneHangarCameraInfo;

class PlaneHangarCameraController : public engine::MonoBehaviour {
public:
    engine::Camera* _mainCamera = nullptr;
    const PlaneHangarCameraInfo* _planeHangarCameraInfo = nullptr;

    // The haul's zoom settings (general aviation keeps the last ones) and its base zoom as target.
    // Another value throws std::out_of_range naming "_haulType".
    void UpdateCameraParameters(HaulType haulType);

    // One frame with these touches (Update reads the frame's own). `overUi` stands for the UI
    // test of the first touch.
    void Step(const std::vector<engine::ui::Touch>& touches, float deltaTime, bool firstTouchOverUi);

    // The mouse wheel (the window's desktop input): unless the pointer is over the UI, zooms by the
    // wheel's value (away from the player brings the camera closer), settled into the haul's range
    // when zooming out, always within the pinch range. Update calls it on frames the wheel moved.
    void HandleEditorZoom(float wheel, bool pointerOverUi);

    // Over the UI: some hit has a canvas among its parents and all of those are enabled.
    static bool IsPointerOverUiElement(const std::vector<engine::ui::Graphic*>& results);

    // State read by tests and the window.
    float ZoomValue() const { return _zoomValue; }
    engine::Vector3 NewZoom() const { return _newZoom; }
    float Pitch() const { return _rotationYEuler.x; }
    float LastDirection() const { return _lastDirection; }
    bool AutoRotation() const { return _autoRotation; }
    engine::Quaternion NewRotation() const { return _newRotation; }
    float MinZoom() const { return _cameraMinZoom; }
    float MaxZoom() const { return _cameraMaxZoom; }

protected:
    void Start() override;
    void Update() override;

private:
    void CopyRotationSettings();
    void HandleTouchInput(const std::vector<engine::ui::Touch>& touches, bool firstTouchOverUi);
    void Rotation(float xDirection, float yDirection);
    void HandleMovementInput(float deltaTime);

    engine::Vector3 _rotateStartPosition, _rotateCurrentPosition;
    engine::Quaternion _newRotation = engine::Quaternion::identity();
    engine::Quaternion _newRotationY = engine::Quaternion::identity();
    engine::Vector3 _newZoom;
    float _zoomValue = 0;
    engine::Vector3 _rotationYEuler;
    engine::Vector3 _difference;
    float _lastDirection = -1;
    float _scrollInput = 0;
    float _xDirection = 0, _yDirection = 0;
    bool _autoRotation = true;
    float _minXRotation = 0, _maxXRotation = 0, _cameraXRotationSpeed = 0, _cameraYRotationSpeed = 0;
    float _cameraSmoothRotationSpeed = 0, _cameraSmoothZoomSpeed = 0, _cameraBaseZoom = 0;
    float _cameraMinZoom = 0, _cameraMaxZoom = 0, _cameraMinInstaZoom = 0, _cameraMaxInstaZoom = 0;
};

}  // namespace airport
