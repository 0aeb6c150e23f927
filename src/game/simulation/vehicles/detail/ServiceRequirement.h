#pragma once
// What a refilling vehicle reads of the aircraft it serves: the need of a service as the contract
// sees it, the model's name and the ramp's hook points by kind.
#include <cstdint>
#include <string>

#include "engine/Vector3.h"

namespace airport {
class IEngineAircraft;
class IEngineRamp;
}  // namespace airport

namespace airport::vehicle_detail {

// The service's requirement for the flight's model at the previous relationship of the flight's
// contract (the airline's relationship when the player has no record of the contract). 0 for no
// aircraft, a flight without a passenger model, or a pack without the service.
int32_t ServiceRequirement(const IEngineAircraft* aircraft, const char* serviceId);
// The model's name ("" without a model).
std::string ModelName(const IEngineAircraft* aircraft);
// The passenger ramp's catering or inspection hook point; any other ramp is logged and gives its
// position; no ramp gives `fallback`.
engine::Vector3 CateringHookPoint(const IEngineRamp* ramp, engine::Vector3 fallback);
engine::Vector3 InspectionHookPoint(const IEngineRamp* ramp, engine::Vector3 fallback);
// The ramp's position plus a local offset turned half a turn about the vertical axis.
engine::Vector3 HalfTurnedFromRamp(const IEngineRamp* ramp, engine::Vector3 local);

}  // namespace airport::vehicle_detail
