/*
 * Evaluates the curve and its unit tangent from the control points, with count_ choosing the
 * quadratic or cubic formula. GetDirection normalizes the derivative and turns to EndDirection
 * when that gives zero; both public methods clamp t first, as Derivative does not.
 */
#include "engine/BezierCurve.h"

namespace airport::engine {
namespace {

float Clamp01(float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    return t > 1.0f ? 1.0f : t;
}

}  // namespace

BezierCurve::BezierCurve(Vector3 p0, Vector3 p1, Vector3 p2) : points_{p0, p1, p2, Vector3{}}, count_(3) {}

BezierCurve::BezierCurve(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) : points_{p0, p1, p2, p3}, count_(4) {}

Vector3 BezierCurve::GetPoint(float t) const {
    t = Clamp01(t);
    const float u = 1.0f - t;
    const auto& p = points_;
    if (count_ == 3) return u * u * p[0] + 2.0f * u * t * p[1] + t * t * p[2];
    return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

Vector3 BezierCurve::Derivative(float t) const {
    const float u = 1.0f - t;
    const auto& p = points_;
    if (count_ == 3) return 2.0f * u * (p[1] - p[0]) + 2.0f * t * (p[2] - p[1]);
    return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) + 3.0f * t * t * (p[3] - p[2]);
}

// Walks inward from the chosen end to the first control point that gives a usable direction. With
// points (0,0,0), (0,0,0), (1,0,0) at the start, k = 1 gives zero and k = 2 gives (1,0,0).
Vector3 BezierCurve::EndDirection(bool atStart) const {
    const int last = count_ - 1;
    for (int k = 1; k <= last; ++k) {
        const Vector3 step = atStart ? points_[k] - points_[0] : points_[last] - points_[last - k];
        const Vector3 direction = step.Normalized();
        if (direction.SqrMagnitude() > 0.0f) return direction;
    }
    return Vector3::zero();
}

Vector3 BezierCurve::GetDirection(float t) const {
    t = Clamp01(t);
    const Vector3 direction = Derivative(t).Normalized();
    if (direction.SqrMagnitude() > 0.0f) return direction;
    return EndDirection(t < 0.5f);
}

}  // namespace airport::engine
