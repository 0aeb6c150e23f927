/*
 * Drives the life of game objects and their components: waking, enabling, starting, per-frame
 * calls, destruction and the scenes that own them. RefreshBehaviour compares a behaviour's
 * recorded state with its object's and calls what is due; an enabled behaviour waits in
 * `pendingStart` until RunStarts, then enters the frame lists that RunUpdates and RunLateUpdates
 * walk. Destruction marks objects first, runs callbacks next and moves the memory to a graveyard,
 * freed once no callback is running. All of this shares one unlocked CoreState, and since
 * callbacks may re-enter any step, flags are set before calls and lists are copied or walked by
 * index.
 */
#include "engine/detail/Lifecycle.h"

#include <algorithm>
#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace airport::engine::detail {
namespace {

// Due times are compared with a little slack, so that stepping 60 frames of 1/60 s reaches a
// one-second delay on the 60th frame despite rounding in the sum.
constexpr double kDueSlack = 1e-6;

// Removal leaves a null and raises `holes` in place of shifting, so the indices kept in each
// behaviour's frameSlots_ stay right until CompactUpdateList rewrites them.
struct FrameList {
    std::vector<MonoBehaviour*> items;
    std::size_t holes = 0;
};

struct PendingDestroy {
    Ref<Object> object;
    double due = 0;
};

struct CoreState {
    int nextInstanceId = 1;
    // While this is above zero, Bury only stores objects and frees nothing, so pointers held
    // further up the stack stay usable.
    int dispatchDepth = 0;
    // Started, enabled behaviours that override Update [0] / LateUpdate [1]; null = removed.
    FrameList frameLists[2];
    // Counts running passes over either frame list; CompactUpdateList does nothing while it is
    // above zero.
    int updateIterating = 0;
    std::vector<Ref<MonoBehaviour>> pendingStart;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<SceneData>> scenes;  // handle = index + 1
    int activeHandle = 0;
    int dontDestroyHandle = 0;
    std::vector<int> buildingStack;
};

CoreState& S() {
    // A function-local static is built on first use, so code running during static initialisation
    // can already call S().
    static CoreState state;
    return state;
}

thread_local GameObject* t_constructingOwner = nullptr;

void CollectTree(GameObject* go, std::vector<GameObject*>& out);

MonoBehaviour* AsBehaviour(Component* c) { return dynamic_cast<MonoBehaviour*>(c); }

const RuntimeReset kReset("engine.Core", [] { Lifecycle::Reset(); });

}  // namespace

// ---- callbacks ---------------------------------------------------------------------------------

void Lifecycle::LogEscaped(std::exception_ptr error, const Object* context) noexcept {
    // The function is noexcept, so an exception thrown by the logging itself would end the program
    // if it were not swallowed here.
    try {
        Debug::LogException(std::move(error), context);
    } catch (...) {
    }
}

int& Lifecycle::DispatchDepth() { return S().dispatchDepth; }
int Lifecycle::NextInstanceId() { return S().nextInstanceId++; }
GameObject*& Lifecycle::ConstructingOwner() { return t_constructingOwner; }

// ---- enable / disable --------------------------------------------------------------------------

void Lifecycle::RefreshBehaviour(MonoBehaviour* mb) {
    if (!IsAlive(mb)) return;
    GameObject* go = mb->gameObject();
    // Nothing is called while the scene is being built, so behaviours need another refresh once
    // `building` is cleared.
    if (go->scene_ && go->scene_->building) return;
    bool active = go->IsAlive() && go->ActiveInHierarchy();
    if (active && !mb->awoken_) {
        // Set before the call, so a refresh triggered from within Awake does not run Awake again.
        mb->awoken_ = true;
        Invoke(mb, [mb] { mb->Awake(); });
        // Awake may have destroyed the behaviour or switched its object off, so both are looked at
        // again before OnEnable is considered.
        if (!IsAlive(mb)) return;
        active = go->IsAlive() && go->ActiveInHierarchy();
    }
    const bool want = active && mb->Enabled();
    if (want && !mb->enableState_) {
        mb->enableState_ = true;
        // Attached before OnEnable: if OnEnable disables the behaviour, the nested refresh finds
        // the frame slot and removes it. Attaching afterwards would list a disabled behaviour.
        Attach(mb);
        Invoke(mb, [mb] { mb->OnEnable(); });
    } else if (!want && mb->enableState_) {
        mb->enableState_ = false;
        RemoveUpdate(mb);
        // Routines stop only when the object becomes inactive; disabling just the behaviour leaves
        // them running.
        if (!active) Routines::StopAll(mb);
        Invoke(mb, [mb] { mb->OnDisable(); });
    } else if (!active) {
        // Reached when the behaviour was already disabled and its object then goes inactive: no
        // OnDisable is due, but its routines may still be running.
        Routines::StopAll(mb);
    }
}

