#pragma once
// The plane hangar's orbit camera: its pitch range, the divisors turning finger movement into
// degrees, its easing rates, the automatic turn and the pinch, and one zoom setting per passenger
// haul (element 0 short, 1 medium, 2 long haul).
//
// Content-pack form ("$type": "PlaneHangarCameraInfo", every key optional with the defaults
// below): "minMaxXRotation" [min, max] (-44, 40), "cameraSmoothXSpeed" (5), "cameraSmoothYSpeed"
// (5), "cameraSmoothSpeed" (5), "allowAutorotation" (true), "autoRotationSpeed" (0.05 degrees a
// frame), "allowZoom" (false), "cameraSmoothZoomSpeed" (5), "planeHangarCameraZoomInfo": a list of
// {"haulType", "baseZoom", "minMaxZoom" [min, max] (20, 60), "cameraInstaZoomMin" (15),
// "cameraInstaZoomMax" (65)}. Refused: a divisor not above 0 (the drag divides by them), a pitch
// range whose min exceeds its max, and fewer than three zoom entries.
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/HaulType.h"

namespace airport {

class PlaneHangarCameraZoomValues {
public:
    airport::HaulType _haulType = airport::HaulType::ShortHaul;
    float _baseZoom = 40.0f;
    engine::Vector2 _minMaxZoom{20.0f, 60.0f};
    float _cameraInstaZoomMin = 15.0f;
    float _cameraInstaZoomMax = 65.0f;

    airport::HaulType GetHaulType() const { return _haulType; }
    // The entry's label: its haul type's name.
    std::string name() const;
    float CameraMinZoom() const { return _minMaxZoom.x; }
    float CameraMaxZoom() const { return _minMaxZoom.y; }
};

class PlaneHangarCameraInfo : public ServerUpdatableConfig {
public:
    engine::Vector2 _minMaxXRotation{-44.0f, 40.0f};
    float _cameraSmoothXSpeed = 5.0f;
    float _cameraSmoothYSpeed = 5.0f;
    float _cameraSmoothSpeed = 5.0f;
    bool _allowAutorotation = true;
    float _autoRotationSpeed = 0.05f;
    bool _allowZoom = false;
    float _cameraSmoothZoomSpeed = 5.0f;
    std::vector<PlaneHangarCameraZoomValues> _planeHangarCameraZoomInfo;

    float MinXRotation() const { return _minMaxXRotation.x; }
    float MaxXRotation() const { return _minMaxXRotation.y; }
    // The zoom settings of an aircraft's haul, by position (0 short, 1 medium, 2 long); none for
    // general aviation, which keeps the previous settings.
    const PlaneHangarCameraZoomValues* ZoomFor(airport::HaulType haul) const;

    void Read(ConfigReader& reader) override;
};

}  // namespace airport
