#pragma once
// An equipment's animation played for the passengers walking through it: the first passenger in
// (none inside before) sets one of the authored triggers, picked at random, on every animator;
// the others inside play nothing more until all have left.
//
// The trigger callbacks take the collider's object; the engine stand-in has no physics yet, so
// nothing calls them in the running game until it does.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace airport {

class BuildablePaxAnimation : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(const engine::GameObject* other);
    void OnTriggerExit(const engine::GameObject* other);

    // Designer data.
    void SetAnimators(std::vector<engine::Animator*> animators);
    void SetAnimationStrings(std::vector<std::string> animationStrings) { _animationStrings = std::move(animationStrings); }
    int32_t PassengerCount() const { return _passengerCount; }

    std::string TypeName() const override { return "BuildablePaxAnimation"; }

private:
    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<std::string> _animationStrings;
    int32_t _passengerCount = 0;
};

}  // namespace airport
