#pragma once
// The scene's object pool: designer-set pools of copies of a template, created up front so that
// often-spawned objects (passengers and their models) are reused instead of built and destroyed.
// A copy is free while it is not active in the scene; Pooling::PoolDestroy returns one by
// deactivating it. Pools are filed under their template's name. The pooler watches each copy's
// activity (whoever changes it), so that taking one finds the first free copy without walking the
// pool.
//
//   using Pool = Tinkerholt::ObjectPooler::Pool;
//   auto* pooler = root->AddComponent<Tinkerholt::ObjectPooler>(std::vector<Pool>{Pool(kPassenger, 50, true)});
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ActivityWatcher.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport::engine {
class GameObject;
}  // namespace airport::engine

namespace Tinkerholt {

class ObjectPooler : public Singleton<ObjectPooler>, private airport::engine::ActivityWatcher {
public:
    struct Pool {
        Pool() = default;
        Pool(airport::engine::Prefab pooledObject, int pooledAmount, bool willGrow = false,
             airport::engine::Transform* objectParent = nullptr)
            : PooledObject(std::move(pooledObject)),
              PooledAmount(pooledAmount),
              WillGrow(willGrow),
              ObjectParent(objectParent) {}

        airport::engine::Prefab PooledObject;  // the template
        int PooledAmount = 0;                  // copies created at start
        bool WillGrow = false;                 // may create more when every copy is in use
        airport::engine::Ref<airport::engine::Transform> ObjectParent;  // the pooler itself when empty
        std::vector<airport::engine::Ref<airport::engine::GameObject>> PooledObjects;  // filled at run time
    };

    // The designer's pools; they are filled when the pooler wakes (at AddComponent on an active
    // object). A pool without a template, or a second pool for the same template name, is
    // skipped with an error log.
    explicit ObjectPooler(std::vector<Pool> pools = {});
    ~ObjectPooler() override;

    // The first copy of the named pool that is not active in the scene; when all are in use, a new
    // (inactive) copy if the pool may grow, else null. Copies destroyed by other code are dropped
    // from the pool. A name without a pool throws std::out_of_range (the engine's key-not-found).
    airport::engine::GameObject* GetPooledObject(const std::string& name);

    const std::vector<Pool>& Pools() const { return pools_; }
    bool HasPool(const std::string& name) const { return _pools.count(name) != 0; }

    std::string TypeName() const override { return "ObjectPooler"; }

protected:
    void Awake() override;

private:
    // Which copies of a pool are free (not active in the hierarchy): a bit per copy, in the
    // pool's order, so that the first free one is found a word at a time.
    struct FreeCopies {
        std::vector<uint64_t> bits;
        bool lostSome = false;  // a copy was destroyed: the pool drops it at the next take
    };

    airport::engine::GameObject* CreateCopy(std::size_t poolIndex);
    void Watch(std::size_t poolIndex, std::size_t slot);
    void SetFree(std::size_t poolIndex, std::size_t slot, bool free);
    void DropDestroyed(std::size_t poolIndex);
    void ActivityChanged(airport::engine::GameObject& object, uint64_t tag, bool activeInHierarchy) noexcept override;
    void WatchedObjectGone(airport::engine::GameObject& object, uint64_t tag) noexcept override;

    std::vector<Pool> pools_;
    std::vector<FreeCopies> free_;  // beside pools_
    std::unordered_map<std::string, std::size_t> _pools;  // template name -> index in pools_
};

}  // namespace Tinkerholt
