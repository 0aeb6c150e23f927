/*
 * Ties the vehicle lookup to the game clock, keeping GameEngine out of the header.
 */
#include "game/simulation/vehicles/EngineVehicleLevel.h"

#include "game/simulation/core/GameEngine.h"

namespace airport {

// Nothing is cached, so the result can change between calls.
VehicleInfo* EngineVehicleLevel::GetVehicleInfo() const { return GetVehicleInfo(GameEngine::GetTime()); }

}  // namespace airport
