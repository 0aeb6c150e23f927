#pragma once
// The scene object of a ground vehicle. Each frame while enabled and while no offline simulation
// runs it steps its simulation twin, then takes the twin's position and rotation when they
// differ. From its first frame its animator manager (of its kind, on the same object) follows the
// twin's status one frame late. TInfo is the kind's configuration, TEngine its twin, owned by
// whoever built the vehicle (a vehicle depot, or the start-up for the airport's built-in truck).
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/vehicles/VehicleAnimationFollower.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

template <class TInfo, class TEngine>
class Vehicle : public engine::MonoBehaviour {
public:
    TEngine* EngineVehicle() const { return engineVehicle_; }
    // The object stays where it is until the next step: a depot's truck takes its parking place
    // from its object.
    virtual void SetEngineVehicle(TEngine* engineVehicle) { engineVehicle_ = engineVehicle; }
    VehicleAnimatorManager* AnimatorManager() const { return _vehicleAnimatorManager; }

    // The bubble over the selected vehicle: its text and its gauge's fill.
    virtual std::string GetFormattedCurrentLoadBubbleInfo() const = 0;
    virtual float GetBubbleInfoGaugeFill() const = 0;

    void Update() override {
        if (!engineVehicle_ || !Enabled() || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        FollowTwin();
    }

protected:
    // The kind's parts (VehicleParts), before the manager is looked up.
    virtual void AddParts() = 0;
    void Awake() override {
        AddParts();
        StandInModels::ForVehicle(*gameObject());
        _vehicleAnimatorManager = GetComponent<VehicleAnimatorManager>();
    }
    void Start() override {
        if (engineVehicle_ && _vehicleAnimatorManager) animation_.Follow(*engineVehicle_, *_vehicleAnimatorManager);
    }
    void OnDestroy() override { animation_.Stop(); }

    void FollowTwin() {
        if (!engineVehicle_) return;
        engine::Transform* own = transform();
        if (own->Position() != engineVehicle_->Position()) own->SetPosition(engineVehicle_->Position());
        if (own->Rotation() != engineVehicle_->Rotation()) own->SetRotation(engineVehicle_->Rotation());
    }

    VehicleAnimatorManager* _vehicleAnimatorManager = nullptr;
    VehicleAnimationFollower animation_;

private:
    TEngine* engineVehicle_ = nullptr;
};

}  // namespace airport
