#pragma once
// Taking objects from the scene's ObjectPooler and giving them back.
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport::engine {
class GameObject;
class Prefab;
}  // namespace airport::engine

namespace Tinkerholt::Pooling {

// A free copy from the pool named after the template, placed at the world position and rotation
// and set active or inactive as asked; null (nothing placed) when the pool has none to give.
// Throws airport::engine::NullReferenceException when no pooler is in the scene, and
// std::out_of_range when the pooler has no pool for that template.
airport::engine::GameObject* InstantiateFromPool(const airport::engine::Prefab& objectToInstantiate,
                                                 airport::engine::Vector3 position,
                                                 airport::engine::Quaternion rotation, bool activate = true);

// Deactivates the object, which frees it for the next InstantiateFromPool. Null or destroyed
// objects are ignored.
void PoolDestroy(airport::engine::GameObject* pooledObject);

}  // namespace Tinkerholt::Pooling
