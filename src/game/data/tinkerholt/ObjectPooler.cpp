/*
 * Keeps ready-made copies of templates and hands out inactive ones by template name. Waking builds
 * the pools and tags each copy with its pool and slot; from then on the watcher callbacks use that
 * tag to keep one free bit per copy in step with its activity. A take reads those bits, after
 * dropping copies known to be destroyed, and when none is free it grows the pool or gives null.
 * The lists of pools and of free bits share one index, and the name map points into both.
 */
#include "game/data/tinkerholt/ObjectPooler.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Tinkerholt {

using airport::engine::GameObject;
using airport::engine::Ref;
using airport::engine::Transform;

namespace {
// A copy's tag: its pool in the high half, its place in the pool in the low half.
uint64_t CopyTag(std::size_t poolIndex, std::size_t slot) { return (static_cast<uint64_t>(poolIndex) << 32) | static_cast<uint32_t>(slot); }
}  // namespace

ObjectPooler::ObjectPooler(std::vector<Pool> pools) : pools_(std::move(pools)) {}

ObjectPooler::~ObjectPooler() {
    // Copies kept under another parent outlive the pooler: they must not tell it anything.
    for (const Pool& pool : pools_)
        for (const auto& object : pool.PooledObjects)
            if (GameObject* copy = object.Get()) copy->WatchActivity(nullptr);
}

void ObjectPooler::Awake() {
    Singleton<ObjectPooler>::Awake();
    if (!IsAlive()) return;  // a duplicate pooler has removed itself
    // Accepted pools move back one by one, so a skipped one leaves no gap and the indexes in the
    // name map fit both lists.
    std::vector<Pool> designed = std::move(pools_);
    pools_.clear();
    free_.clear();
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
        const std::size_t index = pools_.size();
        _pools.emplace(name, index);
        pools_.push_back(std::move(pool));
        // The free entry must exist before the first copy is made, because watching a copy writes
        // its bit there.
        free_.emplace_back();
        for (int i = 0; i < pools_[index].PooledAmount; ++i) CreateCopy(index);
    }
}

GameObject* ObjectPooler::CreateCopy(std::size_t poolIndex) {
    Pool& pool = pools_[poolIndex];
    Transform* parent = pool.ObjectParent.Get();
    if (!parent) parent = transform();
    // Copies start inactive: they are free until someone takes them.
    GameObject* copy = airport::engine::Instantiate(pool.PooledObject, parent, false);
    pool.PooledObjects.emplace_back(copy);
    Watch(poolIndex, pool.PooledObjects.size() - 1);
    return copy;
}

void ObjectPooler::Watch(std::size_t poolIndex, std::size_t slot) {
    GameObject* copy = pools_[poolIndex].PooledObjects[slot].Get();
    copy->WatchActivity(this, CopyTag(poolIndex, slot));
    // The starting state is read from the copy itself; later changes arrive through
    // ActivityChanged.
    SetFree(poolIndex, slot, !copy->ActiveInHierarchy());
}

void ObjectPooler::SetFree(std::size_t poolIndex, std::size_t slot, bool free) {
    std::vector<uint64_t>& bits = free_[poolIndex].bits;
    const std::size_t word = slot / 64;
    // Slot 70 lives in word 1, bit 6. Missing words are added as zeros, which mean not free.
    if (word >= bits.size()) bits.resize(word + 1, 0);
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (free)
        bits[word] |= bit;
    else
        bits[word] &= ~bit;
}

void ObjectPooler::ActivityChanged(GameObject&, uint64_t tag, bool activeInHierarchy) noexcept {
    const std::size_t poolIndex = static_cast<std::size_t>(tag >> 32);
    const std::size_t slot = static_cast<std::size_t>(tag & 0xffffffffu);
    if (poolIndex < pools_.size() && slot < pools_[poolIndex].PooledObjects.size()) SetFree(poolIndex, slot, !activeInHierarchy);
}

void ObjectPooler::WatchedObjectGone(GameObject&, uint64_t tag) noexcept {
    const std::size_t poolIndex = static_cast<std::size_t>(tag >> 32);
    const std::size_t slot = static_cast<std::size_t>(tag & 0xffffffffu);
    if (poolIndex >= pools_.size() || slot >= pools_[poolIndex].PooledObjects.size()) return;
    // The bit is cleared so that the lost copy is not offered, but its slot stays until the next
    // take: erasing it now would shift later copies away from the slots in their tags.
    SetFree(poolIndex, slot, false);
    free_[poolIndex].lostSome = true;
}

void ObjectPooler::DropDestroyed(std::size_t poolIndex) {
    auto& objects = pools_[poolIndex].PooledObjects;
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const Ref<GameObject>& o) { return !o; }),
                  objects.end());
    // The copies that stay have new places: tagged and marked again.
    free_[poolIndex] = FreeCopies{};
    for (std::size_t slot = 0; slot < objects.size(); ++slot) Watch(poolIndex, slot);
}

// A copy handed out keeps its free bit until it becomes active, so a second call before that gives
// the same copy again.
GameObject* ObjectPooler::GetPooledObject(const std::string& name) {
    auto it = _pools.find(name);
    if (it == _pools.end())
        throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
    const std::size_t poolIndex = it->second;
    if (free_[poolIndex].lostSome) DropDestroyed(poolIndex);
    Pool& pool = pools_[poolIndex];
    std::vector<uint64_t>& bits = free_[poolIndex].bits;
    for (std::size_t word = 0; word < bits.size(); ++word) {
        while (bits[word] != 0) {
            // The lowest set bit is the first free slot: in word 1, a lowest bit of 6 gives slot
            // 70.
            const std::size_t slot = word * 64 + static_cast<std::size_t>(std::countr_zero(bits[word]));
            GameObject* copy = slot < pool.PooledObjects.size() ? pool.PooledObjects[slot].Get() : nullptr;
            // The bits follow every change the copies were told of; a copy that disagrees is not given.
            if (copy && !copy->ActiveInHierarchy()) return copy;
            // Clearing the bit lets the loop move on; left set, it would be found again without
            // end.
            SetFree(poolIndex, slot, false);
        }
    }
    if (pool.WillGrow) return CreateCopy(poolIndex);
    return nullptr;
}

}  // namespace Tinkerholt
