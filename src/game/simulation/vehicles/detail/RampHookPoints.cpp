/*
 * Reads hook points, position and id from a ramp known only by its interface. The two hook readers
 * need the concrete passenger ramp and give an empty optional otherwise; the other two fall back
 * to a default vector or an empty string on null.
 */
#include "game/simulation/vehicles/detail/RampHookPoints.h"

#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/IEngineRamp.h"

namespace airport::vehicle_detail {

std::optional<engine::Vector3> StairTruckHookPoint(const IEngineRamp* ramp) {
    // A dynamic_cast of a null pointer is null, so this one test covers both no ramp and another
    // kind of ramp.
    const auto* passengerRamp = dynamic_cast<const EngineRamp*>(ramp);
    if (!passengerRamp) return std::nullopt;
    return passengerRamp->StairTruckHookPoint();
}

std::optional<engine::Vector3> PushbackHookPoint(const IEngineRamp* ramp) {
    const auto* passengerRamp = dynamic_cast<const EngineRamp*>(ramp);
    if (!passengerRamp) return std::nullopt;
    return passengerRamp->PushbackHookPoint();
}

engine::Vector3 RampPosition(const IEngineRamp* ramp) { return ramp ? ramp->Position() : engine::Vector3(); }

std::string RampUid(const IEngineRamp* ramp) { return ramp ? ramp->UID() : std::string(); }

}  // namespace airport::vehicle_detail
