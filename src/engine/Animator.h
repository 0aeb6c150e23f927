#pragma once
// An animation state machine, headless: the triggers set on it are recorded in order (the window
// that plays the animations comes later); enabling and disabling it starts and stops it.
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
    std::string TypeName() const override { return "Animator"; }

private:
    std::vector<std::string> triggers_;
};

}  // namespace airport::engine
