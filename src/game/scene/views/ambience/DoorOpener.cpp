/*
 * Turns the trigger zone's enter and exit events into a count of passenger colliders, and drives
 * the animator's two opposite flags from it. The count and _closed are kept even without an
 * animator.
 */
#include "game/scene/views/ambience/DoorOpener.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/TriggerZone.h"

namespace airport {

void DoorOpener::Awake() {
    auto* zone = GetComponent<engine::TriggerZone>();
    if (!zone) zone = gameObject()->AddComponent<engine::TriggerZone>();
    // The zone keeps these callbacks, so they hold a checked reference and do nothing once the
    // door component is gone.
    engine::Ref<DoorOpener> self(this);
    zone->onEnter = [self](engine::Collider*, int layer) {
        if (self) self->OnTriggerEnter(layer);
    };
    zone->onExit = [self](engine::Collider*, int layer) {
        if (self) self->OnTriggerExit(layer);
    };
}

void DoorOpener::OnTriggerEnter(int layer) {
    if (layer != kPassengerLayer) return;
    ++_passengerCount;
    if (_passengerCount >= 1) {
        if (_doorAnimator) {
            _doorAnimator->SetBool(kOpen, true);
            _doorAnimator->SetBool(kClose, false);
        }
        _closed = false;
    }
}

void DoorOpener::OnTriggerExit(int layer) {
    if (layer != kPassengerLayer) return;
    // Never below 0: a collider leaving that was never counted would otherwise keep the door shut
    // for the next passenger inside.
    if (_passengerCount > 0) --_passengerCount;
    // Only the last one out closes the door: with two inside, the first exit leaves a count of 1
    // and changes nothing. The _closed check keeps a stray exit from closing it again.
    if (_passengerCount <= 0 && !_closed) {
        if (_doorAnimator) {
            _doorAnimator->SetBool(kClose, true);
            _doorAnimator->SetBool(kOpen, false);
        }
        _closed = true;
    }
}

}  // namespace airport
