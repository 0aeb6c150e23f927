/*
 * Opens and closes the doors by counting the passengers inside the collider.
 */
#include "game/scene/buildables/terminal/PoliceControlDoorsAnimation.h"

#include "game/scene/buildables/terminal/PassengerTrigger.h"

namespace airport {

void PoliceControlDoorsAnimation::OnTriggerEnter(const engine::GameObject* other) {
    if (!IsPassengerCollider(other)) return;
    // Set on each entry, even when the doors are already open.
    if (_DoorAnimator) _DoorAnimator->SetTrigger(Open);
    ++_passengerCount;
    if (_passengerCount > 0) _doorOpened = true;
}

void PoliceControlDoorsAnimation::OnTriggerExit(const engine::GameObject* other) {
    if (!IsPassengerCollider(other)) return;
    --_passengerCount;
    // With two inside, the first exit leaves 1 and the doors stay open; the second reaches 0 and
    // closes them.
    if (_passengerCount <= 0 && _doorOpened) {
        if (_DoorAnimator) _DoorAnimator->SetTrigger(Close);
        _doorOpened = false;
    }
}

}  // namespace airport
