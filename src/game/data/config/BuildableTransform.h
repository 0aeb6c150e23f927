#pragma once
// Placing a buildable's authored points in the world: a point authored in the buildable's local
// space lands at position + rotation * point, the rotation given in Euler degrees in the engine's
// order (Quaternion::Euler: about z, then x, then y).
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport {

struct WorldTransform {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
};

class BuildableTransform {
public:
    static engine::Vector3 LocalToWorld(engine::Vector3 position, engine::Vector3 eulerDegrees, engine::Vector3 localPoint);
    // A local transform: its point as above, its rotation after the buildable's.
    static WorldTransform LocalToWorld(engine::Vector3 position, engine::Vector3 eulerDegrees, engine::Vector3 localPoint,
                                       engine::Vector3 localEulerDegrees);
};

}  // namespace airport
