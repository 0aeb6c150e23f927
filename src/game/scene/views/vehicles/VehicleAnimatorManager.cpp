/*
 * Turns a vehicle's status into a look by dispatching to virtual methods that the kinds of vehicle
 * override. The moving look is the idle look for the kinds defined here, and it undoes what the
 * ramp action switched on: the line, the action object, the opened body or the pushback. Nothing
 * here ends a ramp action until an idle or moving status follows. Parts are null-checked, so a
 * vehicle built without one skips that effect.
 */
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "game/data/config/IAircraftModel.h"
#include "game/scene/views/vehicles/PushbackAnimation.h"
#include "game/scene/views/vehicles/TruckLineRenderer.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {
namespace {

// An aircraft that is not an EngineObjectWithRotation has no position to ask for, so the world
// origin stands in and the line points there.
engine::Vector3 PositionOf(const IEngineAircraft& aircraft) {
    const auto* placed = dynamic_cast<const EngineObjectWithRotation*>(&aircraft);
    return placed ? placed->Position() : engine::Vector3::zero();
}

}  // namespace

void VehicleAnimatorManager::SetVehicleAnimation(VehicleStatus status, IEngineAircraft* aircraft) {
    switch (status) {
    case VehicleStatus::Available:
    case VehicleStatus::Waiting: SetIdleAnimation(); break;
    case VehicleStatus::GoingToServiceBuilding:
    case VehicleStatus::GoingToRamp:
    case VehicleStatus::BackToParkingPosition: SetMovingAnimation(); break;
    // The base version does nothing, so a kind that does not override it keeps the look of its
    // previous status.
    case VehicleStatus::ActionAtServiceBuilding: SetActionAtServiceBuildingAnimation(); break;
    case VehicleStatus::ActionAtRamp: SetActionAtRampAnimation(aircraft); break;
    default: throw std::out_of_range("truckStatus: no animation for status " + std::to_string(static_cast<int>(status)));
    }
}

void VehicleAnimatorManager::LineFeedback(TruckLineRenderer* line, const IEngineAircraft& aircraft, bool invert) {
    if (!line) return;
    line->ShowLineRenderer(true);
    line->SetLineRenderer(transform()->InverseTransformPoint(PositionOf(aircraft)), invert);
}

void CateringTruckAnimatorManager::TruckTo(const char* trigger) {
    if (!_truckAnimator) return;
    // A trigger stays set until a transition consumes it. Both are cleared first, or an Open still
    // pending could fire after a later Close.
    _truckAnimator->ResetTrigger(Open);
    _truckAnimator->ResetTrigger(Close);
    _truckAnimator->SetTrigger(trigger);
}

void CateringTruckAnimatorManager::SetIdleAnimation() {
    if (_truckLineRenderer) _truckLineRenderer->ShowLineRenderer(false);
    TruckTo(Close);
}

void CateringTruckAnimatorManager::SetMovingAnimation() { SetIdleAnimation(); }

void CateringTruckAnimatorManager::SetActionAtRampAnimation(IEngineAircraft* aircraft) {
    // Without an aircraft the truck keeps its current look; it is neither opened nor closed.
    if (!aircraft) return;
    // All three coordinates must match to choose the line: a hook at (12.2, 0, 15) draws it, while
    // (12.2, 0, 15.1) opens the body.
    const engine::Vector3 hook = aircraft->CateringHookPosition();
    // Exactly the marker: the aircraft has no catering door to open against.
    if (hook.x == _noCateringPos.x && hook.y == _noCateringPos.y && hook.z == _noCateringPos.z)
        LineFeedback(_truckLineRenderer, *aircraft, false);
    else
        TruckTo(Open);
}

void FuelTruckAnimatorManager::SetIdleAnimation() {
    if (_actionObject) _actionObject->SetActive(false);
    if (_truckLineRenderer) _truckLineRenderer->ShowLineRenderer(false);
}

void FuelTruckAnimatorManager::SetMovingAnimation() { SetIdleAnimation(); }

void FuelTruckAnimatorManager::SetActionAtRampAnimation(IEngineAircraft* aircraft) {
    if (!aircraft) return;
    if (_actionObject) _actionObject->SetActive(true);
    LineFeedback(_truckLineRenderer, *aircraft, false);
}

void InspectionCarAnimatorManager::SetIdleAnimation() {
    if (_truckLineRenderer) _truckLineRenderer->ShowLineRenderer(false);
}

void InspectionCarAnimatorManager::SetMovingAnimation() { SetIdleAnimation(); }

void InspectionCarAnimatorManager::SetActionAtRampAnimation(IEngineAircraft* aircraft) {
    if (aircraft) LineFeedback(_truckLineRenderer, *aircraft, true);
}

// Looked up once, so the PushbackAnimation has to be on the object before this manager awakes;
// VehicleParts adds the two in that order.
void PushbackTruckAnimatorManager::Awake() { _pushbackAnimation = GetComponent<PushbackAnimation>(); }

void PushbackTruckAnimatorManager::SetIdleAnimation() {
    if (_pushbackAnimation) _pushbackAnimation->ResetAnimation();
    if (_pushingLook) _pushingLook->SetActive(false);
}

void PushbackTruckAnimatorManager::SetMovingAnimation() { SetIdleAnimation(); }

void PushbackTruckAnimatorManager::SetActionAtRampAnimation(IEngineAircraft* aircraft) {
    // Without an aircraft (or its model) the truck pushes nothing of any length.
    const IAircraftModel* model = aircraft ? aircraft->AircraftModel() : nullptr;
    // Unlike the other kinds, this one does not return on a null aircraft: the pushback still
    // starts, with length 0.
    if (_pushbackAnimation) _pushbackAnimation->StartPushBack(model ? model->Length() : 0.0f);
    if (_pushingLook) _pushingLook->SetActive(true);
}

}  // namespace airport
