#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. Every game
// object has exactly one (its first component); it cannot be removed or destroyed on its own.
//
// World values are composed through the parents on each read (nothing is cached), so they are
// always current. Non-uniform scale under a rotated parent is composed as the engine composes
// points (TransformPoint), and LossyScale() is the product of the scales (ignoring rotation).
#include <string_view>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport::engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    // Hierarchy. Children keep the order they were attached in (or set with SetSiblingIndex).
    Transform* Parent() const;
    // Moves under `parent` (null: becomes a root of its scene). With worldPositionStays the world
    // position, rotation and (approximately) scale are kept; otherwise the local values are. The
    // object joins the parent's scene. Parenting under itself or a descendant, or moving a
    // destroyed object, is refused with an error log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/' ("Panel/Button"); includes inactive
    // children. Null when absent.
    Transform* Find(std::string_view name) const;
    Transform* Root() const;
    bool IsChildOf(const Transform* parent) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value.Normalized(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { localRotation_ = Quaternion::Euler(euler); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }

    // Local point -> world point (scale, rotation, translation through every parent) and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are only rotated; vectors are scaled and rotated.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    // Turns so that Forward() points at the target, with Up() towards worldUp.
    // Turns position and orientation about the world axis through `point` by `angle` degrees.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    std::string TypeName() const override { return "Transform"; }

protected:
    // Only game objects make their transform (a layout transform may derive from this one).
    Transform() = default;

private:
    friend class GameObject;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace airport::engine
