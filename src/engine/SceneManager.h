#pragma once
// Scenes: named containers of game objects, loaded alone or additively.
//
// There are no scene files: loading creates an empty scene and, when a builder is registered for
// the name, runs it to populate the scene. Objects a builder creates (GameObject::Create) go into
// that scene, and their Awake/OnEnable are held back until the builder returns, then run in
// hierarchy order, so Awake may find the scene's other objects (as a loaded scene file would).
// Loading and unloading happen at once when called (also inside a frame: the objects of the
// unloaded scenes are destroyed immediately, with OnDisable/OnDestroy).
//
// Objects marked DontDestroyOnLoad live in the scene named kDontDestroyOnLoadSceneName, which is
// always loaded, is not counted by SceneCount and is never the active scene.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "rx/Observable.h"

namespace airport::engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneLoadedEvent {
    Scene scene;
    LoadSceneMode mode;
};
struct ActiveSceneChangedEvent {
    Scene previous;
    Scene next;
};

class SceneManager {
public:
    static constexpr const char* kDontDestroyOnLoadSceneName = "DontDestroyOnLoad";
    // The scene created on first use when objects are created before any scene is loaded.
    static constexpr const char* kDefaultSceneName = "Main";

    using SceneBuilder = std::function<void(Scene)>;
    // Registers (or replaces; null removes) the builder of a scene name.
    static void RegisterSceneBuilder(std::string name, SceneBuilder builder);

    // Single: destroys the objects of every loaded scene (except DontDestroyOnLoad), unloads those
    // scenes, then loads the new one and makes it active. Additive: loads it beside the others
    // (the active scene stays). The same name may be loaded more than once. Returns the scene.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty scene loaded additively, with no builder run.
    static Scene CreateScene(const std::string& name);
    // Destroys the scene's objects and unloads it. Refused (false, error log) for the last loaded
    // scene, for the DontDestroyOnLoad scene and for a scene that is not loaded. When the active
    // scene goes, the first remaining loaded scene becomes active.
    static bool UnloadScene(const std::string& name);
    static bool UnloadScene(Scene scene);

    // The active scene (new objects go there). Creates the default scene when none is loaded.
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // The first loaded scene with that name (an invalid handle when none).
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes in load order, not counting DontDestroyOnLoad.
    static int SceneCount();
    static Scene GetSceneAt(int index);  // std::out_of_range for a bad index
    // Moves a root object (and its children) to another loaded scene.
    static void MoveGameObjectToScene(GameObject* gameObject, Scene scene);

    // After a scene's objects got Awake/OnEnable (before their Start).
    static rx::Observable<SceneLoadedEvent> SceneLoaded();
    // After a scene's objects were destroyed.
    static rx::Observable<Scene> SceneUnloaded();
    static rx::Observable<ActiveSceneChangedEvent> ActiveSceneChanged();
};

}  // namespace airport::engine
