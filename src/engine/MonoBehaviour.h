#pragma once
// The base of scripted components. The engine calls the overridable callbacks below; an exception
// escaping any of them is logged (Debug::LogException, with this component as context) and the
// engine goes on with the next callback.
//
// Order, as the engine:
//   Awake      once, when the component first finds its object active (at AddComponent on an
//              active object, else when the object is first activated)
//   OnEnable   right after Awake, and each time it becomes enabled on an active object
//   Start      once, before its first Update: in the start phase of the next frame that begins
//              after it was enabled (added between frames: the next frame; added during a
//              frame's Start phase: that same frame; added during Update or later: next frame)
//   Update / LateUpdate   every frame while enabled on an active object (only behaviours that
//              override them are listed, so an unused LateUpdate costs nothing)
//   OnDisable  when disabled, when its object is deactivated, and before OnDestroy
//   OnDestroy  when destroyed, if Awake ran
// A component marked by Destroy gets no further Update/LateUpdate/Start or routine steps; its
// OnDisable/OnDestroy run at the end of the frame.
// OnApplicationFocus/Pause/Quit reach every enabled behaviour on an active object.
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace airport::engine {

class MonoBehaviour : public Behaviour {
public:
    // Starts a routine and runs its first step at once. On an inactive object (or a destroyed
    // component) the routine is not started: an error is logged and an empty handle returned.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine this behaviour started (other behaviours' routines are left alone).
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    MonoBehaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::Lifecycle;
    friend class detail::Routines;
    friend class Application;
    bool awoken_ = false;
    bool started_ = false;
    bool enableState_ = false;   // OnEnable ran and OnDisable has not since
    bool pendingStart_ = false;  // queued for the start phase
    bool frozen_ = false;        // marked by Destroy: no more per-frame callbacks
    int frameSlots_[2] = {-1, -1};  // index in the Update / LateUpdate lists, -1 when not listed
    signed char frameOverrides_ = -1;  // bit 0: overrides Update, bit 1: LateUpdate; -1: not yet known
    int routineCount_ = 0;       // running routines started by this behaviour
};

}  // namespace airport::engine
