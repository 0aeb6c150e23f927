#pragma once
// An animation state machine, headless: the triggers set on it are recorded in order (the window
// that plays the animations comes later), and each named trigger stays pending until it is cleared
// (ResetTrigger) or consumed by the playing state; enabling and disabling it starts and stops it.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace airport::engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    void SetTrigger(std::string_view name) {
        triggers_.emplace_back(name);
        if (!IsTriggerPending(name)) pending_.emplace_back(name);
    }
    // Clears a pending trigger; one not pending stays so. Each clear is recorded too.
    void ResetTrigger(std::string_view name) {
        cleared_.emplace_back(name);
        pending_.erase(std::remove(pending_.begin(), pending_.end(), name), pending_.end());
    }
    // A state consumed the trigger (what the player plays takes it off).
    void ConsumeTrigger(std::string_view name) {
        pending_.erase(std::remove(pending_.begin(), pending_.end(), name), pending_.end());
    }
    bool IsTriggerPending(std::string_view name) const { return std::find(pending_.begin(), pending_.end(), name) != pending_.end(); }
    // Every trigger set since the animator was made, oldest first.
    const std::vector<std::string>& Triggers() const { return triggers_; }
    // The triggers set and not yet cleared or consumed, in the order they were first set.
    const std::vector<std::string>& PendingTriggers() const { return pending_; }
    // Every clear since the animator was made, oldest first.
    const std::vector<std::string>& ClearedTriggers() const { return cleared_; }
    // The last trigger set, or empty: the state the animator is heading for.
    std::string_view LastTrigger() const { return triggers_.empty() ? std::string_view() : std::string_view(triggers_.back()); }
    // Boolean parameters by name (false until set).
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const {
        const auto found = bools_.find(std::string(name));
        return found != bools_.end() && found->second;
    }
    std::string TypeName() const override { return "Animator"; }

private:
    std::vector<std::string> triggers_;
    std::vector<std::string> pending_;
    std::vector<std::string> cleared_;
    std::map<std::string, bool> bools_;
};

}  // namespace airport::engine
