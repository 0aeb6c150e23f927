#pragma once
// Component and vector helpers.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Tinkerholt::Extensions::Components {

// The T on the same game object, added when absent.
template <class T>
T* GetOrAddComponent(const airport::engine::Component* component) {
    if (T* existing = component->GetComponent<T>()) return existing;
    return component->gameObject()->template AddComponent<T>();
}

}  // namespace Tinkerholt::Extensions::Components

namespace Tinkerholt::Extensions::Vectors {

float DistanceTo(const airport::engine::Vector3& a, const airport::engine::Vector3& b);
inline void Deconstruct(const airport::engine::Vector2& v, float& x, float& y) {
    x = v.x;
    y = v.y;
}
inline void Deconstruct(const airport::engine::Vector3& v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

}  // namespace Tinkerholt::Extensions::Vectors
