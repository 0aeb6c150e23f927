/*
 * Loads, unloads and switches scenes. The scene list and the active handle live in Lifecycle; kept
 * here are the builders by name and the event subjects. A single-mode load tears down the old
 * scenes, creates the new one, makes it active, runs its builder and then reports it loaded. Each
 * event goes out after the change it reports. Subscribers and builders may call back in, so loops
 * that run such code work on copied handles or Refs.
 */
#include "engine/SceneManager.h"

#include <map>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/detail/Lifecycle.h"
#include "rx/Subject.h"

namespace airport::engine {

using detail::Lifecycle;
using detail::SceneData;

namespace {

struct State {
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    rx::Subject<SceneLoadedEvent> loaded;
    rx::Subject<Scene> unloaded;
    rx::Subject<ActiveSceneChangedEvent> activeChanged;
};
State& S() {
    static State state;
    return state;
}
// The builders go as well as the subjects, so they have to be registered anew after a reset.
const RuntimeReset kReset("engine.SceneManager", [] { S() = State{}; });

template <class T>
void Emit(rx::Subject<T>& subject, const T& value) {
    Lifecycle::Invoke(nullptr, [&] { subject.OnNext(value); });
}

// Leaves out the DontDestroyOnLoad scene, as GetSceneAt does, so the count and the index range
// agree.
int LoadedCount() {
    int count = 0;
    for (const auto& scene : Lifecycle::Scenes())
        if (scene->loaded && !scene->dontDestroyOnLoad) ++count;
    return count;
}

}  // namespace

void SceneManager::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    if (builder)
        S().builders[std::move(name)] = std::move(builder);
    else
        S().builders.erase(name);
}

namespace {

void Unload(SceneData* scene) {
    // Makes UnloadScene refuse this scene when an OnDestroy asks for it again.
    scene->unloading = true;
    // Objects created while the scene is torn down (by OnDestroy) are torn down too.
    for (int pass = 0; pass < 64 && !scene->roots.empty(); ++pass) {
        // DestroyNow may change roots, and tearing down one object may destroy another, so the
        // loop goes over Ref copies and skips those that no longer resolve. The limit of 64 passes
        // ends the work even if OnDestroy keeps creating objects; roots.clear() below then drops
        // what is left.
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : scene->roots) roots.emplace_back(root.get());
        for (const auto& ref : roots)
            if (GameObject* go = ref.Get()) Lifecycle::DestroyNow(go);
        // Not done when the unload was called from inside a dispatch, since the callback still on
        // the stack may belong to an object just destroyed.
        if (Lifecycle::DispatchDepth() == 0) Lifecycle::FlushGraveyard();
    }
    scene->loaded = false;
    scene->unloading = false;
    scene->roots.clear();
}

}  // namespace

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    const int previousActive = Lifecycle::ActiveHandle();
    if (mode == LoadSceneMode::Single) {
        // Handles are copied first because Unload runs callbacks that may add or unload scenes;
        // each one is looked up again before use.
        std::vector<int> old;
        for (const auto& scene : Lifecycle::Scenes())
            if (scene->loaded && !scene->dontDestroyOnLoad) old.push_back(scene->handle);
        for (int handle : old) {
            SceneData* data = Lifecycle::SceneByHandle(handle);
            if (!data || !data->loaded) continue;
            Unload(data);
            Emit(s.unloaded, Scene(handle));
        }
    }
    SceneData* data = Lifecycle::NewScene(name);
    const Scene scene(data->handle);
    bool makeActive = mode == LoadSceneMode::Single;
    if (!makeActive) {
        const SceneData* current = Lifecycle::SceneByHandle(previousActive);
        // An additive load becomes active only when the previous active scene is gone or unloaded.
        makeActive = !current || !current->loaded;
    }
    if (makeActive) {
        Lifecycle::ActiveHandle() = data->handle;
        // These subscribers see the scene before its builder has run; those of the loaded event
        // see it filled.
        Emit(s.activeChanged, ActiveSceneChangedEvent{Scene(previousActive), scene});
    }
    if (auto it = s.builders.find(name); it != s.builders.end()) {
        const SceneBuilder builder = it->second;  // a builder may re-register itself
        data->building = true;
        // A stack, since a builder may load another scene: the inner load pushes and pops its own
        // handle and leaves this one on top again.
        Lifecycle::BuildingStack().push_back(data->handle);
        Lifecycle::Invoke(nullptr, [&] { builder(scene); });
        Lifecycle::BuildingStack().pop_back();
        data->building = false;
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : data->roots) roots.emplace_back(root.get());
        for (const auto& ref : roots)
            if (GameObject* go = ref.Get()) Lifecycle::RefreshTree(go);
    }
    Emit(s.loaded, SceneLoadedEvent{scene, mode});
    return scene;
}

