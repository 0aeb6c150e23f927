/*
 * Builds the tree of game objects, passes activity changes down it and searches it by name, path
 * or tag. An object is owned by its parent's child list or by its scene's root list, while its
 * parent and scene pointers are plain back references. Adding a component is a handshake with
 * Lifecycle: the owner is announced, the component is constructed, then it is stored and reported.
 * SetActive tells watchers first and lets Lifecycle refresh the tree afterwards. The searches
 * share Lifecycle's object walk, whose callback returns true to go on and false to stop.
 */
#include "engine/GameObject.h"

#include <string>

#include "engine/Transform.h"
#include "engine/detail/LayerChanges.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

using detail::Lifecycle;

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // Announced before the Transform is constructed, as PrepareAdd does for other components. The
    // Transform goes straight into the list, so it is first and OnComponentAdded is not called for
    // it here.
    Lifecycle::ConstructingOwner() = this;
    std::unique_ptr<Transform> t(new Transform());
    transform_ = t.get();
    components_.push_back(std::move(t));
}

namespace {
// Objects with a watcher: while none has one, activity changes walk nothing.
std::size_t& WatchedObjects() {
    static std::size_t count = 0;
    return count;
}
}  // namespace

GameObject::~GameObject() {
    // Comes first, so the watcher is called while the children and components still exist.
    TellWatcherGone();
    // Children first, then components in reverse order of addition (the Transform last).
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parent && (!parent->IsAlive() || !parentObject->IsAlive()))
        throw MissingReferenceException("Cannot create '" + name + "' under a destroyed parent.");
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parentObject) {
        raw->parent_ = parentObject;
        raw->scene_ = parentObject->scene_;
        parentObject->children_.push_back(std::move(owned));
    } else {
        detail::SceneData* scene = Lifecycle::CreationScene();
        raw->scene_ = scene;
        scene->roots.push_back(std::move(owned));
    }
    return raw;
}

Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A game object can only be in one layer. The layer needs to be in the range [0...31], got " +
                                std::to_string(layer));
    if (layer_ == layer) return;
    layer_ = layer;
    detail::NoteLayerChange();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || activeSelf_ == active) return;
    // Compares activity in the hierarchy, not the object's own flag: switching a child off under
    // an inactive parent stores the flag but notifies no one.
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    if (ActiveInHierarchy() != before) {
        TellActivityWatchers(!before);
        Lifecycle::RefreshTree(this);
    }
}

void GameObject::WatchActivity(ActivityWatcher* watcher, uint64_t tag) {
    // The count moves only between null and non-null: replacing one watcher by another leaves it
    // as it was, and the replaced one is not told.
    if (watcher && !watcher_) ++WatchedObjects();
    if (!watcher && watcher_) --WatchedObjects();
    watcher_ = watcher;
    watchTag_ = tag;
}

void GameObject::TellActivityWatchers(bool activeInHierarchy) {
    if (WatchedObjects() == 0) return;
    if (watcher_) watcher_->ActivityChanged(*this, watchTag_, activeInHierarchy);
    // Children inactive by themselves stay inactive whatever their parent does.
    for (const auto& child : children_)
        if (child->activeSelf_) child->TellActivityWatchers(activeInHierarchy);
}

void GameObject::TellWatcherGone() {
    if (!watcher_) return;
    // Copied because WatchActivity(nullptr) clears both fields. Unregistering before the call
    // keeps the count right even if the callback starts a new watch.
    ActivityWatcher* watcher = watcher_;
    const uint64_t tag = watchTag_;
    WatchActivity(nullptr);
    watcher->WatchedObjectGone(*this, tag);
}

void GameObject::PrepareAdd() {
    if (!IsAlive())
        throw MissingReferenceException("The GameObject '" + Name() + "' has been destroyed; cannot add a component to it.");
    Lifecycle::ConstructingOwner() = this;
}

void GameObject::AbortAdd() { Lifecycle::ConstructingOwner() = nullptr; }

void GameObject::FinishAdd(std::unique_ptr<Component> component) {
    // Cleared before OnComponentAdded, since callbacks run from there may add components and
    // announce an owner of their own. The new component is already in the list by then, so lookups
    // find it.
    Lifecycle::ConstructingOwner() = nullptr;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    Lifecycle::OnComponentAdded(raw);
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& c : components_)
        if (c->IsAlive()) all.push_back(c.get());
    return all;
}

namespace {

// Empty pieces are dropped, so "/Root//Child/" gives Root and Child. The pieces are views into
// path and must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Follows the remaining path through active children.
GameObject* Descend(GameObject* from, const std::vector<std::string_view>& parts, std::size_t index) {
    if (index == parts.size()) return from;
    Transform* t = from->transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // Names need not be unique, so a dead end moves on to the next sibling: for "R/A/B", an A
        // without a B does not hide a later A that has one.
        if (child->IsAlive() && child->ActiveSelf() && child->Name() == parts[index])
            if (GameObject* found = Descend(child, parts, index + 1)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    GameObject* found = nullptr;
    if (name.find('/') == std::string_view::npos) {
        Lifecycle::ForEachObject(false, [&](GameObject* go) {
            if (go->Name() != name) return true;
            found = go;
            return false;
        });
        return found;
    }
    const bool rooted = name.front() == '/';
    const std::vector<std::string_view> parts = SplitPath(name);
    // A name of slashes alone has no parts, and parts[0] below needs at least one.
    if (parts.empty()) return nullptr;
    Lifecycle::ForEachObject(false, [&](GameObject* go) {
        if (rooted && go->parent_) return true;
        if (go->Name() != parts[0]) return true;
        found = Descend(go, parts, 1);
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Lifecycle::ForEachObject(false, [&](GameObject* go) {
        if (!go->CompareTag(tag)) return true;
        found = go;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Lifecycle::ForEachObject(false, [&](GameObject* go) {
        if (go->CompareTag(tag)) found.push_back(go);
        return true;
    });
    return found;
}

}  // namespace airport::engine
