/*
 * Supplies the current game time to the GetVehicleInfo overload taking one.
 */
#include "simulation/vehicles/EngineVehicleLevel.h"

#include "simulation/GameEngine.h"

namespace airport {

VehicleInfo* EngineVehicleLevel::GetVehicleInfo() const { return GetVehicleInfo(GameEngine::GetTime()); }

}  // namespace airport
