/*
 * Out-of-line maths for the 3D vector, where the larger operations build on the smaller:
 * ProjectOnPlane() on Project(), RotateTowards() on both normalising and projecting. SmoothDamp()
 * carries state between calls in the caller's velocity, which must be handed back on the next
 * step. RotateTowards() steps direction and length separately, then multiplies them together.
 */
#include "engine/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/Mathf.h"

namespace airport::engine {

float Vector3::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index " + std::to_string(index));
    }
}
float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index " + std::to_string(index));
    }
}

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? *this / mag : zero();
}

std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// Mathf::SmoothDamp's spring on the whole vector.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. With smoothTime 1 and deltaTime 0.1, x is 0.2 and
    // decay 0.8189, against 0.8187 for the exact value.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // Limits speed by shortening the gap, not the velocity: at distance 100 with maxSpeed 10 and
    // smoothTime 1 the gap becomes 10, and goal lies 10 ahead of current instead of at the target.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // Positive when output has passed the target as seen from current. Output is set first, so the
    // velocity becomes zero; the test on deltaTime avoids 0/0.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : Vector3{};
    }
    return output;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sq = d.SqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    constexpr float kNearZero = 1e-5f;
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kNearZero || targetLength <= kNearZero) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadiansDelta) return to * length;
    Vector3 axis = Cross(from, to);
    // Both inputs are unit vectors, so this is the squared sine of the angle, here too small to
    // give a usable axis.
    if (axis.SqrMagnitude() < 1e-12f) {
        // Parallel: the same direction has nothing left to turn; the opposite one turns about the
        // part of world up (or, for a vertical direction, of world forward) across it.
        if (Dot(from, to) > 0.0f) return from * length;
        axis = ProjectOnPlane(up(), from);
        // A nearly vertical direction leaves almost nothing of up() across it.
        if (axis.SqrMagnitude() < 1e-6f) axis = ProjectOnPlane(forward(), from);
    }
    // From (1, 0, 0) towards (0, 0, 1) the axis is (0, -1, 0) and Cross(axis, from) is (0, 0, 1),
    // so a positive angle turns towards the target.
    axis = axis.Normalized();
    // Rodrigues' rotation of `from` about an axis across it.
    const Vector3 turned = from * std::cos(maxRadiansDelta) + Cross(axis, from) * std::sin(maxRadiansDelta);
    return turned * length;
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sq = Dot(onNormal, onNormal);
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) on (2, 0,
    // 0) scales it by 6 / 4, giving (3, 0, 0). A near-zero normal yields zero, so ProjectOnPlane()
    // then returns v unchanged.
    if (sq < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sq);
}
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
// The normal must have unit length: (1, -1, 0) against up() has dot -1 and becomes (1, 1, 0).
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) { return -2.0f * Dot(normal, direction) * normal + direction; }
float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

}  // namespace airport::engine
