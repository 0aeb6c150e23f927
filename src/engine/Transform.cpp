/*
 * Keeps the object tree in order and converts between local and world space. Position, rotation
 * and scale are stored relative to the parent, so world values are worked out by climbing the
 * parents on each call, and world setters go back through the parent to a local value. The tree
 * itself lives in the GameObjects: a parent's `children_` or a scene's `roots` owns each object
 * through a unique_ptr, so moving an object means moving that ownership.
 */
#include "engine/Transform.h"

#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

using detail::Lifecycle;

namespace {

// A flattened axis has no inverse; returning 0 keeps infinities and NaN out of the converted
// points.
float SafeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }
Vector3 InverseScale(Vector3 v, Vector3 scale) {
    return {v.x * SafeInverse(scale.x), v.y * SafeInverse(scale.y), v.z * SafeInverse(scale.z)};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = gameObject()->parent_;
    return parent ? parent->transform() : nullptr;
}

// A null parent makes the object a root of the scene it is in. The checks come before any change,
// so a refused call leaves the tree as it was. The object joins its new owner's list as the last
// sibling.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!IsAlive() || !go->IsAlive()) {
        Debug::LogError("Cannot change the parent of the destroyed object '" + go->Name() + "'.", this);
        return;
    }
    GameObject* newParent = parent ? parent->gameObject() : nullptr;
    if (parent && (!parent->IsAlive() || !newParent->IsAlive())) {
        Debug::LogError("Cannot make '" + go->Name() + "' a child of a destroyed object.", this);
        return;
    }
    if (newParent == go->parent_) return;
    // Without this check a cycle could form, and Root() and Position() would climb it without end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + go->Name() + "' a child of itself or of one of its descendants.", this);
        return;
    }
    // Read before detaching, because these values are computed through the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = go->ActiveInHierarchy();

    detail::SceneData* scene = go->scene_;
    std::unique_ptr<GameObject> owned = Lifecycle::DetachFromOwner(go);
    if (!owned) return;
    if (newParent) {
        go->parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        Lifecycle::SetSceneRecursive(go, newParent->scene_);
    } else {
        scene->roots.push_back(std::move(owned));
    }
    // When false, the local values stay as they are and the object takes its place relative to the
    // new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 2 under a parent of world scale 4 becomes a local 0.5; an axis on which
        // the parent is 0 becomes 0.
        localScale_ = newParent ? InverseScale(worldScale, parent->LossyScale()) : worldScale;
    }
    // A new parent can switch the object on or off in the hierarchy. The two states differ here,
    // so `!wasActive` is the new one.
    if (go->ActiveInHierarchy() != wasActive) {
        go->TellActivityWatchers(!wasActive);
        Lifecycle::RefreshTree(go);
    }
}

int Transform::ChildCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
    return children[static_cast<std::size_t>(index)]->transform();
}

// Walks the path one part at a time, taking the first living direct child with that name and never
// going back to try another. Empty parts are skipped, so "/A//B/" finds the same as "A/B", while
// "" and "/" leave `any` false and give null.
Transform* Transform::Find(std::string_view name) const {
    const Transform* current = this;
    std::size_t start = 0;
    bool any = false;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? name.size() : slash;
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (const auto& child : current->gameObject()->children_) {
                if (child->IsAlive() && child->Name() == part) {
                    next = child->transform();
                    break;
                }
            }
            if (!next) return nullptr;
            current = next;
            any = true;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return any ? const_cast<Transform*>(current) : nullptr;
}

Transform* Transform::Root() const {
    const GameObject* g = gameObject();
    while (g->parent_) g = g->parent_;
    return g->transform();
}

// The climb starts at the object itself, so a transform counts as its own child; SetParent relies
// on this to refuse self-parenting.
bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent_)
        if (g == parent->gameObject()) return true;
    return false;
}

int Transform::GetSiblingIndex() const { return Lifecycle::IndexInOwner(gameObject()); }

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    // With neither a parent nor a scene there is no owner list to reorder.
    if (!go->parent_ && !go->scene_) return;
    auto& list = Lifecycle::OwnerList(go);
    const int from = Lifecycle::IndexInOwner(go);
    if (from < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    const int to = index < 0 ? 0 : (index > last ? last : index);
    if (to == from) return;
    // Ownership is taken out first, since erasing a filled slot would destroy the object. `to` is
    // the final index: moving A to 2 in A B C D leaves B C D, then B C A D.
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

// Relies on SetSiblingIndex clamping the index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    while (ChildCount() > 0) {
        Transform* child = GetChild(0);
        // SetParent refuses a destroyed child, which would stay at index 0 and keep the loop
        // running forever.
        if (!child->IsAlive()) break;
        child->SetParent(nullptr, true);
    }
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    // Normalized so that rounding errors do not build up over repeated turns.
    localRotation_ = (parent ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then moves, and hands the result to the parent. With local position (10,0,0),
// scale 2 and no rotation, (1,0,0) becomes (12,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: (12,0,0) less (10,0,0) is (2,0,0), and
// dividing by scale 2 gives (1,0,0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    return InverseScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

// Leaves out the positions, so moving the object does not change the result, while scale still
// changes its length.
Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 v = parent ? parent->InverseTransformVector(world) : world;
    return InverseScale(Quaternion::Inverse(localRotation_) * v, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// The side of the product picks the axes: q on the right turns about the object's own axes, q on
// the left about the world's.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

// Turns the offset from the point and the object by the same rotation, so it keeps the same side
// towards the point. Half a turn about y around the origin takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->Position(), worldUp);
}

}  // namespace airport::engine
