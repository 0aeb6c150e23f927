#pragma once
// The scene object of a pushback truck, as far as the simulation host needs it today: it points
// at its simulation twin (owned by whoever built the truck: a vehicle depot, or the start-up for
// the airport's built-in truck). It does not follow its twin yet; the vehicle view's update will
// move it.
#include "engine/MonoBehaviour.h"

namespace airport {

class EnginePushbackTruck;

class PushbackTruck : public engine::MonoBehaviour {
public:
    EnginePushbackTruck* EngineVehicle() const { return engineVehicle_; }
    void SetEngineVehicle(EnginePushbackTruck* engineVehicle) { engineVehicle_ = engineVehicle; }

private:
    EnginePushbackTruck* engineVehicle_ = nullptr;
};

}  // namespace airport
