#pragma once
// The touch ray and the ground plane of a placement grid.
#include <cmath>

#include "engine/Vector3.h"

namespace airport {

struct Ray {
    engine::Vector3 origin;
    engine::Vector3 direction;
    engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with Dot(normal, p) + distance = 0.
struct Plane {
    engine::Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    static Plane Through(engine::Vector3 normal, engine::Vector3 point) { return {normal, -engine::Vector3::Dot(normal, point)}; }
    // Where the ray's line meets the plane, also behind its origin; a ray parallel to the plane
    // gives its origin.
    engine::Vector3 LineIntersection(const Ray& ray) const {
        const float along = engine::Vector3::Dot(ray.direction, normal);
        if (std::fabs(along) < 1e-12f) return ray.origin;
        const float enter = -(engine::Vector3::Dot(ray.origin, normal) + distance) / along;
        return ray.GetPoint(enter);
    }
};

}  // namespace airport
