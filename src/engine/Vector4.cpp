/*
 * Defines the length and blending operations that Vector4 only declares in its header.
 */
#include "engine/Vector4.h"

#include <cmath>

#include "engine/Mathf.h"

namespace airport::engine {

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector4 Vector4::Normalized() const {
    const float mag = Magnitude();
    // Lengths up to 1e-5 give the zero vector, avoiding division by zero.
    return mag > 1e-5f ? *this / mag : zero();
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace airport::engine
