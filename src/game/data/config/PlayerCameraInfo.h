#pragma once
// The player camera's settings: the poses of its two views and of the start, their fields of view
// and clip planes, and the speeds and limits of the touch and the mouse-and-keyboard controllers.
// Heights ("zoom...OnDevice") are heights of the camera holder.
//
// Content-pack form (config/PlayerCameraInfo.json): every field below by its name. Refused: a
// field of view outside 1..179 degrees, a near clip plane not above 0 or a far one not beyond
// it, and a view whose zoom-in and zoom-out heights are equal (the zoom fraction divides by
// their difference). Key codes are the engine's numbers (engine::KeyCode).
#include <cstdint>
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayerCameraInfo : public ServerUpdatableConfig {
public:
    static constexpr float kMaxCoordinate = 100000.0f;

    int32_t lastTab = 0;
    bool canPan = false, canZoom = false, canRotate = false;
    bool useUpdate = false, useFixedUpdate = false, useLateUpdate = false;
    int32_t goToTopViewKey = 0, goToStartingViewKey = 0;
    int32_t cameraFieldOfViewInterior = 0, cameraFieldOfViewExterior = 0;
    int32_t cameraClippingPlaneNearInterior = 0, cameraClippingPlaneNearExterior = 0;
    int32_t cameraClippingPlaneFarInterior = 0, cameraClippingPlaneFarExterior = 0;
    engine::Vector3 startingCameraPosition, interiorCameraPosition, exteriorCameraPosition;
    engine::Vector3 startingCameraRotation, interiorCameraRotation, exteriorCameraRotation;  // Euler, degrees
    bool limitPanOnDevice = false;
    float devicePanSpeedInterior = 0, devicePanSpeedExterior = 0;
    engine::Vector2 xAxisBoundsOnDevice, zAxisBoundsOnDevice;
    bool limitZoomOnDevice = false;
    float deviceZoomSpeedInterior = 0;
    float zoomInMaxValueOnDevice = 0, zoomOutMaxValueOnDevice = 0;
    float zoomInMaxValueExteriorOnDevice = 0, zoomOutMaxValueExteriorOnDevice = 0;
    int32_t mousePanKey = 0, mouseRotateKey = 0;
    std::string horizontalAxis, verticalAxis, scrollWheel;
    float keyboardPanSpeedInterior = 0, mousePanSpeedInterior = 0, keyboardPanSpeedExterior = 0, mousePanSpeedExterior = 0;
    float editorZoomSpeedInterior = 0, editorZoomSpeedExterior = 0;
    float mouseRotateSpeed = 0;
    bool limitRotateOnDevice = false;
    float deviceRotateSpeed = 0, maxAngleDeltaOnDevice = 0;
    float cameraFollowSpeedOnDevice = 0, cameraFollowSpeedInEditor = 0;
    engine::Vector3 cameraFollowOffsetOnDevice, cameraFollowOffsetInEditor;
    int32_t cameraFieldOfViewZoomPax = 0, cameraClippingPlaneNearZoomPax = 0, cameraClippingPlaneFarZoomPax = 0;

    float DeviceZoomSpeed() const { return deviceZoomSpeedInterior; }
    bool NoControlsActivated() const { return !canPan && !canZoom && !canRotate; }

    void Read(ConfigReader& reader) override;
};

}  // namespace airport