// Runs no builder, even if one is registered under this name, and reports the new scene as an
// additive load.
Scene SceneManager::CreateScene(const std::string& name) {
    const SceneData* current = Lifecycle::SceneByHandle(Lifecycle::ActiveHandle());
    SceneData* data = Lifecycle::NewScene(name);
    if (!current || !current->loaded) {
        const int previous = Lifecycle::ActiveHandle();
        Lifecycle::ActiveHandle() = data->handle;
        Emit(S().activeChanged, ActiveSceneChangedEvent{Scene(previous), Scene(data->handle)});
    }
    Emit(S().loaded, SceneLoadedEvent{Scene(data->handle), LoadSceneMode::Additive});
    return Scene(data->handle);
}

bool SceneManager::UnloadScene(const std::string& name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Debug::LogError("Scene '" + name + "' is not loaded and cannot be unloaded.");
        return false;
    }
    return UnloadScene(scene);
}

bool SceneManager::UnloadScene(Scene scene) {
    SceneData* data = scene.Data();
    if (!data || !data->loaded || data->unloading) {
        Debug::LogError("Scene '" + scene.Name() + "' is not loaded and cannot be unloaded.");
        return false;
    }
    if (data->dontDestroyOnLoad) {
        Debug::LogError("The DontDestroyOnLoad scene cannot be unloaded.");
        return false;
    }
    // With two loaded scenes one may go; with one the call is refused, so a scene is left to
    // become active.
    if (LoadedCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene '" + data->name + "' is not supported.");
        return false;
    }
    const bool wasActive = Lifecycle::ActiveHandle() == data->handle;
    Unload(data);
    Emit(S().unloaded, scene);
    if (wasActive) {
        Lifecycle::ActiveHandle() = 0;
        // The search may find none, and the event then carries a default Scene.
        SceneData* next = Lifecycle::ActiveScene(false);
        Emit(S().activeChanged, ActiveSceneChangedEvent{scene, next ? Scene(next->handle) : Scene()});
    }
    return true;
}

Scene SceneManager::GetActiveScene() { return Scene(Lifecycle::ActiveScene(true)->handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = scene.Data();
    if (!data || !data->loaded || data->dontDestroyOnLoad) {
        Debug::LogError("SetActiveScene failed: scene '" + scene.Name() + "' is not a loaded scene.");
        return false;
    }
    const int previous = Lifecycle::ActiveHandle();
    if (previous == data->handle) return true;
    Lifecycle::ActiveHandle() = data->handle;
    Emit(S().activeChanged, ActiveSceneChangedEvent{Scene(previous), scene});
    return true;
}

// If two loaded scenes share a name, the first in the list is returned, and UnloadScene by name
// takes that one.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Lifecycle::Scenes())
        if (scene->loaded && scene->name == name) return Scene(scene->handle);
    return Scene();
}

int SceneManager::SceneCount() { return LoadedCount(); }

// The index skips unloaded scenes: with A loaded, B unloaded and C loaded, index 1 gives C. A
// negative index matches nothing and throws too.
Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (const auto& scene : Lifecycle::Scenes()) {
        if (!scene->loaded || scene->dontDestroyOnLoad) continue;
        if (i++ == index) return Scene(scene->handle);
    }
    throw std::out_of_range("Scene index out of range: " + std::to_string(index));
}

void SceneManager::MoveGameObjectToScene(GameObject* gameObject, Scene scene) {
    SceneData* target = scene.Data();
    if (!IsAlive(gameObject)) {
        Debug::LogError("MoveGameObjectToScene: the object is null or destroyed.");
        return;
    }
    if (!target || !target->loaded) {
        Debug::LogError("MoveGameObjectToScene: scene '" + scene.Name() + "' is not loaded.", gameObject);
        return;
    }
    if (gameObject->transform()->Parent()) {
        Debug::LogError("MoveGameObjectToScene works only for root objects; '" + gameObject->Name() + "' has a parent.",
                        gameObject);
        return;
    }
    if (gameObject->scene() == scene) return;
    // Ownership passes through owned into the target's roots while the object itself stays in
    // place, so the raw pointer still serves for SetSceneRecursive.
    std::unique_ptr<GameObject> owned = Lifecycle::DetachFromOwner(gameObject);
    if (!owned) return;
    target->roots.push_back(std::move(owned));
    Lifecycle::SetSceneRecursive(gameObject, target);
}

rx::Observable<SceneLoadedEvent> SceneManager::SceneLoaded() { return S().loaded; }
rx::Observable<Scene> SceneManager::SceneUnloaded() { return S().unloaded; }
rx::Observable<ActiveSceneChangedEvent> SceneManager::ActiveSceneChanged() { return S().activeChanged; }

}  // namespace airport::engine
