#pragma once
// The scene object of a pushback truck (its twin is owned by whoever built the truck: a vehicle
// depot, or the start-up for the airport's built-in truck).
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/scene/views/Vehicle.h"

namespace airport {

class PushbackTruck : public Vehicle<PushBackTruckInfo, EnginePushbackTruck> {};

}  // namespace airport
