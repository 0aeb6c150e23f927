#pragma once
// The scene object of a pushback truck: it points at its simulation twin (owned by whoever built
// the truck: a vehicle depot, or the start-up for the airport's built-in truck), steps it once a
// frame while no offline replay runs, and follows its position and rotation.
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "simulation/LightSimulation.h"
#include "simulation/vehicles/EnginePushbackTruck.h"

namespace airport {

class PushbackTruck : public engine::MonoBehaviour {
public:
    EnginePushbackTruck* EngineVehicle() const { return engineVehicle_; }
    void SetEngineVehicle(EnginePushbackTruck* engineVehicle) { engineVehicle_ = engineVehicle; }

protected:
    void Update() override {
        if (!engineVehicle_ || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        engine::Transform* own = transform();
        if (!(own->Position() == engineVehicle_->Position()) || !(own->Rotation() == engineVehicle_->Rotation()))
            own->SetPositionAndRotation(engineVehicle_->Position(), engineVehicle_->Rotation());
    }

private:
    EnginePushbackTruck* engineVehicle_ = nullptr;
};

}  // namespace airport
