#pragma once
// A quadratic (three control points) or cubic (four) Bezier curve in world space, as the ramps'
// parking and pushback paths are authored. GetPoint and GetDirection take a parameter from 0
// (the first control point) to 1 (the last); a parameter beyond either end, or NaN, is held at
// that end (NaN at the start), so a progress that overshoots 1 stays at the end point, facing the
// end direction.
//
// GetDirection is the unit tangent. Where the tangent vanishes (a handle laid on its end point,
// which editors do by default) it is the limit of the tangent there: the direction from the start
// towards the first control point that differs from it, or into the end from the last that
// differs. A curve whose points all coincide has the zero direction.
#include <array>
#include <span>

#include "engine/Vector3.h"

namespace airport::engine {

class BezierCurve {
public:
    // A cubic curve with every point at the origin.
    BezierCurve() = default;
    BezierCurve(Vector3 p0, Vector3 p1, Vector3 p2);
    BezierCurve(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    int Degree() const { return count_ - 1; }
    std::span<const Vector3> ControlPoints() const { return {points_.data(), static_cast<std::size_t>(count_)}; }

    Vector3 GetPoint(float t) const;
    Vector3 GetDirection(float t) const;

private:
    Vector3 Derivative(float t) const;
    Vector3 EndDirection(bool atStart) const;

    std::array<Vector3, 4> points_{};
    int count_ = 4;
};

}  // namespace airport::engine
