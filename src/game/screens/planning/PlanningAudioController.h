#pragma once
// The planning window's sounds: while enabled, the selection event when the player picks up a
// flight or a contract card, the success event when a release plans it and the failure event when
// a release is refused, through the object's emitter (added when missing). The events are the
// pack's UI sounds until the designers' own exist.
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class PlanningAudioController : public engine::MonoBehaviour {
public:
    EventReference _onFlightSelected;
    EventReference _onFlightPlanningSuccess;
    EventReference _onFlightPlanningFailed;
    std::string TypeName() const override { return "PlanningAudioController"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