void Lifecycle::RefreshTree(GameObject* root) {
    if (!IsAlive(root)) return;
    if (root->scene_ && root->scene_->building) return;
    // Collected as Refs before any call, because Awake, OnEnable and OnDisable can add or remove
    // components and so invalidate an iterator over components_. The children below are collected
    // for the same reason.
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (const auto& c : root->components_)
        if (auto* mb = AsBehaviour(c.get())) behaviours.emplace_back(mb);
    for (const auto& ref : behaviours)
        if (MonoBehaviour* mb = ref.Get()) RefreshBehaviour(mb);
    // A child that is itself switched off stays inactive whatever its parent does, so its subtree
    // is skipped.
    std::vector<Ref<GameObject>> children;
    children.reserve(root->children_.size());
    for (const auto& child : root->children_)
        if (child->activeSelf_) children.emplace_back(child.get());
    for (const auto& ref : children)
        if (GameObject* child = ref.Get(); child && child->parent_ == root) RefreshTree(child);
}

void Lifecycle::OnComponentAdded(Component* component) {
    if (auto* mb = AsBehaviour(component)) RefreshBehaviour(mb);
}

void Lifecycle::Attach(MonoBehaviour* mb) {
    // Something about to be destroyed must not return to the frame lists or the start queue.
    if (mb->frozen_ || mb->gameObject()->destroyPending_) return;
    // Start runs once, so a behaviour enabled again goes straight back to its frame lists. One not
    // yet started is queued, and pendingStart_ prevents a second entry.
    if (mb->started_) {
        AddUpdate(mb);
    } else if (!mb->pendingStart_) {
        mb->pendingStart_ = true;
        S().pendingStart.emplace_back(mb);
    }
}

void Lifecycle::AddUpdate(MonoBehaviour* mb) {
    // Negative means not worked out yet. The result is kept as bits, 1 for Update and 2 for
    // LateUpdate, so the check is made once per behaviour.
    if (mb->frameOverrides_ < 0) {
        // Which per-frame callbacks the behaviour's class overrides. With g++ the bound virtual
        // function is compared with the base's (a g++ extension); elsewhere both are assumed.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
        using Fn = void (*)(MonoBehaviour*);
        const bool update = reinterpret_cast<Fn>(mb->*(&MonoBehaviour::Update)) != reinterpret_cast<Fn>(&MonoBehaviour::Update);
        const bool late =
            reinterpret_cast<Fn>(mb->*(&MonoBehaviour::LateUpdate)) != reinterpret_cast<Fn>(&MonoBehaviour::LateUpdate);
#pragma GCC diagnostic pop
        mb->frameOverrides_ = static_cast<signed char>((update ? 1 : 0) | (late ? 2 : 0));
#else
        mb->frameOverrides_ = 3;
#endif
    }
    auto& s = S();
    for (int which = 0; which < 2; ++which) {
        // A class with only LateUpdate has the value 2: 2 & 1 is 0 and skips list 0, while 2 & 2
        // puts it in list 1. A slot of 0 or more means already listed, so calling this twice adds
        // nothing.
        if (!(mb->frameOverrides_ & (1 << which)) || mb->frameSlots_[which] >= 0) continue;
        FrameList& list = s.frameLists[which];
        mb->frameSlots_[which] = static_cast<int>(list.items.size());
        list.items.push_back(mb);
    }
}

void Lifecycle::RemoveUpdate(MonoBehaviour* mb) {
    auto& s = S();
    for (int which = 0; which < 2; ++which) {
        if (mb->frameSlots_[which] < 0) continue;
        FrameList& list = s.frameLists[which];
        // Nulled and not erased, because RunFrameList may be walking this list by index and would
        // skip the next behaviour if the items shifted.
        list.items[static_cast<std::size_t>(mb->frameSlots_[which])] = nullptr;
        mb->frameSlots_[which] = -1;
        ++list.holes;
    }
}

