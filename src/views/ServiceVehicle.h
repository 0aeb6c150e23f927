#pragma once
// The scene object of a service vehicle (catering truck, fuel truck, inspection car). Each frame
// while enabled and while no offline simulation runs it steps its simulation twin, then takes the
// twin's position and rotation when they differ. TInfo is the kind's configuration, TEngine its
// twin, owned by whoever built the vehicle (its service building).
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "simulation/LightSimulation.h"

namespace airport {

template <class TInfo, class TEngine>
class ServiceVehicle : public engine::MonoBehaviour {
public:
    TEngine* EngineVehicle() const { return engineVehicle_; }
    virtual void SetEngineVehicle(TEngine* engineVehicle) {
        engineVehicle_ = engineVehicle;
        FollowTwin();
    }

    void Update() override {
        if (!engineVehicle_ || !Enabled() || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        FollowTwin();
    }

protected:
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
