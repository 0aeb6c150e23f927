/*
 * Supplies an inspection car's parts, shape and icon; the base's Awake adds the parts before it
 * looks up the animator manager, and SetEngineVehicle later starts passing the current aircraft to
 * the twin.
 */
#pragma once
// The scene object of an inspection car.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/ServiceVehicleAircraft.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"

namespace airport {

class InspectionCar : public AircraftServiceVehicle<InspectionCarInfo, EngineInspectionCar> {
public:
    int GetRelatedServiceIcon() const override { return 7; }

protected:
    void AddParts() override { VehicleParts::AddInspectionCarParts(*gameObject()); }
    airport::VehicleType ModelKind() const override { return airport::VehicleType::InspectionCar; }
};

}  // namespace airport
