#pragma once
// A terminal wall that swaps to its cut-away variant when the main camera, in the interior view,
// comes within 150 units on the side the wall faces, so the player sees into the terminal.
#include <stdexcept>

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace airport::engine {
class Camera;
class GameObject;
}  // namespace airport::engine

namespace airport {

enum class WallFacingDirection { North = 0, South = 1, West = 2, East = 3 };

class CameraWallFade : public engine::MonoBehaviour {
public:
    static constexpr float DistanceThreshold = 150.0f;
    static constexpr float AngleThreshold = 0.25f;

    engine::GameObject* _wall = nullptr;
    engine::GameObject* _wallHidden = nullptr;
    WallFacingDirection _wallDirection = WallFacingDirection::North;

    void Initialize();
    void SetObjectState(bool hidden);
    bool IsFacingObject(engine::Vector3 cameraPosition) const;
    // The wall's facing axis; std::out_of_range for a value outside the enumeration.
    engine::Vector3 GetDirection() const;
    bool Hidden() const { return _hidden; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Camera* _camera = nullptr;
    bool _show = true;
    bool _hidden = false;
    float _distance = 0;
    bool _isCameraNull = true;
    bool _initialized = false;
};

}  // namespace airport
