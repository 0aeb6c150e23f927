#pragma once
// Test helpers for the engine core: a behaviour that records its callbacks into a shared log and
// can run a hook in each of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"

namespace airport::engine::testing {

using EventLog = std::vector<std::string>;

class Probe : public MonoBehaviour {
public:
    struct Hooks {
        std::function<void(Probe&)> awake, onEnable, start, update, lateUpdate, onDisable, onDestroy;
    };

    Probe(EventLog* log, std::string label, Hooks hooks = {}) : hooks(std::move(hooks)), log_(log), label_(std::move(label)) {}

    const std::string& Label() const { return label_; }
    void Record(const std::string& what) { log_->push_back(label_ + ":" + what); }
    // Lets tests and hooks start routines written as free functions.
    using MonoBehaviour::StartCoroutine;

    Hooks hooks;
    bool lastFocus = true;
    bool lastPause = false;

protected:
    void Awake() override { Run("Awake", hooks.awake); }
    void OnEnable() override { Run("OnEnable", hooks.onEnable); }
    void Start() override { Run("Start", hooks.start); }
    void Update() override { Run("Update", hooks.update); }
    void LateUpdate() override { Run("LateUpdate", hooks.lateUpdate); }
    void OnDisable() override { Run("OnDisable", hooks.onDisable); }
    void OnDestroy() override { Run("OnDestroy", hooks.onDestroy); }
    void OnApplicationFocus(bool focus) override {
        lastFocus = focus;
        Record(focus ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationPause(bool paused) override {
        lastPause = paused;
        Record(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Run(const char* what, const std::function<void(Probe&)>& hook) {
        Record(what);
        if (hook) hook(*this);
    }
    EventLog* log_;
    std::string label_;
};

// Returns the log's entries and clears it.
inline EventLog Take(EventLog& log) {
    EventLog taken;
    taken.swap(log);
    return taken;
}

}  // namespace airport::engine::testing
