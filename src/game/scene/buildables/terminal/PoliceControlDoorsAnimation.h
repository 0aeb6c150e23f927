#pragma once
// The police control's doors: opened for each passenger walking in, closed once the last one
// inside has left.
//
// The trigger callbacks take the collider's object; the engine stand-in has no physics yet, so
// nothing calls them in the running game until it does.
#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace airport {

class PoliceControlDoorsAnimation : public engine::MonoBehaviour {
public:
    // The doors' trigger names (the stand-in animator takes names, not hashes).
    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";

    void OnTriggerEnter(const engine::GameObject* other);
    void OnTriggerExit(const engine::GameObject* other);

    // Designer data.
    void SetDoorAnimator(engine::Animator* animator) { _DoorAnimator = engine::Ref<engine::Animator>(animator); }
    int32_t PassengerCount() const { return _passengerCount; }
    bool DoorOpened() const { return _doorOpened; }

    std::string TypeName() const override { return "PoliceControlDoorsAnimation"; }

private:
    engine::Ref<engine::Animator> _DoorAnimator;
    int32_t _passengerCount = 0;
    bool _doorOpened = false;
};

}  // namespace airport
