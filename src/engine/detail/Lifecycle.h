#pragma once
// Internal to the engine core: the shared state behind objects, scenes, lifecycle callbacks and
// routines. Not for use outside src/engine.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace airport::engine {

class Component;
class GameObject;
class MonoBehaviour;

namespace detail {

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    bool building = false;   // a builder is populating it: lifecycle callbacks wait
    bool unloading = false;
    bool dontDestroyOnLoad = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

class Lifecycle {
public:
    // > 0 while a frame or an engine callback runs; memory of destroyed objects is only released
    // when it is 0.
    static int& DispatchDepth();
    // Holds the dispatch depth up for its lifetime, however the scope is left.
    class DispatchScope {
    public:
        DispatchScope() { ++DispatchDepth(); }
        ~DispatchScope() { --DispatchDepth(); }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
    };

    // Runs an engine callback: what escapes is logged with the context and swallowed.
    template <class F>
    static void Invoke(const Object* context, F&& fn) {
        DispatchScope scope;
        try {
            fn();
        } catch (...) {
            LogEscaped(std::current_exception(), context);
        }
    }
    // Logs an exception that escaped a callback. Never throws: should logging itself fail, the
    // exception is dropped rather than let out of the callback boundary.
    static void LogEscaped(std::exception_ptr error, const Object* context) noexcept;

    static int NextInstanceId();
    // The game object whose component is being constructed (taken by Component's constructor).
    static GameObject*& ConstructingOwner();

    // Lifecycle reconciliation: runs whatever Awake/OnEnable/OnDisable the current state calls for.
    static void RefreshBehaviour(MonoBehaviour* behaviour);
    static void RefreshTree(GameObject* root);
    static void OnComponentAdded(Component* component);

    // Destruction.
    static void DestroyNow(Object* obj);
    static void ScheduleDestroy(Object* obj, float delay);
    static void DontDestroyOnLoad(Object* obj);
    static void FlushGraveyard();
    // Frees a destroyed object once no engine callback runs (at once when none does).
    static void Bury(std::unique_ptr<Object> obj);

    // Frame phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void ProcessDestroys();
    static void CompactUpdateList();

    // Scenes.
    static std::vector<std::unique_ptr<SceneData>>& Scenes();
    static SceneData* SceneByHandle(int handle);
    static SceneData* NewScene(const std::string& name, bool dontDestroyOnLoad = false);
    static int& ActiveHandle();
    static SceneData* ActiveScene(bool createDefault);
    static SceneData* CreationScene();
    static std::vector<int>& BuildingStack();
    static SceneData* DontDestroyScene();
    // Takes an object out of its parent's or scene's list (null if it is in neither).
    static std::unique_ptr<GameObject> DetachFromOwner(GameObject* go);
    static void SetSceneRecursive(GameObject* go, SceneData* scene);
    static int IndexInOwner(const GameObject* go);
    static std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* go);

    // Visits live objects of the loaded scenes in hierarchy order (scenes in load order, the
    // DontDestroyOnLoad scene last) until `visit` returns false.
    static void ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit);
    static void CollectBehaviours(bool enabledOnly, std::vector<Ref<MonoBehaviour>>& out);

    static void Reset();

private:
    static void DestroyGameObject(GameObject* go);
    static void DestroyComponent(Component* component);
    static void Attach(MonoBehaviour* behaviour);
    static void AddUpdate(MonoBehaviour* behaviour);
    static void RemoveUpdate(MonoBehaviour* behaviour);
    static void Freeze(Object* obj);
};

struct RoutineTask {
    enum class Wait { Frame, EndOfFrame, Seconds, Realtime, Until, While, Other };
    MonoBehaviour* owner = nullptr;
    std::vector<Routine::Handle> stack;  // owned frames, innermost last
    Wait wait = Wait::Frame;
    int64_t readyFrame = 0;
    double due = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineTask> other;
    bool running = false;
    bool finished = false;

    RoutineTask() = default;
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask() { DestroyFrames(); }
    void DestroyFrames();
};

class Routines {
public:
    static Coroutine Start(MonoBehaviour* owner, Routine routine);
    static void Stop(MonoBehaviour* owner, const Coroutine& routine);
    static void StopAll(MonoBehaviour* owner);
    static bool IsRunning(const std::weak_ptr<RoutineTask>& task);
    static void RunAfterUpdate();
    static void RunEndOfFrame();
    static void Reset();
    // Whether a running routine resumes in the next frame whatever the time (it waits only for
    // the next frame or for the end of one).
    static bool AnyDueNextFrame();

private:
    static void Step(RoutineTask& task);
    static void Finish(RoutineTask& task);
    // Sets up the wait for an instruction; true when it is already satisfied.
    static bool Arm(RoutineTask& task, Routine::Instruction instruction);
    static void Sweep();
};

}  // namespace detail
}  // namespace airport::engine
