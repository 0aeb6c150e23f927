/*
 * Adds the general-aviation part to an aircraft view: the pin that asks for a tap, the tap itself
 * and the parking payment's display. Init must run before OnEnable, which subscribes to the twin's
 * readiness and payment and to the simulation's running state. Those events show or remove the
 * pin, and a tap sends the twin to the runway.
 */
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"

#include "engine/GameObject.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/views/TapToCollect.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

void GeneralAviationAircraft::Init(IEngineAircraft* engineAircraft) {
    Aircraft::Init(engineAircraft);
    // The object is still inactive when the generator calls Init, so the search has to include
    // inactive children.
    _tapToCollect = GetComponentInChildren<TapToCollect>(true);
    generalAviation_ = dynamic_cast<GeneralAviationEngineAircraft*>(engineAircraft) != nullptr;
}

GeneralAviationEngineAircraft* GeneralAviationAircraft::GeneralAviationTwin() const {
    // The static cast is valid only because Init tested the type of the same twin. For another
    // kind of twin the result is null, and the callers then do nothing or return a default.
    return generalAviation_ ? static_cast<GeneralAviationEngineAircraft*>(EngineAircraft()) : nullptr;
}

void GeneralAviationAircraft::OnEnable() {
    Aircraft::OnEnable();
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    if (!twin) return;
    // Skip(1) drops the value delivered on subscribing, so only a later change to ready shows the
    // pin.
    gaSubscriptions_.Add(twin->ReadyToCollect.Skip(1).Where([](bool ready) { return ready; }).Subscribe([this](const bool&) {
        ReadyToCollectFeedback(true);
    }));
    gaSubscriptions_.Add(twin->ParkingPaymentProcessed.Skip(1).Subscribe([this](const bool&) { OnParkingPaymentProcessed(); }));
    gaSubscriptions_.Add(rx::Observable<bool>(LightSimulation::SimulationIsRunning())
                             .Skip(1)
                             .Where([](bool running) { return !running; })
                             .Subscribe([this](const bool&) { OnAfterSimulation(); }));
}

void GeneralAviationAircraft::OnDisable() {
    // Subscriptions go first, so that no event can bring the pin back after its removal.
    gaSubscriptions_.Clear();
    // The pin reads this object every frame: it must not outlive it.
    RemoveFeedback();
    Aircraft::OnDisable();
}

void GeneralAviationAircraft::ReadyToCollectFeedback(bool ready) {
    UIElementsDisplayer::GeneralAviationTapToLeave(static_cast<IGeneralAviationPinSource*>(this), ready);
}

void GeneralAviationAircraft::RemoveFeedback() { UIElementsDisplayer::GeneralAviationTapToLeave(static_cast<IGeneralAviationPinSource*>(this), false); }

// On false the position is left untouched, so callers must check the result.
bool GeneralAviationAircraft::RampPosition(engine::Vector3& position) const {
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    const IEngineRamp* ramp = twin ? twin->EngineRamp() : nullptr;
    if (!ramp) return false;
    position = ramp->Position();
    return true;
}

int GeneralAviationAircraft::Status() const {
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    // Without a twin the result is 0, which a caller cannot tell from a status whose value is 0.
    return twin ? static_cast<int>(twin->Status().Value()) : 0;
}

void GeneralAviationAircraft::ForceGoToRunway() {
    if (GeneralAviationEngineAircraft* twin = GeneralAviationTwin()) twin->ForceGoToRunway();
}

void GeneralAviationAircraft::OnParkingPaymentProcessed() {
    RemoveFeedback();
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    if (!twin) return;
    const IEngineRamp* ramp = twin->EngineRamp();
    const auto* flight = dynamic_cast<const GeneralAviationFlight*>(twin->GetFlight());
    // The payment is shown at the ramp, so it needs both a ramp and a general-aviation flight; the
    // pin is already gone either way.
    if (ramp && flight) UIElementsDisplayer::MicroInfoBuilder(ramp->Position(), flight->GetGeneralAviationParkingPayment());
}

void GeneralAviationAircraft::OnAfterSimulation() {
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    // When the simulation stops, the pin stays only for a twin still being inspected with its
    // cooldown running.
    const bool stillWaiting = twin && twin->Status().Value() == AircraftStatus::BeingInspected && twin->CooldownTimerIsRunning();
    if (!stillWaiting) RemoveFeedback();
}

void GeneralAviationAircraft::Tap() {
    GeneralAviationEngineAircraft* twin = GeneralAviationTwin();
    // Taps count only while the cooldown runs; others collect nothing and raise no event.
    if (!twin || !twin->CooldownTimerIsRunning()) return;
    twin->ForceGoToRunway();
    if (_tapToCollect) _tapToCollect->Collect();
    OnTapSubject.OnNext();
}

}  // namespace airport
