/*
 * Flattens a transform into six floats for saving and rebuilds a quaternion from the three stored
 * angles.
 */
#include "game/save/rows/PlacedObjectRow.h"

#include <cmath>

namespace airport {

PlacedObjectRow::PlacedObjectRow(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    const engine::Vector3 rotation = transform.LocalEulerAngles();
    _positionX = position.x;
    _positionY = position.y;
    _positionZ = position.z;
    _rotationX = rotation.x;
    _rotationY = rotation.y;
    _rotationZ = rotation.z;
}

engine::Quaternion PlacedObjectRow::GetRotation() const {
    constexpr float kDegreesToRadians = 0.017453292f;
    // A quaternion holds the sine and cosine of half the angle, hence the 0.5: a stored _rotationY
    // of 90 gives halfY of about 0.785 and aboutY of about (0, 0.707, 0, 0.707).
    const float halfX = _rotationX * kDegreesToRadians * 0.5f;
    const float halfY = _rotationY * kDegreesToRadians * 0.5f;
    const float halfZ = _rotationZ * kDegreesToRadians * 0.5f;
    const engine::Quaternion aboutX(std::sin(halfX), 0, 0, std::cos(halfX));
    const engine::Quaternion aboutY(0, std::sin(halfY), 0, std::cos(halfY));
    const engine::Quaternion aboutZ(0, 0, std::sin(halfZ), std::cos(halfZ));
    return aboutY * aboutX * aboutZ;
}

}  // namespace airport
