/*
 * Turns each aircraft status into animation triggers, light groups and door looks.
 * SetNewConfigurationAnimation picks one or more configuration steps; each step tests which
 * controllers the model has, fires their triggers through the single-controller methods and
 * finishes by setting all the light groups. When steps are chained, the lights of the last one
 * stand. ResetAnimators clears up between uses of the object. The light manager's setters that
 * switch the groups are here too.
 */
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/scene/views/aircraft/AircraftLightManager.h"

namespace airport {
namespace {

// Fire and Clear use the animator unchecked, unlike Show, so their callers must test it first.
void Fire(engine::Animator* animator, const char* trigger) { animator->SetTrigger(trigger); }
void Show(engine::GameObject* look, bool on) {
    if (look) look->SetActive(on);
}
void Clear(engine::Animator* animator, const char* trigger) { animator->ResetTrigger(trigger); }

// Every controller but the body's: clear Open and Close; both end by firing Reset and clearing it.
void DefaultCleanUp(engine::Animator* animator) {
    if (!animator) return;
    Clear(animator, AircraftAnimatorManager::Open);
    Clear(animator, AircraftAnimatorManager::Close);
    Fire(animator, AircraftAnimatorManager::Reset);
    Clear(animator, AircraftAnimatorManager::Reset);
}
// The body's controller has its own triggers, TakeOff, Landing and Idle, in place of Open and
// Close.
void ModelCleanUp(engine::Animator* animator) {
    if (!animator) return;
    Clear(animator, AircraftAnimatorManager::TakeOff);
    Clear(animator, AircraftAnimatorManager::Landing);
    Clear(animator, AircraftAnimatorManager::Idle);
    Fire(animator, AircraftAnimatorManager::Reset);
    Clear(animator, AircraftAnimatorManager::Reset);
}

}  // namespace

void AircraftLightManager::Set(engine::GameObject* group, bool on) {
    if (group) group->SetActive(on);
}

// Every group is given a value, so no light carries over from the previous status.
void AircraftLightManager::SetAll(bool taxi, bool landing, bool position, bool anticollision, bool strobe) {
    SetTaxiLights(taxi);
    SetLandingLights(landing);
    SetPositionLights(position);
    SetAnticollisionLights(anticollision);
    SetStrobeLights(strobe);
}

void AircraftAnimatorManager::SetNewConfigurationAnimation(AircraftStatus status) {
    _aircraftStatus = status;
    // Worked out for every status, so the first status after Disembarking or Boarding darkens the
    // cabin again, even one that changes nothing else.
    if (_cabinLights) _cabinLights->SetActive(status == AircraftStatus::Disembarking || status == AircraftStatus::Boarding);
    switch (status) {
    case AircraftStatus::None:
    case AircraftStatus::Climbing:
    case AircraftStatus::Gone: SetHangarState(); break;
    // These statuses leave the controllers and light groups as they are: an aircraft going from
    // TaxiwayIn to Parking keeps its taxi lights on.
    case AircraftStatus::Approaching:
    case AircraftStatus::FinalApproaching:
    case AircraftStatus::Parking:
    case AircraftStatus::WaitingForDisembarkation:
    case AircraftStatus::WaitingForBoarding: break;
    case AircraftStatus::Landing: SetLandingConfiguration(); break;
    case AircraftStatus::LandingOnRunway: SetTouchDownConfiguration(); break;
    case AircraftStatus::TaxiwayIn: SetTaxiInConfiguration(); break;
    // All four apply the whole gate configuration, so an aircraft whose first status is any of
    // them still gets open doors and stopped engines.
    case AircraftStatus::Disembarking:
    case AircraftStatus::BeingInspected:
    case AircraftStatus::Waiting:
    case AircraftStatus::Boarding: SetGateArrivalConfiguration(); break;
    case AircraftStatus::WaitingForPushback:
    case AircraftStatus::Pushback: SetGateDepartureConfiguration(); break;
    // From here on the departure steps add up, so an aircraft that starts at a later status, or
    // skips one, still has its doors closed, engines running and flaps set. For TakingOff the taxi
    // lights go off, then on, and the final step turns on all five groups.
    case AircraftStatus::TaxiwayOut:
        SetGateDepartureConfiguration();
        SetTaxiOutConfiguration();
        break;
    case AircraftStatus::TakingOffOnRunway:
        SetGateDepartureConfiguration();
        SetTaxiOutConfiguration();
        SetTakeOffOnRunwayConfiguration();
        break;
    case AircraftStatus::TakingOff:
        SetGateDepartureConfiguration();
        SetTaxiOutConfiguration();
        SetTakeOffConfiguration();
        break;
    // A new status needs a case above, even if it changes nothing. The status is already stored
    // and the cabin lights set when this throws.
    default:
        throw std::out_of_range("aircraftStatus: no configuration for status " + std::to_string(static_cast<int>(status)));
    }
}

// The bare true and false lists in the steps below follow this parameter order.
void AircraftAnimatorManager::Lights(bool taxi, bool landing, bool position, bool anticollision, bool strobe) {
    if (_aircraftLightManager) _aircraftLightManager->SetAll(taxi, landing, position, anticollision, strobe);
}

void AircraftAnimatorManager::SetLandingConfiguration() {
    if (_flapsAnimator) SetFlapsToLanding();
    if (_engineAnimator) EngineRun();
    if (_aircraftAnimator) AircraftLanding();
    Lights(true, true, true, true, true);
}

// The flaps are not touched here: they stay in their landing setting until taxi-in retracts them.
void AircraftAnimatorManager::SetTouchDownConfiguration() {
    if (_engineAnimator) EngineRun();
    if (_spoilerAnimator) OpenSpoilers();
    if (_reverserAnimator) OpenReverser();
    if (_aircraftAnimator) AircraftIdle();
    Lights(true, true, true, true, true);
}

// Undoes the touchdown: spoilers and reversers close, flaps retract, and the landing and strobe
// lights go out while the engines keep running.
void AircraftAnimatorManager::SetTaxiInConfiguration() {
    if (_flapsAnimator) RetractFlaps(NormalFromLanding);
    if (_spoilerAnimator) CloseSpoilers();
    if (_reverserAnimator) CloseReverser();
    if (_engineAnimator) EngineRun();
    Lights(true, false, true, true, false);
}

void AircraftAnimatorManager::SetGateArrivalConfiguration() {
    if (_mainDoorAnimator) OpenMainDoor();
    if (_cargoDoorsAnimator) OpenCargoDoors();
    if (_serviceDoorsAnimator) OpenServiceDoors();
    if (_engineAnimator) EngineStop();
    Lights(false, false, false, false, false);
}

// Leaves the engines alone, so they stay stopped while waiting for pushback and during it;
// SetTaxiOutConfiguration starts them.
void AircraftAnimatorManager::SetGateDepartureConfiguration() {
    if (_mainDoorAnimator) CloseMainDoor();
    if (_cargoDoorsAnimator) CloseCargoDoors();
    if (_serviceDoorsAnimator) CloseServiceDoors();
    Lights(false, false, true, true, false);
}

void AircraftAnimatorManager::SetTaxiOutConfiguration() {
    if (_engineAnimator) EngineRun();
    if (_flapsAnimator) SetFlapsToTakeOff();
    Lights(true, false, true, true, false);
}

// Changes only the lights; the body's take-off animation waits for TakingOff.
void AircraftAnimatorManager::SetTakeOffOnRunwayConfiguration() { Lights(true, true, true, true, true); }

void AircraftAnimatorManager::SetTakeOffConfiguration() {
    if (_aircraftAnimator) AircraftTakeOff();
    Lights(true, true, true, true, true);
}

// No controller is touched, so animations keep their state; clearing them is left to
// ResetAnimators.
void AircraftAnimatorManager::SetHangarState() { Lights(false, false, false, false, false); }

void AircraftAnimatorManager::ResetAnimators() {
    DefaultCleanUp(_flapsAnimator);
    DefaultCleanUp(_engineAnimator);
    DefaultCleanUp(_spoilerAnimator);
    ModelCleanUp(_aircraftAnimator);
    DefaultCleanUp(_reverserAnimator);
    DefaultCleanUp(_mainDoorAnimator);
    DefaultCleanUp(_cargoDoorsAnimator);
    DefaultCleanUp(_serviceDoorsAnimator);
    // The open looks are separate objects that the triggers do not control, so they are hidden by
    // hand. The stored status and the light groups stay unchanged.
    Show(_mainDoorOpenLook, false);
    Show(_cargoDoorsOpenLook, false);
    Show(_serviceDoorsOpenLook, false);
    Show(_cabinLights, false);
}

// The opposite trigger is cleared first: a Close still pending would otherwise be taken after Open
// and stop the engines again. The body and door methods below do the same with their pairs.
void AircraftAnimatorManager::EngineRun() {
    Clear(_engineAnimator, Close);
    Fire(_engineAnimator, Open);
}
void AircraftAnimatorManager::EngineStop() {
    Clear(_engineAnimator, Open);
    Fire(_engineAnimator, Close);
}
void AircraftAnimatorManager::AircraftLanding() {
    Clear(_aircraftAnimator, Idle);
    Fire(_aircraftAnimator, Landing);
}
void AircraftAnimatorManager::AircraftIdle() {
    Clear(_aircraftAnimator, Landing);
    Fire(_aircraftAnimator, Idle);
}
void AircraftAnimatorManager::AircraftTakeOff() {
    Clear(_aircraftAnimator, Idle);
    Fire(_aircraftAnimator, TakeOff);
}
// The open look switches at once and does not wait for the animation. The configuration step calls
// this only when the door has a controller, so a look without one is never shown. The other doors
// work alike.
void AircraftAnimatorManager::OpenMainDoor() {
    Show(_mainDoorOpenLook, true);
    Clear(_mainDoorAnimator, Close);
    Fire(_mainDoorAnimator, Open);
}
void AircraftAnimatorManager::OpenCargoDoors() {
    Show(_cargoDoorsOpenLook, true);
    Clear(_cargoDoorsAnimator, Close);
    Fire(_cargoDoorsAnimator, Open);
}
void AircraftAnimatorManager::OpenServiceDoors() {
    Show(_serviceDoorsOpenLook, true);
    Clear(_serviceDoorsAnimator, Close);
    Fire(_serviceDoorsAnimator, Open);
}
void AircraftAnimatorManager::CloseMainDoor() {
    Show(_mainDoorOpenLook, false);
    Clear(_mainDoorAnimator, Open);
    Fire(_mainDoorAnimator, Close);
}
void AircraftAnimatorManager::CloseCargoDoors() {
    Show(_cargoDoorsOpenLook, false);
    Clear(_cargoDoorsAnimator, Open);
    Fire(_cargoDoorsAnimator, Close);
}
void AircraftAnimatorManager::CloseServiceDoors() {
    Show(_serviceDoorsOpenLook, false);
    Clear(_serviceDoorsAnimator, Open);
    Fire(_serviceDoorsAnimator, Close);
}
// The flaps have more than two positions, so they take Landing, TakeOff and a retracting trigger
// instead of Open and Close.
void AircraftAnimatorManager::SetFlapsToLanding() { Fire(_flapsAnimator, Landing); }
void AircraftAnimatorManager::SetFlapsToTakeOff() { Fire(_flapsAnimator, TakeOff); }
void AircraftAnimatorManager::OpenSpoilers() { Fire(_spoilerAnimator, Open); }
void AircraftAnimatorManager::CloseSpoilers() { Fire(_spoilerAnimator, Close); }
void AircraftAnimatorManager::OpenReverser() { Fire(_reverserAnimator, Open); }
void AircraftAnimatorManager::CloseReverser() { Fire(_reverserAnimator, Close); }
// The caller names the trigger, since it depends on the setting being left; taxi-in passes
// NormalFromLanding.
void AircraftAnimatorManager::RetractFlaps(const char* trigger) { Fire(_flapsAnimator, trigger); }

}  // namespace airport
