#pragma once
// The scene object of a stair truck (its twin is owned by the vehicle depot that received it).
// The twin follows the aircraft it serves itself.
#include "foundation/config/VehicleInfo.h"
#include "simulation/vehicles/EngineStairTruck.h"
#include "views/Vehicle.h"

namespace airport {

class StairTruck : public Vehicle<StairTruckInfo, EngineStairTruck> {};

}  // namespace airport
