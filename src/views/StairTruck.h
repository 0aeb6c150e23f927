#pragma once
// The scene object of a stair truck, as far as the simulation host needs it today: it points at
// its simulation twin, owned by the vehicle depot that received it. It does not follow its twin
// yet; the vehicle view's update will move it.
#include "engine/MonoBehaviour.h"

namespace airport {

class EngineStairTruck;

class StairTruck : public engine::MonoBehaviour {
public:
    EngineStairTruck* EngineVehicle() const { return engineVehicle_; }
    void SetEngineVehicle(EngineStairTruck* engineVehicle) { engineVehicle_ = engineVehicle; }

private:
    EngineStairTruck* engineVehicle_ = nullptr;
};

}  // namespace airport
