/*
 * Answers a refilling vehicle's questions about the aircraft and ramp it serves. The service need
 * is worked out from the flight's model and a relationship value, and the hook points go through
 * one shared template that handles a missing or non-passenger ramp. Missing data yields a neutral
 * value or the caller's fallback, not an exception thrown here.
 */
#include "game/simulation/vehicles/detail/ServiceRequirement.h"

#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/save/usersave/PlayerContractData.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Service.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/vehicles/detail/RampHookPoints.h"

namespace airport::vehicle_detail {

int32_t ServiceRequirement(const IEngineAircraft* aircraft, const char* serviceId) {
    const auto* flight = aircraft ? dynamic_cast<const PAXFlight*>(aircraft->GetFlight()) : nullptr;
    const AircraftModel* model = flight ? flight->AircraftModel() : nullptr;
    const Service* service = Service::GetServiceById(serviceId);
    // A model is only found through a flight, so past this line the flight is known to be non-null
    // too.
    if (!model || !service) return 0;
    const PlayerContractRow* record = PlayerContractData::GetContractSaveById(flight->GetContractId());
    // A saved contract takes precedence, so the need follows the relationship stored with it
    // rather than the airline's present one.
    const int32_t relationship = record ? record->PreviousRelationship() : PlayerAirlinesData::GetAirlineRelationship(flight->GetAirline());
    return service->GetServiceRequirement(*model, relationship);
}

std::string ModelName(const IEngineAircraft* aircraft) {
    const IAircraftModel* model = aircraft ? aircraft->AircraftModel() : nullptr;
    return model ? model->Name() : std::string();
}

namespace {

// Both public hook functions share the null and ramp-kind checks here and pass only the getter to
// call; `what` serves the log text alone.
template <class Hook>
engine::Vector3 PassengerRampHook(const IEngineRamp* ramp, engine::Vector3 fallback, const char* what, Hook hook) {
    if (!ramp) return fallback;
    if (const auto* passengerRamp = dynamic_cast<const EngineRamp*>(ramp)) return hook(*passengerRamp);
    engine::Debug::LogError(std::string("A ") + what + " hook point was asked of a ramp that is not a passenger ramp: " + RampUid(ramp));
    return RampPosition(ramp);
}

}  // namespace

engine::Vector3 CateringHookPoint(const IEngineRamp* ramp, engine::Vector3 fallback) {
    return PassengerRampHook(ramp, fallback, "catering", [](const EngineRamp& r) { return r.CateringHookPoint(); });
}

engine::Vector3 InspectionHookPoint(const IEngineRamp* ramp, engine::Vector3 fallback) {
    return PassengerRampHook(ramp, fallback, "inspection", [](const EngineRamp& r) { return r.InspectionHookPoint(); });
}

engine::Vector3 HalfTurnedFromRamp(const IEngineRamp* ramp, engine::Vector3 local) {
    // Negating x and z while keeping y is the half turn: with the ramp at (10, 0, 10), a local (2,
    // 0, 5) lands at (8, 0, 5).
    return RampPosition(ramp) + engine::Vector3(-local.x, local.y, -local.z);
}

}  // namespace airport::vehicle_detail
