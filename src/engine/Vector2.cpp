/*
 * Out-of-line arithmetic for the 2D vector: lengths, interpolation, stepping towards a point and
 * angles, with the divisions by a length guarded against zero.
 */
#include "engine/Vector2.h"

#include <cmath>
#include <cstdio>

#include "engine/Mathf.h"

namespace airport::engine {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector2 Vector2::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? *this / mag : zero();
}
std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float sq = d.SqrMagnitude();
    // Equal points return first, as the division below would be 0/0. From (0, 0) to (3, 4) by 2,
    // 25 exceeds 4, so the result is (1.2, 1.6).
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

}  // namespace airport::engine
