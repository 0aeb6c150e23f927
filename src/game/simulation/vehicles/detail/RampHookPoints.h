#pragma once
// What the stair and pushback trucks read of a ramp: its position, its id and its two hook points.
// Only passenger ramps have the hooks; any other ramp (a general-aviation one) has none.
#include <optional>
#include <string>

#include "engine/Vector3.h"

namespace airport {
class IEngineRamp;
}

namespace airport::vehicle_detail {

std::optional<engine::Vector3> StairTruckHookPoint(const IEngineRamp* ramp);
std::optional<engine::Vector3> PushbackHookPoint(const IEngineRamp* ramp);
engine::Vector3 RampPosition(const IEngineRamp* ramp);
std::string RampUid(const IEngineRamp* ramp);

}  // namespace airport::vehicle_detail
