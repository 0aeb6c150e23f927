/*
 * Supplies a fuel truck's parts, shape and icon to the shared vehicle code; it builds on
 * ServiceVehicle directly, so no subscription here passes the twin's current aircraft on as a
 * passenger aircraft.
 */
#pragma once
// The scene object of a fuel truck.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/ServiceVehicle.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"

namespace airport {

class FuelTruck : public ServiceVehicle<FuelTruckInfo, EngineFuelTruck> {
public:
    int GetRelatedServiceIcon() const override { return 3; }

protected:
    void AddParts() override { VehicleParts::AddFuelTruckParts(*gameObject()); }
    airport::VehicleType ModelKind() const override { return airport::VehicleType::FuelTruck; }
};

}  // namespace airport
