#include "simulation/vehicles/detail/RampHookPoints.h"

namespace airport::vehicle_detail {

// The ramp twin's hook points are read here once the ramp declares them.
std::optional<engine::Vector3> StairTruckHookPoint(const IEngineRamp*) { return std::nullopt; }
std::optional<engine::Vector3> PushbackHookPoint(const IEngineRamp*) { return std::nullopt; }
engine::Vector3 RampPosition(const IEngineRamp*) { return engine::Vector3(); }
std::string RampUid(const IEngineRamp*) { return std::string(); }

}  // namespace airport::vehicle_detail
