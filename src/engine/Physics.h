#pragma once
// Rays, planes and boxes, and the colliders the game casts rays at and counts trigger overlaps in.
// Colliders are state only (no dynamics): a box or a sphere on its object's pose, on the object's
// layer, found by ray casts and overlap queries filtered by a layer mask. Each enabled collider on
// an active object takes part; the engine keeps a list of them, so a query walks colliders only.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace airport::engine {

class Transform;
class Collider;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length (the constructor normalises it)

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 1, 0};  // unit length
    float distance = 0.0f;    // from the origin along -normal: dot(normal, p) + distance = 0 on the plane

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    // Where `ray` meets the plane: true with `enter` its distance when in front of the origin;
    // false with `enter` 0 when parallel, or negative when the plane lies behind.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The entry distance of `ray` (0 when the origin is inside); false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(Vector3 point) const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's object's transform
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

// Layer names, as the project declares them (the engine's own: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the others at start-up).
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers (unknown names add nothing).
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Names `layer` (0 to 31); an empty name clears it. Throws std::out_of_range outside 0..31.
    static void SetLayerName(int layer, std::string name);
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // The world box holding the collider.
    virtual Bounds WorldBounds() const = 0;
    // The nearest hit of `ray` within `maxDistance` (a ray starting inside hits at its origin).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // True when the collider's shape reaches within `radius` of `center`.
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;
    // The collider's point nearest to `point` (the point itself when inside).
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

    // Every collider made and not destroyed, in the order made (active or not).
    static const std::vector<Collider*>& All();

protected:
    Collider();

private:
    bool isTrigger_ = false;
};

// A box of `Size()` about `Center()` in its object's space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 value) { size_ = value; }

    Bounds WorldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    std::string TypeName() const override { return "BoxCollider"; }

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

// A sphere of `Radius()` about `Center()`, scaled by the largest of its object's scale axes.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float Radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    std::string TypeName() const override { return "SphereCollider"; }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

class Physics {
public:
    static constexpr int32_t kIgnoreRaycastLayer = 2;
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int32_t kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Whether triggers are hit when a query says UseGlobal (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The nearest hit along `ray` within `maxDistance` of a collider whose layer is in `layerMask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, in no set order, written into `results` (no allocation); the count written, at most
    // its size.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int32_t layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders within `radius` of `center`, into `results`; the count written.
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders whose world box meets `box`, into `results`; the count written.
    static int OverlapBoundsNonAlloc(const Bounds& box, std::span<Collider*> results, int32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace airport::engine
