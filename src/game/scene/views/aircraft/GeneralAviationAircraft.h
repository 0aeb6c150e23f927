#pragma once
// The scene object of a general-aviation aircraft. Once inspected it waits at its stand for the
// player's tap (the tap-to-leave pin over it); a tap while its real-time cooldown runs pays the
// parking fee now, plays the collect sound and lets it leave; a later tap does nothing.
#include "rx/CompositeDisposable.h"
#include "rx/Subject.h"
#include "rx/Unit.h"
#include "game/scene/ui/WorldUIElement.h"
#include "game/scene/views/aircraft/Aircraft.h"

namespace airport {

class GeneralAviationEngineAircraft;
class TapToCollect;

// The tap-to-leave pin over it is the HUD's (UIElementsDisplayer), which reads it as a pin source.
class GeneralAviationAircraft : public Aircraft, public IGeneralAviationPinSource {
public:
    // One value for every tap that sends the aircraft away.
    rx::Subject<rx::Unit> OnTapSubject;

    void Init(IEngineAircraft* engineAircraft) override;
    void Tap() override;
    // The twin as a general-aviation one; null for another kind or once it is freed.
    GeneralAviationEngineAircraft* GeneralAviationTwin() const;
    void RemoveFeedback();

    // ---- As the tap-to-leave pin reads it ----
    bool RampPosition(engine::Vector3& position) const override;
    int Status() const override;
    // The pin's button: the twin leaves now (pays its fee), whatever the cooldown.
    void ForceGoToRunway() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadyToCollectFeedback(bool ready);
    void OnParkingPaymentProcessed();
    void OnAfterSimulation();

    TapToCollect* _tapToCollect = nullptr;
    bool generalAviation_ = false;
    rx::CompositeDisposable gaSubscriptions_;
};

}  // namespace airport
