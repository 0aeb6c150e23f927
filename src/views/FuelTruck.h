#pragma once
// The scene object of a fuel truck.
#include "foundation/config/VehicleInfo.h"
#include "views/ServiceVehicle.h"
#include "simulation/vehicles/EngineFuelTruck.h"

namespace airport {

class FuelTruck : public ServiceVehicle<FuelTruckInfo, EngineFuelTruck> {};

}  // namespace airport
