/*
 * Turns the unlock and select events of the UIPlanningSlot on the same object into sounds;
 * subscriptions last from OnEnable to OnDisable, so enabling again does not double a sound, and
 * without a slot nothing is subscribed.
 */
#include "game/screens/planning/PlanningSlotAudio.h"

#include "engine/GameObject.h"
#include "game/screens/planning/UIPlanningSlot.h"

namespace airport {

void PlanningSlotAudio::OnEnable() {
    UIPlanningSlot* slot = GetComponent<UIPlanningSlot>();
    if (!slot) return;
    subscriptions_.Add(slot->OnUnlock().Subscribe([this](bool success) {
        StudioEventEmitterExtensions::Play(GetComponent<StudioEventEmitter>(), success ? _onUnlockSuccess : _onUnlockFailure);
    }));
    subscriptions_.Add(
        slot->OnSelect().Subscribe([this](rx::Unit) { StudioEventEmitterExtensions::Play(GetComponent<StudioEventEmitter>(), _onSelect); }));
}

void PlanningSlotAudio::OnDisable() { subscriptions_.Clear(); }

}  // namespace airport
