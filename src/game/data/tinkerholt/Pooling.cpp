/*
 * Finds a pooled copy by the template's name, places it and sets its active state; giving it back
 * is a plain deactivation, with no call to the pooler.
 */
#include "game/data/tinkerholt/Pooling.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/ObjectPooler.h"

namespace Tinkerholt::Pooling {

airport::engine::GameObject* InstantiateFromPool(const airport::engine::Prefab& objectToInstantiate,
                                                 airport::engine::Vector3 position,
                                                 airport::engine::Quaternion rotation, bool activate) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (!pooler)
        throw airport::engine::NullReferenceException("No ObjectPooler in the scene to take \"" +
                                                      objectToInstantiate.Name() + "\" from.");
    airport::engine::GameObject* pooled = pooler->GetPooledObject(objectToInstantiate.Name());
    // Unlike a missing pooler, a pool with nothing to give is reported by null, so callers must
    // test the result.
    if (!pooled) return nullptr;
    // Placed before activation, so code that runs on enabling sees the new position.
    pooled->transform()->SetPositionAndRotation(position, rotation);
    pooled->SetActive(activate);
    return pooled;
}

void PoolDestroy(airport::engine::GameObject* pooledObject) {
    if (!airport::engine::IsAlive(pooledObject)) return;
    pooledObject->SetActive(false);
}

}  // namespace Tinkerholt::Pooling
