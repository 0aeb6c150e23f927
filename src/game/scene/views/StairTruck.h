#pragma once
// The scene object of a stair truck (its twin is owned by the vehicle depot that received it).
// The twin follows the aircraft it serves itself.
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/scene/views/Vehicle.h"

namespace airport {

class StairTruck : public Vehicle<StairTruckInfo, EngineStairTruck> {};

}  // namespace airport
