/*
 * Counts passengers inside the collider and fires one random animation trigger when the count
 * leaves zero.
 */
#include "game/scene/buildables/terminal/BuildablePaxAnimation.h"

#include <utility>

#include "engine/Random.h"
#include "game/scene/buildables/terminal/PassengerTrigger.h"

namespace airport {

void BuildablePaxAnimation::SetAnimators(std::vector<engine::Animator*> animators) {
    _animators.clear();
    for (engine::Animator* animator : animators) _animators.emplace_back(animator);
}

void BuildablePaxAnimation::OnTriggerEnter(const engine::GameObject* other) {
    if (!IsPassengerCollider(other)) return;
    // Read before the increment: a count of 0 makes this passenger the first, a count of 1 does
    // not.
    const bool firstIn = _passengerCount <= 0;
    ++_passengerCount;
    // The passenger is already counted here, so the matching exit balances even when nothing
    // plays.
    if (!firstIn || _animationStrings.empty()) return;
    // Drawn once, outside the loop, so the animators share the same trigger.
    const std::string& trigger = _animationStrings[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_animationStrings.size())))];
    for (const engine::Ref<engine::Animator>& animator : _animators)
        if (animator) animator->SetTrigger(trigger);
}

void BuildablePaxAnimation::OnTriggerExit(const engine::GameObject* other) {
    if (!IsPassengerCollider(other)) return;
    --_passengerCount;
}

}  // namespace airport
