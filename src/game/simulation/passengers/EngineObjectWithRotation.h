#pragma once
// A simulation object with a position and a rotation, and the two ways it turns and moves:
// facing a point, and the per-frame step towards a destination that aircraft and vehicles take.
#include "engine/Quaternion.h"
#include "game/simulation/passengers/EngineObject.h"

namespace airport {

class EngineObjectWithRotation : public EngineObject {
public:
    virtual engine::Quaternion Rotation() const { return _rotation; }
    void SetRotation(engine::Quaternion rotation) { _rotation = rotation; }
    // Rotation applied to the world forward axis (0, 0, 1).
    engine::Vector3 Forward() const;

    // Faces positionToLookAt (forward along the difference, up world up); a point at the
    // object's own position (squared difference below 1e-10) leaves the rotation as it is.
    void LookAt(engine::Vector3 positionToLookAt);
    // One frame's step: frame time (seconds) × speed × GameEngine::Speed, straight towards the
    // destination, landing exactly on it when that close or closer. With updateRotation the
    // forward direction then turns towards what is left of the way by at most the same step in
    // radians, and the rotation looks along it (up world up).
    void MoveTo(engine::Vector3 destination, float speed, bool updateRotation);

protected:
    EngineObjectWithRotation() = default;
    explicit EngineObjectWithRotation(engine::Vector3 position) : EngineObject(position) {}

private:
    engine::Quaternion _rotation;
};

}  // namespace airport
