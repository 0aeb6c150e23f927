/*
 * Supplies what the shared vehicle code asks of a catering truck: its parts, its model shape and
 * its service icon, while stepping, bubble text and the hand-over of the current aircraft come
 * from the base classes.
 */
#pragma once
// The scene object of a catering truck.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/ServiceVehicleAircraft.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"

namespace airport {

class CateringTruck : public AircraftServiceVehicle<CateringTruckInfo, EngineCateringTruck> {
public:
    int GetRelatedServiceIcon() const override { return 8; }

protected:
    void AddParts() override { VehicleParts::AddCateringTruckParts(*gameObject()); }
    airport::VehicleType ModelKind() const override { return airport::VehicleType::CateringTruck; }
};

}  // namespace airport
