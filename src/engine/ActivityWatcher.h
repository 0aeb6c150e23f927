#pragma once
// The interface through which a game object tells one watcher of its activity (GameObject::WatchActivity).
#include <cstdint>

namespace airport::engine {

class GameObject;

// Hears when a watched object becomes active or inactive in the hierarchy (its own SetActive, a
// parent's, or a move to another parent), before any of its components hears of it, and when it is
// destroyed or freed. The object's tag is passed back. A watcher only records: it must not change
// the hierarchy or throw.
class ActivityWatcher {
public:
    virtual void ActivityChanged(GameObject& object, uint64_t tag, bool activeInHierarchy) noexcept = 0;
    virtual void WatchedObjectGone(GameObject& object, uint64_t tag) noexcept = 0;

protected:
    ~ActivityWatcher() = default;
};

}  // namespace airport::engine
