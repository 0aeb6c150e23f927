#pragma once
// The scene object of a pushback truck (its twin is owned by whoever built the truck: a vehicle
// depot, or the start-up for the airport's built-in truck). During a pushback its placement comes
// from its pushback animation and its twin takes it over; its bubble names the ramp it serves.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/PushbackAnimation.h"
#include "game/scene/views/vehicles/Vehicle.h"
#include "game/scene/views/vehicles/VehicleBubble.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"

namespace airport {

class PushbackTruck : public Vehicle<PushBackTruckInfo, EnginePushbackTruck> {
public:
    std::string GetFormattedCurrentLoadBubbleInfo() const override { return VehicleBubble::RampText(RampServed()); }
    float GetBubbleInfoGaugeFill() const override { return 0.0f; }
    PushbackAnimation* GetPushbackAnimation() const { return _pushbackAnimation; }

protected:
    void AddParts() override { VehicleParts::AddPushbackTruckParts(*gameObject()); }
    airport::VehicleType ModelKind() const override { return airport::VehicleType::PushBackTruck; }
    void Awake() override {
        Vehicle::Awake();
        _pushbackAnimation = GetComponent<PushbackAnimation>();
    }
    void Start() override {
        Vehicle::Start();
        if (EngineVehicle() && _pushbackAnimation) animation_.FollowPushback(*EngineVehicle(), *_pushbackAnimation);
    }

private:
    const IEngineRamp* RampServed() const {
        IEngineAircraft* aircraft = EngineVehicle() ? EngineVehicle()->CurrentAircraft().Value() : nullptr;
        return aircraft ? aircraft->EngineRamp() : nullptr;
    }
    PushbackAnimation* _pushbackAnimation = nullptr;
};

}  // namespace airport
