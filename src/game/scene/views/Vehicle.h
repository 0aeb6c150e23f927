#pragma once
// The scene object of a ground vehicle. Each frame while enabled and while no offline simulation
// runs it steps its simulation twin, then takes the twin's position and rotation when they
// differ. TInfo is the kind's configuration, TEngine its twin, owned by whoever built the vehicle
// (a vehicle depot, a service building, or the start-up for the airport's built-in pushback truck).
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/scene/views/StandInModels.h"

namespace airport {

template <class TInfo, class TEngine>
class Vehicle : public engine::MonoBehaviour {
public:
    TEngine* EngineVehicle() const { return engineVehicle_; }
    // The object stays where it is until the next step: a depot's truck takes its parking place
    // from its object.
    virtual void SetEngineVehicle(TEngine* engineVehicle) { engineVehicle_ = engineVehicle; }

    void Update() override {
        if (!engineVehicle_ || !Enabled() || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        FollowTwin();
    }

protected:
    void Awake() override { StandInModels::ForVehicle(*gameObject()); }

    void FollowTwin() {
        if (!engineVehicle_) return;
        engine::Transform* own = transform();
        if (own->Position() != engineVehicle_->Position()) own->SetPosition(engineVehicle_->Position());
        if (own->Rotation() != engineVehicle_->Rotation()) own->SetRotation(engineVehicle_->Rotation());
    }

private:
    TEngine* engineVehicle_ = nullptr;
};

}  // namespace airport
