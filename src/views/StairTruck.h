#pragma once
// The scene object of a stair truck: it points at its simulation twin (owned by the vehicle
// depot that received it), steps it once a frame while no offline replay runs, and follows its
// position and rotation. The twin follows the aircraft it serves itself.
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "simulation/LightSimulation.h"
#include "simulation/vehicles/EngineStairTruck.h"

namespace airport {

class StairTruck : public engine::MonoBehaviour {
public:
    EngineStairTruck* EngineVehicle() const { return engineVehicle_; }
    void SetEngineVehicle(EngineStairTruck* engineVehicle) { engineVehicle_ = engineVehicle; }

protected:
    void Update() override {
        if (!engineVehicle_ || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        engine::Transform* own = transform();
        if (!(own->Position() == engineVehicle_->Position()) || !(own->Rotation() == engineVehicle_->Rotation()))
            own->SetPositionAndRotation(engineVehicle_->Position(), engineVehicle_->Rotation());
    }

private:
    EngineStairTruck* engineVehicle_ = nullptr;
};

}  // namespace airport