void Lifecycle::CompactUpdateList() {
    auto& s = S();
    // Moving items during a pass would make it miss or repeat behaviours, so the holes wait for a
    // later call.
    if (s.updateIterating > 0) return;
    for (int which = 0; which < 2; ++which) {
        FrameList& list = s.frameLists[which];
        if (list.holes == 0) continue;
        // Packs in place and keeps the order: [A, null, B] becomes [A, B], and B's slot changes
        // from 2 to 1. `out` never overtakes the item being read, so nothing unread is
        // overwritten.
        std::size_t out = 0;
        for (MonoBehaviour* mb : list.items) {
            if (!mb) continue;
            mb->frameSlots_[which] = static_cast<int>(out);
            list.items[out++] = mb;
        }
        list.items.resize(out);
        list.holes = 0;
    }
}

// ---- frame phases ------------------------------------------------------------------------------

void Lifecycle::RunStarts() {
    auto& s = S();
    // Repeats until the queue is empty, so behaviours created or enabled by a Start are started in
    // this same call. Swapping the batch out lets Start add to the queue without disturbing the
    // loop.
    while (!s.pendingStart.empty()) {
        std::vector<Ref<MonoBehaviour>> batch;
        batch.swap(s.pendingStart);
        for (const auto& ref : batch) {
            MonoBehaviour* mb = ref.Get();
            if (!mb) continue;
            // Cleared even if the entry is then skipped; otherwise a behaviour disabled before its
            // Start could never be queued again.
            mb->pendingStart_ = false;
            if (mb->started_ || !mb->enableState_ || mb->frozen_) continue;
            // Set before the call, so a Start that throws is logged and not tried again.
            mb->started_ = true;
            try {
                mb->Start();
            } catch (...) {
                LogEscaped(std::current_exception(), mb);
            }
            // Start may have disabled or destroyed its own behaviour, which must then stay out of
            // the frame lists.
            if (mb->IsAlive() && mb->enableState_ && !mb->frozen_) AddUpdate(mb);
        }
    }
}

namespace {

template <class Call>
void RunFrameList(std::vector<MonoBehaviour*>& items, int& iterating, Call call) {
    // Exceptions are caught for each behaviour, so one failing does not end the pass and the
    // matching decrement is reached.
    ++iterating;
    const std::size_t n = items.size();  // behaviours listed during the pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n) __builtin_prefetch(items[i + 8]);
        // Read by index each time: a callback can append to the vector and move its storage, or
        // null an entry further on, which is then skipped.
        MonoBehaviour* mb = items[i];
        if (!mb) continue;
        try {
            call(mb);
        } catch (...) {
            Lifecycle::LogEscaped(std::current_exception(), mb);
        }
    }
    --iterating;
}

}  // namespace

void Lifecycle::RunUpdates() {
    auto& s = S();
    RunFrameList(s.frameLists[0].items, s.updateIterating, [](MonoBehaviour* mb) { mb->Update(); });
}

void Lifecycle::RunLateUpdates() {
    auto& s = S();
    RunFrameList(s.frameLists[1].items, s.updateIterating, [](MonoBehaviour* mb) { mb->LateUpdate(); });
}

void Lifecycle::ProcessDestroys() {
    auto& s = S();
    // Read once, so all passes below use the same moment. The slack lets an entry due at 1.0 go at
    // time 0.9999999, since `now` is then 1.0000009.
    const double now = Time::TimeAsDouble() + kDueSlack;
    for (;;) {
        std::vector<PendingDestroy> list;
        list.swap(s.pendingDestroy);
        // Another pass follows whenever something was due, so an object that OnDestroy schedules
        // without delay goes in this same call. The loop ends on a pass that finds nothing due.
        bool any = false;
        std::vector<PendingDestroy> later;
        for (auto& entry : list) {
            if (entry.due <= now) {
                any = true;
                // The object may have been destroyed another way since it was scheduled; the entry
                // is then simply dropped.
                if (Object* o = entry.object.Get()) DestroyNow(o);
            } else {
                later.push_back(std::move(entry));
            }
        }
        // Entries added while destroying (by OnDestroy) are kept after the older ones.
        later.insert(later.end(), std::make_move_iterator(s.pendingDestroy.begin()),
                     std::make_move_iterator(s.pendingDestroy.end()));
        s.pendingDestroy.swap(later);
        if (!any) break;
    }
}

