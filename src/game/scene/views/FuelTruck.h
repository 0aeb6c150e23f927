#pragma once
// The scene object of a fuel truck.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/ServiceVehicle.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"

namespace airport {

class FuelTruck : public ServiceVehicle<FuelTruckInfo, EngineFuelTruck> {};

}  // namespace airport
