#pragma once
// The scene object of a stair truck (its twin is owned by the vehicle depot that received it).
// The twin follows the aircraft it serves itself; the bubble names the ramp it serves.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/Vehicle.h"
#include "game/scene/views/vehicles/VehicleBubble.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {

class StairTruck : public Vehicle<StairTruckInfo, EngineStairTruck> {
public:
    std::string GetFormattedCurrentLoadBubbleInfo() const override {
        IEngineAircraft* aircraft = EngineVehicle() ? EngineVehicle()->CurrentAircraft().Value() : nullptr;
        return VehicleBubble::RampText(aircraft ? aircraft->EngineRamp() : nullptr);
    }
    float GetBubbleInfoGaugeFill() const override { return 0.0f; }

protected:
    void AddParts() override { VehicleParts::AddStairTruckParts(*gameObject()); }
    airport::VehicleType ModelKind() const override { return airport::VehicleType::StairTruck; }
};

}  // namespace airport
