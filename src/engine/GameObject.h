#pragma once
// A game object: a named node of a scene holding components (its Transform first) and child
// objects. It owns both; its scene owns it when it is a root, its parent otherwise.
//
// Create objects with GameObject::Create (into the active scene, or into the scene being built
// while a scene builder runs). Searches skip components that are destroyed; "active" means
// active in the hierarchy.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ActivityWatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace airport::engine {

class Transform;
class GameObject final : public Object {
public:
    static constexpr const char* kDefaultName = "New Game Object";
    static constexpr const char* kUntagged = "Untagged";

    // A new active root object in the active scene (created on first use when none is loaded),
    // or, while a scene builder runs, in the scene being built.
    static GameObject* Create(std::string name = kDefaultName);
    // A new active object under `parent` (a root of the creation scene when null).
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene scene() const;
    std::string TypeName() const override { return "GameObject"; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // 0..31; anything else throws std::out_of_range.
    void SetLayer(int layer);

    // Activation cascades: components of this object and of every child that becomes active (or
    // inactive) in the hierarchy get Awake/OnEnable (or OnDisable), in hierarchy order (an object
    // before its children, components in order). A destroyed object ignores this.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // One watcher at most (a later call replaces it; null stops watching). The watcher must stop
    // watching before it goes.
    void WatchActivity(ActivityWatcher* watcher, uint64_t tag = 0);

    // Adds a component constructed from `args`. On an active object Awake then OnEnable run before
    // this returns (an exception from them is logged, the component is still added). Throws
    // MissingReferenceException on a destroyed object.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
        PrepareAdd();
        std::unique_ptr<T> component;
        try {
            component.reset(new T(std::forward<Args>(args)...));
        } catch (...) {
            AbortAdd();
            throw;
        }
        T* raw = component.get();
        FinishAdd(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, found);
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_) {
            if (!includeInactive && !g->ActiveInHierarchy()) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every live component, Transform first.
    std::vector<Component*> GetAllComponents() const;
    // Calls f(const Component&) on every live component in order, without making a list: one pass
    // for a walk that looks for several kinds at once (the window's scene walk).
    template <class F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_)
            if (c->IsAlive()) f(static_cast<const Component&>(*c));
    }

    // The first active object with that name in the loaded scenes. A name with '/' is a path:
    // "/Root/Child" starts at a root, "Parent/Child" at any object named Parent.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class detail::Lifecycle;
    explicit GameObject(std::string name);

    // Tells the watchers of this object and of the children whose activity follows it.
    void TellActivityWatchers(bool activeInHierarchy);
    void TellWatcherGone();

    void PrepareAdd();
    void AbortAdd();
    void FinishAdd(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(includeInactive, found);
    }

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    detail::SceneData* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::string tag_ = kUntagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;  // marked by Destroy, destroyed at the end of the frame
    ActivityWatcher* watcher_ = nullptr;
    uint64_t watchTag_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace airport::engine