// ---- destruction -------------------------------------------------------------------------------

void Lifecycle::DestroyNow(Object* obj) {
    if (!IsAlive(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    } else {
        obj->MarkDestroyed();
        Invoke(obj, [obj] { obj->OnObjectDestroyed(); });
    }
}

void Lifecycle::DestroyGameObject(GameObject* go) {
    std::vector<GameObject*> tree;
    // Parents come before their children in the list, and callbacks follow that order.
    CollectTree(go, tree);
    // Only what this call marks gets its callbacks here. A component or child already marked is
    // being destroyed by a call further up the stack (a component's OnDestroy that destroys its
    // own object or a parent), which runs its callbacks: OnDestroy runs once.
    struct Marked {
        GameObject* object;  // null when the object was already marked
        std::vector<Component*> components;
    };
    std::vector<Marked> marked;
    marked.reserve(tree.size());
    // The whole tree is marked before the first callback, so no callback sees part of it as still
    // alive.
    for (GameObject* g : tree) {
        Marked entry{g->MarkDestroyed() ? g : nullptr, {}};
        if (entry.object) g->TellWatcherGone();
        for (const auto& c : g->components_)
            if (c->MarkDestroyed()) entry.components.push_back(c.get());
        marked.push_back(std::move(entry));
    }
    // The memory stays until the outermost callback ends, so the pointers above stay valid.
    DispatchScope scope;
    // Two passes: each OnDisable due in the tree runs before the first OnDestroy, so no behaviour
    // is torn down while another is still enabled.
    for (const Marked& entry : marked) {
        for (Component* c : entry.components) {
            MonoBehaviour* mb = AsBehaviour(c);
            if (!mb) continue;
            RemoveUpdate(mb);
            Routines::StopAll(mb);
            if (mb->enableState_) {
                // Cleared before the call, so OnDisable cannot be run a second time from within
                // itself.
                mb->enableState_ = false;
                Invoke(mb, [mb] { mb->OnDisable(); });
            }
        }
    }
    for (const Marked& entry : marked) {
        for (Component* c : entry.components) {
            MonoBehaviour* mb = AsBehaviour(c);
            // A behaviour that never woke gets no OnDestroy, though its OnObjectDestroyed still
            // runs.
            if (mb && mb->awoken_) Invoke(mb, [mb] { mb->OnDestroy(); });
            Invoke(c, [c] { c->OnObjectDestroyed(); });
        }
        if (GameObject* g = entry.object) Invoke(g, [g] { g->OnObjectDestroyed(); });
    }
    // Only the top object is detached; its children belong to it and are freed along with it. The
    // result is null if a callback has already taken it out of its owner.
    std::unique_ptr<GameObject> owned = DetachFromOwner(go);
    if (owned) Bury(std::move(owned));
}

void Lifecycle::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.", c);
        return;
    }
    c->MarkDestroyed();
    DispatchScope scope;
    if (MonoBehaviour* mb = AsBehaviour(c)) {
        RemoveUpdate(mb);
        Routines::StopAll(mb);
        if (mb->enableState_) {
            mb->enableState_ = false;
            Invoke(mb, [mb] { mb->OnDisable(); });
        }
        if (mb->awoken_) Invoke(mb, [mb] { mb->OnDestroy(); });
    }
    Invoke(c, [c] { c->OnObjectDestroyed(); });
    std::unique_ptr<Object> owned;
    auto& list = c->gameObject()->components_;
    // Searched for only now, since the callbacks above may have changed the component list.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
    if (owned) Bury(std::move(owned));
}

void Lifecycle::ScheduleDestroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.", obj);
        return;
    }
    // Negative, NaN and infinite delays all count as 0. A delay of 2 at time 10 gives a due time
    // of 12.
    const double wait = (std::isfinite(delay) && delay > 0.0f) ? delay : 0.0;
    S().pendingDestroy.push_back({Ref<Object>(obj), Time::TimeAsDouble() + wait});
    // Without a delay the object gets no more frame calls, though it exists until ProcessDestroys
    // runs. With a delay it carries on as usual until then.
    if (wait == 0.0) Freeze(obj);
}

