#pragma once
// An animation state machine, headless: the triggers set on it are recorded in order (the window
// that plays the animations comes later); enabling and disabling it starts and stops it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace airport::engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    void SetTrigger(std::string_view name) { triggers_.emplace_back(name); }
    // Every trigger set since the animator was made, oldest first.
    const std::vector<std::string>& Triggers() const { return triggers_; }
    // Boolean parameters by name (false until set).
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const {
        const auto found = bools_.find(std::string(name));
        return found != bools_.end() && found->second;
    }
    std::string TypeName() const override { return "Animator"; }

private:
    std::vector<std::string> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace airport::engine
