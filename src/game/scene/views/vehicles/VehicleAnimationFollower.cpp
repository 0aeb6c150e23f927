/*
 * Wires reactive streams between a vehicle's twin and its scene components, with lifetimes split
 * over two holders: subscriptions_ keeps the long-lived streams, status_ the inner status stream
 * that is rebuilt as the simulation flag changes. The lambdas hold plain pointers, so Stop has to
 * run before the twin, the manager or the animation is gone.
 */
#include "game/scene/views/vehicles/VehicleAnimationFollower.h"

#include "rx/TimeOperators.h"
#include "game/scene/views/vehicles/PushbackAnimation.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport {

void VehicleAnimationFollower::Follow(IEngineVehicle& vehicle, VehicleAnimatorManager& animator) {
    IEngineVehicle* twin = &vehicle;
    VehicleAnimatorManager* manager = &animator;
    subscriptions_.Add(rx::Observable<bool>(LightSimulation::SimulationIsRunning()).Subscribe([this, twin, manager](const bool& running) {
        status_.Dispose();
        if (running) return;
        status_ = rx::Observable<VehicleStatus>(twin->Status()).DelayFrame(1).Subscribe([twin, manager](const VehicleStatus& status) {
            // The aircraft is read when the delayed status arrives, so a status and an aircraft
            // changed in the same frame come through as a pair, whichever was set first.
            manager->SetVehicleAnimation(status, twin->CurrentAircraft().Value());
        });
    }));
}

void VehicleAnimationFollower::FollowPushback(EnginePushbackTruck& truck, PushbackAnimation& animation) {
    EnginePushbackTruck* twin = &truck;
    PushbackAnimation* pushback = &animation;
    subscriptions_.Add(rx::Observable<IEngineAircraft*>(truck.CurrentAircraft()).Skip(1).Subscribe([pushback](IEngineAircraft* const& aircraft) {
        // A null aircraft, or one without a ramp, leaves the previous path in place.
        if (IEngineRamp* ramp = aircraft ? aircraft->EngineRamp() : nullptr) pushback->PushbackPath = ramp->PushbackCurve();
    }));
    subscriptions_.Add(rx::Observable<engine::Vector3>(animation.Position()).Skip(1).Subscribe([twin](const engine::Vector3& position) {
        twin->SetPosition(position);
    }));
    subscriptions_.Add(rx::Observable<engine::Quaternion>(animation.Rotation()).Skip(1).Subscribe([twin](const engine::Quaternion& rotation) {
        twin->SetRotation(rotation);
    }));
}

void VehicleAnimationFollower::Stop() {
    // Held outside subscriptions_, so clearing that alone would leave this stream running.
    status_.Dispose();
    subscriptions_.Clear();
}

}  // namespace airport
