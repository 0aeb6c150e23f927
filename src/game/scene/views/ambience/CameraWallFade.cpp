/*
 * Once the game is ready, each frame tests the camera's distance and view mode first and its angle
 * to the wall second, then shows one of the two wall objects. The _hidden flag remembers which one
 * is shown, so within range the objects are switched only when the answer changes.
 */
#include "game/scene/views/ambience/CameraWallFade.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

void CameraWallFade::Initialize() {
    _camera = engine::Camera::Main();
    // Kept as the final answer: if there is no main camera now, Update returns early from here on
    // unless Initialize is called again.
    _isCameraNull = _camera == nullptr;
    _initialized = true;
}

void CameraWallFade::Start() {
    if (GameInitializationStatus::GameReady().Value()) Initialize();
}

void CameraWallFade::SetObjectState(bool hidden) {
    if (_wall) _wall->SetActive(!hidden);
    if (_wallHidden) _wallHidden->SetActive(hidden);
    _hidden = hidden;
}

void CameraWallFade::Update() {
    if (!GameInitializationStatus::GameReady().Value()) return;
    // The camera is taken once, the first frame the game is ready.
    if (!_initialized) Initialize();
    if (_isCameraNull || !engine::IsAlive(_camera)) return;
    const engine::Vector3 cameraPosition = _camera->transform()->Position();
    _distance = engine::Vector3::Distance(cameraPosition, transform()->Position());
    // Outside the range or in the exterior view the full wall is restored, whatever the angle.
    if (_distance > DistanceThreshold || UIManager::IsExteriorView().Value()) {
        SetObjectState(false);
        return;
    }
    _show = IsFacingObject(cameraPosition);
    if (_show && !_hidden)
        SetObjectState(true);
    else if (!_show && _hidden)
        SetObjectState(false);
}

bool CameraWallFade::IsFacingObject(engine::Vector3 cameraPosition) const {
    const engine::Vector3 v = cameraPosition - transform()->Position();
    const float length = v.Magnitude();
    // A camera exactly at the wall's position has no direction; the zero vector gives a dot
    // product of 0, which counts as not facing.
    const engine::Vector3 n = length > 0.00001f ? v / length : engine::Vector3{};
    // Both vectors have length 1, so 0.25 is the cosine of about 75.5 degrees: the camera may
    // stand that far off the facing axis.
    return engine::Vector3::Dot(n, GetDirection()) >= AngleThreshold;
}

engine::Vector3 CameraWallFade::GetDirection() const {
    switch (_wallDirection) {
    case WallFacingDirection::North: return transform()->Forward();
    case WallFacingDirection::South: return -transform()->Forward();
    case WallFacingDirection::East: return transform()->Right();
    case WallFacingDirection::West: return -transform()->Right();
    }
    throw std::out_of_range("CameraWallFade: wall direction " + std::to_string(static_cast<int>(_wallDirection)));
}

}  // namespace airport
