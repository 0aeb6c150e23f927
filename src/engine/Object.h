#pragma once
// The base of everything the engine can destroy: game objects, components and data assets.
//
// Liveness: every Object has a small shared control block. Destroying an object marks the block
// dead (at once for DestroyImmediate, at the end of the frame for Destroy); freeing the C++ object
// clears its pointer. A Ref<T> holds the block, so it tests as false from the moment the object is
// destroyed, even while the C++ object still exists (the rest of a DestroyImmediate, inside its own
// OnDestroy), and never dangles after it is freed.
//
// Ownership: a scene owns its root game objects, a game object owns its components and its child
// objects. Everything else holds Ref<T> (or a raw pointer it re-checks with IsAlive).
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace airport::engine {

class Object;

namespace detail {
class Lifecycle;
struct ObjectLife {
    Object* object = nullptr;  // cleared when the C++ object is freed
    bool destroyed = false;    // set when the object is destroyed (it then tests as absent)
};
// Every game object and component of the loaded scenes, in hierarchy order (roots in scene order,
// each object before its components, then its children). Inactive objects only when asked.
void CollectSceneObjects(bool includeInactive, std::vector<Object*>& out);
}  // namespace detail

// Thrown when code reaches through a handle to an object that has been destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Thrown when code reaches through a handle that was never set.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A game object's name; a component's name is its game object's name.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique among the objects alive in this run (restarts after a runtime reset).
    int GetInstanceID() const { return instanceId_; }
    // Not destroyed (an object flagged by Destroy stays alive until the end of the frame).
    bool IsAlive() const { return !life_->destroyed; }
    // "name (TypeName)", as the engine prints objects.
    std::string ToString() const;
    // The short type name used in messages ("GameObject", "Transform", or the class's own name).
    virtual std::string TypeName() const;

    // Destroys the object at the end of the current frame, or once `delay` seconds of scaled time
    // have passed (checked at the end of each frame). Destroying a game object destroys its
    // components and children; destroying a Transform is refused with an error (destroy its game
    // object). Null or already destroyed objects are ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys the object now: it tests as absent at once, OnDisable/OnDestroy run, and it is
    // detached from its scene or game object. The memory is released once no engine callback is
    // running (so an object may destroy itself from its own Update safely).
    static void DestroyImmediate(Object* obj);
    // Keeps a root game object (or the game object of a component) across single scene loads by
    // moving it into the "DontDestroyOnLoad" scene. A child object is refused with a warning.
    static void DontDestroyOnLoad(Object* obj);

    // The first/all objects of type T (game objects or components) on active game objects of the
    // loaded scenes, in hierarchy order. Data assets are not scene objects and are not searched.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        std::vector<Object*> all;
        detail::CollectSceneObjects(includeInactive, all);
        for (Object* o : all)
            if (auto* t = dynamic_cast<T*>(o)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<Object*> all;
        detail::CollectSceneObjects(includeInactive, all);
        std::vector<T*> found;
        for (Object* o : all)
            if (auto* t = dynamic_cast<T*>(o)) found.push_back(t);
        return found;
    }

    // The control block shared with handles. Used by Ref<T>.
    const std::shared_ptr<detail::ObjectLife>& LifeBlock() const { return life_; }

protected:
    // Runs once when the object is destroyed, right after it starts testing as absent. Scene
    // objects run their lifecycle callbacks and detach here; for other objects (data assets) the
    // default does nothing and whoever owns the C++ object still frees it.
    virtual void OnObjectDestroyed() {}
    // Marks the object destroyed (idempotent). Returns false when it already was.
    bool MarkDestroyed();

private:
    friend class detail::Lifecycle;
    std::shared_ptr<detail::ObjectLife> life_;
    std::string name_;
    int instanceId_ = 0;
    bool destroyScheduled_ = false;
};

// True when `obj` is non-null and not destroyed. Only meaningful for a pointer known to be either
// null or pointing at a live C++ object; use Ref<T> for anything that may have been freed.
inline bool IsAlive(const Object* obj) { return obj != nullptr && obj->IsAlive(); }

// A weak handle to an Object. Tests as false once the object is destroyed or freed; copying is
// cheap (one shared control block). Comparison follows the engine: two handles are equal when
// they reach the same live object or both reach nothing (a destroyed object equals null).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : ptr_(obj) {
        if (obj) life_ = static_cast<const Object*>(obj)->LifeBlock();
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    // The object, or null when it was never set, is destroyed or was freed.
    T* Get() const { return (life_ && !life_->destroyed && life_->object) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Whether the handle was set to some object, alive or not (the engine's "missing" reference).
    bool WasSet() const { return life_ != nullptr; }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // The handle as another type, or an empty handle when the object is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (T* p = Get()) {
            if (U* u = dynamic_cast<U*>(p)) r = Ref<U>(u);
        }
        return r;
    }
    // An identity for keyed containers: stable for the handle's object even after it is freed.
    const void* Identity() const { return life_.get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) {
        return a.Get() == (IsAlive(static_cast<const Object*>(b)) ? b : nullptr);
    }

private:
    template <class U>
    friend class Ref;
    T* Checked() const {
        T* p = Get();
        if (p) return p;
        if (!life_) throw NullReferenceException("Object reference not set to an instance of an object.");
        throw MissingReferenceException(
            "The object has been destroyed but you are still trying to access it.");
    }
    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace airport::engine
