/*
 * Answers ray and overlap queries over the colliders by brute force, with the geometry types and
 * layer names they need. A collider enters a global registry when constructed and leaves it when
 * destructed. A query walks that registry through ForEachOnLayers, which narrows it by layer mask,
 * then Takes filters by state and trigger rule, and the collider's own shape test decides. Shapes
 * are worked out from the transform at each test, so there is no step to run after moving an
 * object. The registry, layer index, names and trigger default are shared static state without
 * locks.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/detail/LayerChanges.h"

namespace airport::engine {

namespace detail {
namespace {
uint64_t g_layerChanges = 0;
}  // namespace
void NoteLayerChange() { ++g_layerChanges; }
uint64_t LayerChangeCount() { return g_layerChanges; }
}  // namespace detail

namespace {

// Non-owning pointers in creation order. As a function-local static it exists before the first
// collider registers, even one made during static initialisation.
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

// Bumped whenever a collider is made or destroyed (the registry's positions move).
uint64_t g_registryVersion = 0;

// The registry's positions of each layer's colliders, ascending, so that a query walks only the
// layers of its mask (a ground ray need not pass every passenger). Rebuilt on first use after a
// collider is made or destroyed or any object changes layer.
struct LayerIndex {
    std::array<std::vector<uint32_t>, LayerMask::kLayerCount> byLayer;
    uint32_t occupied = 0;  // the layers holding colliders
    // All ones differs from both counters, which start at 0, so the first Index() call builds the
    // lists.
    uint64_t registryVersion = ~uint64_t{0};
    uint64_t layerChanges = ~uint64_t{0};
};

const LayerIndex& Index() {
    static LayerIndex index;
    if (index.registryVersion == g_registryVersion && index.layerChanges == detail::LayerChangeCount()) return index;
    for (auto& list : index.byLayer) list.clear();
    index.occupied = 0;
    const std::vector<Collider*>& all = Registry();
    for (uint32_t i = 0; i < all.size(); ++i) {
        const GameObject* object = all[i]->gameObject();
        // A collider without a game object is filed under layer 0.
        const int layer = object ? object->Layer() : 0;
        if (layer < 0 || layer >= LayerMask::kLayerCount) continue;
        index.byLayer[layer].push_back(i);
        index.occupied |= 1u << layer;
    }
    index.registryVersion = g_registryVersion;
    index.layerChanges = detail::LayerChangeCount();
    return index;
}

// Calls `visit` with the colliders on the mask's layers in the order they were made (as a walk of
// the whole registry would), until it returns false.
template <class Visit>
void ForEachOnLayers(int32_t layerMask, Visit&& visit) {
    // The visitor must not create or destroy colliders: the walk holds references into the
    // registry and the index.
    const LayerIndex& index = Index();
    const std::vector<Collider*>& all = Registry();
    const uint32_t wanted = static_cast<uint32_t>(layerMask) & index.occupied;
    // The mask covers each occupied layer, so the plain registry walk gives the same order without
    // merging. With colliders on layers 0 and 8, occupied is 0x101: a mask of -1 takes this path,
    // while 0x100 leaves one list to walk.
    if (wanted == index.occupied) {
        for (Collider* c : all)
            if (!visit(c)) return;
        return;
    }
    std::array<const std::vector<uint32_t>*, LayerMask::kLayerCount> lists{};
    std::array<size_t, LayerMask::kLayerCount> at{};
    int count = 0;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        if ((wanted >> layer) & 1u) lists[count++] = &index.byLayer[layer];
    if (count == 1) {
        for (uint32_t i : *lists[0])
            if (!visit(all[i])) return;
        return;
    }
    // Few layers a mask: the lowest next position of each, in turn.
    while (true) {
        // Each list is ascending, so taking the smallest head restores creation order. Lists {0,
        // 3} and {1, 2} are visited as 0, 1, 2, 3. With no list selected, best stays -1 and the
        // walk ends at once.
        int best = -1;
        for (int k = 0; k < count; ++k)
            if (at[k] < lists[k]->size() && (best < 0 || (*lists[k])[at[k]] < (*lists[best])[at[best]])) best = k;
        if (best < 0) return;
        if (!visit(all[(*lists[best])[at[best]++]])) return;
    }
}

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

bool g_queriesHitTriggers = true;

// Blanks layer 3 and layers 6 to 31, the ones without a built-in name. The collider registry is
// left alone, because its entries leave through the collider's destructor.
const RuntimeReset kReset("engine.Physics", [] {
    g_queriesHitTriggers = true;
    auto& names = LayerNames();
    for (size_t i = 6; i < names.size(); ++i) names[i].clear();
    names[3].clear();
});

bool Takes(const Collider* c, int32_t layerMask, QueryTriggerInteraction triggers) {
    // The layer first: a cast's mask leaves out most colliders, and it costs one read where the
    // active test walks the object's parents.
    if (!c->IsAlive()) return false;
    // The range test guards the shift, and it is needed because the whole-registry walk also
    // passes colliders whose layer is out of range, which the index leaves out.
    const int layer = c->gameObject()->Layer();
    if (layer < 0 || layer >= LayerMask::kLayerCount || ((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
    if (!c->IsActiveAndEnabled()) return false;
    if (c->IsTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        if (triggers == QueryTriggerInteraction::UseGlobal && !g_queriesHitTriggers) return false;
    }
    return true;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// The unit direction makes ray parameters equal world distances. The sphere test also depends on
// it, as its quadratic assumes a leading coefficient of 1.
Ray::Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}

// Points p on the plane satisfy Dot(normal, p) + distance = 0. The distance is computed from the
// member normal, already normalised, so normal must be declared before distance. Normal (0, 2, 0)
// through (0, 3, 0) gives normal (0, 1, 0) and distance -3.
Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // For the plane y = 3 (distance -3), a ray from (0, 5, 0) straight down has along = -1 and
    // toPlane = -5 + 3 = -2, so enter is 2. A plane behind the ray returns false but still leaves
    // the negative distance in enter; a parallel ray leaves 0.
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    // Inclusive comparisons: boxes that merely touch count as intersecting.
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
}

// Slab test against the box; `axis` and `sign` tell which face the ray entered by (axis -1: the
// origin is inside).
static bool SlabTest(Vector3 origin, Vector3 dir, Vector3 lo, Vector3 hi, float& tEnter, int& axis, float& sign) {
    // Each axis gives an interval of t between its two faces; the ray is in the box where the
    // three overlap, from the latest entry to the earliest exit. For a box from -1 to 1 and a ray
    // from (-3, 0, 0) along +x, x gives 2 to 4, so tEnter is 2, axis 0 and sign -1.
    float tMin = -Physics::kInfinity, tMax = Physics::kInfinity;
    axis = -1;
    sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i], d = dir[i];
        // A ray parallel to this pair of faces never crosses them, so it either misses outright or
        // gets no limit from this axis. Dividing could give 0/0 when the origin lies on a face.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
        // t1 belongs to the low face, whose outward normal is negative; after a swap the ray
        // enters by the high face instead.
        float faceSign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1.0f;
        }
        // The strict comparison keeps the earlier axis on a tie, so a ray entering exactly at an
        // edge or corner reports x before y before z.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = faceSign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (tMax < 0.0f) return false;
    // The sign may still hold a value from the loop here, so callers must check axis before using
    // it.
    if (tMin < 0.0f) {
        tEnter = 0.0f;
        axis = -1;
    } else {
        tEnter = tMin;
    }
    return true;
}

bool Bounds::IntersectRay(const Ray& ray, float& d) const {
    int axis;
    float sign;
    return SlabTest(ray.origin, ray.direction, Min(), Max(), d, axis, sign);
}

Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers store empty strings, so without this an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

// Unknown names add no bit. {"Default", "Water"} gives 1 | 16 = 17 with the built-in names.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

Collider::Collider() {
    Registry().push_back(this);
    ++g_registryVersion;
}

Collider::~Collider() {
    auto& r = Registry();
    // Removal keeps the remaining colliders in creation order but shifts their positions, which is
    // why the version must change for the index to be rebuilt.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    ++g_registryVersion;
}

// Includes inactive colliders and destroyed ones whose C++ object is not yet freed.
const std::vector<Collider*>& Collider::All() { return Registry(); }

// The box's frame: centre in the world, its turn, and half its size in the world's units.
struct BoxFrame {
    Vector3 center;
    Quaternion rotation;
    Vector3 half;
};

static BoxFrame FrameOf(const BoxCollider& box) {
    const Transform* t = box.transform();
    const Vector3 scale = t->LossyScale();
    const Quaternion rot = t->Rotation();
    // The centre is scaled, then turned, then moved. Abs keeps the half sizes non-negative under a
    // mirrored scale, as the slab test and the clamping need low <= high: size (2, 2, 2) with
    // scale (-1, 3, 1) gives half (1, 3, 1).
    return {t->Position() + rot * Vector3::Scale(box.Center(), scale), rot, Abs(Vector3::Scale(box.Size(), scale)) * 0.5f};
}

Bounds BoxCollider::WorldBounds() const {
    const BoxFrame f = FrameOf(*this);
    // The world box of a turned box: each world axis spans the sum of the turned half-axes on it.
    const Vector3 ax = f.rotation * Vector3{f.half.x, 0, 0};
    const Vector3 ay = f.rotation * Vector3{0, f.half.y, 0};
    const Vector3 az = f.rotation * Vector3{0, 0, f.half.z};
    // Half sizes (2, 1, 1) turned 45 degrees about y give x and z extents of 2 * 0.707 + 1 *
    // 0.707, about 2.12, while y stays 1.
    const Vector3 ext = Abs(ax) + Abs(ay) + Abs(az);
    Bounds b;
    b.center = f.center;
    b.extents = ext;
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const BoxFrame f = FrameOf(*this);
    const Quaternion inv = Quaternion::Inverse(f.rotation);
    // The ray is moved into the box's frame, where the box is axis-aligned around the origin.
    // Scale is already in the half sizes, so this is a pure turn and shift, and t remains a world
    // distance.
    const Vector3 o = inv * (ray.origin - f.center);
    const Vector3 d = inv * ray.direction;
    float t;
    int axis;
    float sign;
    // A miss returns before hit is written; RaycastNonAlloc passes its next free slot and reuses
    // it after a miss.
    if (!SlabTest(o, d, -f.half, f.half, t, axis, sign) || t > maxDistance) return false;
    Vector3 localNormal{0, 0, 0};
    if (axis >= 0) localNormal[axis] = sign;
    else localNormal = -d;  // from inside: the ray's own way back
    hit.collider = const_cast<BoxCollider*>(this);
    hit.transform = transform();
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (f.rotation * localNormal).Normalized();
    return true;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    const BoxFrame f = FrameOf(*this);
    const Quaternion inv = Quaternion::Inverse(f.rotation);
    const Vector3 local = inv * (p - f.center);
    const Vector3 clamped = Vector3::Min(Vector3::Max(local, -f.half), f.half);
    return f.center + f.rotation * clamped;
}

bool BoxCollider::OverlapsSphere(Vector3 center, float radius) const {
    // A centre inside the box is its own closest point, so the distance is about 0 and it
    // overlaps. Touching counts too.
    return (ClosestPoint(center) - center).SqrMagnitude() <= radius * radius;
}

Vector3 SphereCollider::WorldCenter() const {
    const Transform* t = transform();
    return t->Position() + t->Rotation() * Vector3::Scale(center_, t->LossyScale());
}

float SphereCollider::WorldRadius() const {
    const Vector3 s = Abs(transform()->LossyScale());
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
    // (1, -3, 2) becomes 1.5.
    return radius_ * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::WorldBounds() const {
    const float r = WorldRadius();
    return Bounds(WorldCenter(), Vector3{2 * r, 2 * r, 2 * r});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = oc.SqrMagnitude() - r * r;
    float t;
    if (cc <= 0.0f) {
        t = 0.0f;  // the origin is inside
    } else {
        // Solves t * t + 2 * b * t + cc = 0 for the nearer root. For a unit sphere at the origin
        // and a ray from (-3, 0, 0) along +x, b = -3, cc = 8 and disc = 1, so t = 3 - 1 = 2. A
        // positive b means that the ray heads away from a sphere it starts outside.
        const float disc = b * b - cc;
        if (b > 0.0f || disc < 0.0f) return false;
        t = -b - std::sqrt(disc);
    }
    if (t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.transform = transform();
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    const Vector3 n = hit.point - c;
    // The offset is zero when the ray starts exactly at the centre, which leaves no direction to
    // normalise.
    hit.normal = n.SqrMagnitude() > 0.0f ? n.Normalized() : -ray.direction;
    return true;
}

bool SphereCollider::OverlapsSphere(Vector3 center, float radius) const {
    const float r = WorldRadius() + radius;
    return (WorldCenter() - center).SqrMagnitude() <= r * r;
}

Vector3 SphereCollider::ClosestPoint(Vector3 p) const {
    const Vector3 c = WorldCenter();
    const Vector3 d = p - c;
    const float r = WorldRadius();
    // Returning early also keeps p at the centre from reaching the normalisation of a zero vector.
    if (d.SqrMagnitude() <= r * r) return p;
    return c + d.Normalized() * r;
}

bool Physics::QueriesHitTriggers() { return g_queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { g_queriesHitTriggers = value; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    bool found = false;
    RaycastHit candidate;
    ForEachOnLayers(layerMask, [&](Collider* c) {
        if (!Takes(c, layerMask, triggers)) return true;
        // The nearest distance so far becomes the limit for later colliders. On equal distances
        // the collider made first wins, and hit is left untouched when nothing is found.
        if (c->Raycast(ray, found ? hit.distance : maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
        return true;
    });
    return found;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction triggers) {
    size_t count = 0;
    ForEachOnLayers(layerMask, [&](Collider* c) {
        // Hits are stored in creation order, not by distance, so a full buffer may lack the
        // nearest one. This check must come before results[count] is used; an empty span gives 0.
        if (count == results.size()) return false;
        if (Takes(c, layerMask, triggers) && c->Raycast(ray, maxDistance, results[count])) ++count;
        return true;
    });
    return static_cast<int>(count);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastHit hit;
    ForEachOnLayers(layerMask, [&](Collider* c) {
        if (Takes(c, layerMask, triggers) && c->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
        return true;
    });
    // Unsorted: the hits are in the order the colliders were made.
    return hits;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int32_t layerMask,
                                   QueryTriggerInteraction triggers) {
    size_t count = 0;
    ForEachOnLayers(layerMask, [&](Collider* c) {
        if (count == results.size()) return false;
        if (Takes(c, layerMask, triggers) && c->OverlapsSphere(center, radius)) results[count++] = c;
        return true;
    });
    return static_cast<int>(count);
}

int Physics::OverlapBoundsNonAlloc(const Bounds& box, std::span<Collider*> results, int32_t layerMask, QueryTriggerInteraction triggers) {
    size_t count = 0;
    ForEachOnLayers(layerMask, [&](Collider* c) {
        if (count == results.size()) return false;
        // Compares world-aligned boxes, not exact shapes, so a turned box or a sphere can be
        // reported when just the corner of its bounds reaches into the query box.
        if (Takes(c, layerMask, triggers) && c->WorldBounds().Intersects(box)) results[count++] = c;
        return true;
    });
    return static_cast<int>(count);
}

}  // namespace airport::engine