void Lifecycle::Freeze(Object* obj) {
    auto freeze = [](MonoBehaviour* mb) {
        // frozen_ also blocks Attach and RunStarts, so a behaviour whose Start is still waiting
        // never gets it. OnDisable is not called here but at the destruction itself.
        mb->frozen_ = true;
        RemoveUpdate(mb);
    };
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) {
            g->destroyPending_ = true;
            for (const auto& c : g->components_)
                if (auto* mb = AsBehaviour(c.get())) freeze(mb);
        }
    } else if (auto* mb = dynamic_cast<MonoBehaviour*>(obj)) {
        freeze(mb);
    }
}

void Lifecycle::DontDestroyOnLoad(Object* obj) {
    if (!IsAlive(obj)) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;  // data assets are never unloaded with a scene
    if (go->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
        return;
    }
    SceneData* target = DontDestroyScene();
    // Already there, so moving it would only change its place among the roots.
    if (go->scene_ == target) return;
    std::unique_ptr<GameObject> owned = DetachFromOwner(go);
    if (!owned) return;
    target->roots.push_back(std::move(owned));
    // Each object stores its own scene pointer, so the whole subtree has to be updated, not just
    // the root.
    SetSceneRecursive(go, target);
}

void Lifecycle::Bury(std::unique_ptr<Object> obj) {
    S().graveyard.push_back(std::move(obj));
    // Within a callback the object stays in the graveyard, because the caller may still hold a
    // pointer to it.
    if (DispatchDepth() == 0) FlushGraveyard();
}

void Lifecycle::FlushGraveyard() {
    auto& s = S();
    while (!s.graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        // The batch is swapped out first, so a destructor that buries something appends to a
        // different vector from the one being cleared.
        dead.swap(s.graveyard);
        DispatchScope scope;  // destructors that destroy more objects bury them for the next pass
        dead.clear();
    }
}

// ---- scenes ------------------------------------------------------------------------------------

std::vector<std::unique_ptr<SceneData>>& Lifecycle::Scenes() { return S().scenes; }

SceneData* Lifecycle::SceneByHandle(int handle) {
    auto& scenes = S().scenes;
    // Handles start at 1, so handle 1 is index 0, and 0 means no scene. The lookup relies on
    // scenes keeping their position in the list.
    if (handle <= 0 || handle > static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(handle - 1)].get();
}

SceneData* Lifecycle::NewScene(const std::string& name, bool dontDestroyOnLoad) {
    auto& scenes = S().scenes;
    auto data = std::make_unique<SceneData>();
    data->handle = static_cast<int>(scenes.size()) + 1;
    data->name = name;
    data->loaded = true;
    data->dontDestroyOnLoad = dontDestroyOnLoad;
    scenes.push_back(std::move(data));
    return scenes.back().get();
}

int& Lifecycle::ActiveHandle() { return S().activeHandle; }

SceneData* Lifecycle::ActiveScene(bool createDefault) {
    auto& s = S();
    // The recorded scene wins while it is loaded. Otherwise the first loaded ordinary scene that
    // is not unloading takes over and is recorded; only when there is none is a default one made,
    // if asked for.
    if (SceneData* active = SceneByHandle(s.activeHandle); active && active->loaded) return active;
    for (const auto& scene : s.scenes) {
        if (scene->loaded && !scene->dontDestroyOnLoad && !scene->unloading) {
            s.activeHandle = scene->handle;
            return scene.get();
        }
    }
    if (!createDefault) return nullptr;
    SceneData* created = NewScene(SceneManager::kDefaultSceneName);
    s.activeHandle = created->handle;
    return created;
}

SceneData* Lifecycle::CreationScene() {
    auto& s = S();
    // The innermost scene being built receives new objects, whichever scene is active.
    if (!s.buildingStack.empty()) {
        if (SceneData* building = SceneByHandle(s.buildingStack.back()); building && building->loaded) return building;
    }
    return ActiveScene(true);
}

std::vector<int>& Lifecycle::BuildingStack() { return S().buildingStack; }

SceneData* Lifecycle::DontDestroyScene() {
    auto& s = S();
    if (SceneData* existing = SceneByHandle(s.dontDestroyHandle)) return existing;
    SceneData* created = NewScene(SceneManager::kDontDestroyOnLoadSceneName, true);
    s.dontDestroyHandle = created->handle;
    return created;
}

std::vector<std::unique_ptr<GameObject>>& Lifecycle::OwnerList(GameObject* go) {
    // Children are owned by their parent and only roots by the scene. With neither set this would
    // dereference null, which is why DetachFromOwner tests both first.
    if (go->parent_) return go->parent_->children_;
    return go->scene_->roots;
}

