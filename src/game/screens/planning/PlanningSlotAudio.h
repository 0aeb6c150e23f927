#pragma once
// The sounds of a planning slot: while enabled, the unlock-success or unlock-failure event for
// each unlock attempt the slot on the same object reports, and the select event for each
// selection, through the object's emitter.
#include "rx/CompositeDisposable.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {

class PlanningSlotAudio : public engine::MonoBehaviour {
public:
    EventReference _onUnlockSuccess;
    EventReference _onUnlockFailure;
    EventReference _onSelect;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
