/*
 * Turns points and rotations authored in a buildable's local space into world ones, rotating
 * before translating so that an offset turns with the buildable.
 */
#include "game/data/config/BuildableTransform.h"

namespace airport {

engine::Vector3 BuildableTransform::LocalToWorld(engine::Vector3 position, engine::Vector3 eulerDegrees, engine::Vector3 localPoint) {
    return position + engine::Quaternion::Euler(eulerDegrees) * localPoint;
}

WorldTransform BuildableTransform::LocalToWorld(engine::Vector3 position, engine::Vector3 eulerDegrees, engine::Vector3 localPoint,
                                                engine::Vector3 localEulerDegrees) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(eulerDegrees);
    // Quaternion products do not commute: the buildable's rotation stays on the left so the local
    // one applies within its frame.
    return {position + rotation * localPoint, rotation * engine::Quaternion::Euler(localEulerDegrees)};
}

}  // namespace airport