std::unique_ptr<GameObject> Lifecycle::DetachFromOwner(GameObject* go) {
    if (!go->parent_ && !go->scene_) return nullptr;
    auto& list = OwnerList(go);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            // scene_ is left as it was, so a caller that moves the object to another scene must
            // also call SetSceneRecursive.
            go->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

int Lifecycle::IndexInOwner(const GameObject* go) {
    auto& list = OwnerList(const_cast<GameObject*>(go));
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return -1;
}

void Lifecycle::SetSceneRecursive(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    for (const auto& child : go->children_) SetSceneRecursive(child.get(), scene);
}

namespace {

void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->ChildCount(); ++i) CollectTree(t->GetChild(i)->gameObject(), out);
}

bool Visit(GameObject* go, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    // True means carry on with the walk, so a destroyed or inactive object only skips its own
    // subtree. False comes from `visit` alone and ends the whole walk.
    if (!go->IsAlive()) return true;
    if (!includeInactive && !go->ActiveSelf()) return true;
    if (!visit(go)) return false;
    Transform* t = go->transform();
    // The child count is read again each time, because `visit` may add or remove children.
    for (int i = 0; i < t->ChildCount(); ++i)
        if (!Visit(t->GetChild(i)->gameObject(), includeInactive, visit)) return false;
    return true;
}

}  // namespace

void Lifecycle::ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    auto& s = S();
    std::vector<SceneData*> order;
    for (const auto& scene : s.scenes)
        if (scene->loaded && !scene->dontDestroyOnLoad) order.push_back(scene.get());
    // The persistent scene always comes last, after the ordinary ones in list order.
    if (SceneData* ddol = SceneByHandle(s.dontDestroyHandle)) order.push_back(ddol);
    for (SceneData* scene : order) {
        for (std::size_t i = 0; i < scene->roots.size(); ++i)
            if (!Visit(scene->roots[i].get(), includeInactive, visit)) return;
    }
}

void Lifecycle::CollectBehaviours(bool enabledOnly, std::vector<Ref<MonoBehaviour>>& out) {
    ForEachObject(false, [&](GameObject* go) {
        for (const auto& c : go->components_) {
            auto* mb = AsBehaviour(c.get());
            // Refs are handed out so that a caller can run callbacks over the list and notice
            // behaviours destroyed on the way.
            if (mb && mb->IsAlive() && (!enabledOnly || mb->enableState_)) out.emplace_back(mb);
        }
        return true;
    });
}

void CollectSceneObjects(bool includeInactive, std::vector<Object*>& out) {
    Lifecycle::ForEachObject(includeInactive, [&](GameObject* go) {
        out.push_back(go);
        for (Component* c : go->GetAllComponents()) out.push_back(c);
        return true;
    });
}

// ---- reset -------------------------------------------------------------------------------------

void Lifecycle::Reset() {
    Routines::Reset();
    auto& s = S();
    // Everything tests as absent before any destructor runs; no callbacks are made.
    std::function<void(GameObject*)> mark = [&](GameObject* go) {
        go->MarkDestroyed();
        for (const auto& c : go->components_) c->MarkDestroyed();
        for (const auto& child : go->children_) mark(child.get());
    };
    for (const auto& scene : s.scenes)
        for (const auto& root : scene->roots) mark(root.get());
    // Slots are reset while the behaviours still exist, so a later RemoveUpdate does not index
    // into the new, empty lists.
    for (FrameList& list : s.frameLists)
        for (MonoBehaviour* mb : list.items)
            if (mb) mb->frameSlots_[0] = mb->frameSlots_[1] = -1;
    // The old state is moved aside and a fresh one put in place before anything is freed, so
    // destructors that reach S() change neither the containers being cleared nor stale handles.
    // Instance ids start at 1 again.
    CoreState old = std::move(s);
    s = CoreState{};
    old.pendingStart.clear();
    old.pendingDestroy.clear();
    for (FrameList& list : old.frameLists) list.items.clear();
    {
        // The raised depth makes Bury hold whatever these destructors hand over; the flush after
        // this block frees it.
        DispatchScope scope;
        old.scenes.clear();
        old.graveyard.clear();
    }
    FlushGraveyard();
}

}  // namespace airport::engine::detail
