#include "game/data/tinkerholt/ObjectPooler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Tinkerholt {

using airport::engine::GameObject;
using airport::engine::Ref;
using airport::engine::Transform;

ObjectPooler::ObjectPooler(std::vector<Pool> pools) : pools_(std::move(pools)) {}

void ObjectPooler::Awake() {
    Singleton<ObjectPooler>::Awake();
    if (!IsAlive()) return;  // a duplicate pooler has removed itself
    std::vector<Pool> designed = std::move(pools_);
    pools_.clear();
    _pools.clear();
    for (Pool& pool : designed) {
        if (!pool.PooledObject.IsValid()) {
            airport::engine::Debug::LogError("ObjectPooler: a pool has no object to pool; it is skipped.", this);
            continue;
        }
        const std::string& name = pool.PooledObject.Name();
        if (_pools.count(name) != 0) {
            airport::engine::Debug::LogError("ObjectPooler: a second pool for \"" + name + "\" is skipped.", this);
            continue;
        }
        pool.PooledObjects.clear();
        _pools.emplace(name, pools_.size());
        pools_.push_back(std::move(pool));
        Pool& filed = pools_.back();
        for (int i = 0; i < filed.PooledAmount; ++i) CreateCopy(filed);
    }
}

GameObject* ObjectPooler::CreateCopy(Pool& pool) {
    Transform* parent = pool.ObjectParent.Get();
    if (!parent) parent = transform();
    // Copies start inactive: they are free until someone takes them.
    GameObject* copy = airport::engine::Instantiate(pool.PooledObject, parent, false);
    pool.PooledObjects.emplace_back(copy);
    return copy;
}

GameObject* ObjectPooler::GetPooledObject(const std::string& name) {
    auto it = _pools.find(name);
    if (it == _pools.end())
        throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
    Pool& pool = pools_[it->second];
    auto& objects = pool.PooledObjects;
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const Ref<GameObject>& o) { return !o; }),
                  objects.end());
    for (const auto& object : objects)
        if (!object->ActiveInHierarchy()) return object.Get();
    if (pool.WillGrow) return CreateCopy(pool);
    return nullptr;
}

}  // namespace Tinkerholt
