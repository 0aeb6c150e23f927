#pragma once
// Passes a vehicle twin's status, one frame late, with the aircraft it serves then, to the
// vehicle's animator manager; while the offline replay runs nothing is passed, and when it ends
// the current status is (a frame later). Also the pushback truck's link: each new aircraft gives
// the animation its stand's pushback curve, and each placement the animation computes goes into
// the twin.
#include "rx/CompositeDisposable.h"

namespace airport {

class EnginePushbackTruck;
class IEngineVehicle;
class PushbackAnimation;
class VehicleAnimatorManager;

class VehicleAnimationFollower {
public:
    ~VehicleAnimationFollower() { Stop(); }
    void Follow(IEngineVehicle& vehicle, VehicleAnimatorManager& animator);
    void FollowPushback(EnginePushbackTruck& truck, PushbackAnimation& animation);
    void Stop();

private:
    rx::CompositeDisposable subscriptions_;
    rx::Disposable status_;
};

}  // namespace airport
