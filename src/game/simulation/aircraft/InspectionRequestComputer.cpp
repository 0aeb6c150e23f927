/*
 * Picks one inspection vehicle for an aircraft during the offline replay and starts its service.
 * Candidates from each building are compared by earliest start, and the winner goes to
 * StartOfflineService. When no building or no vehicle can serve, the aircraft is tagged with a
 * failure and nothing is scheduled.
 */
#include "game/simulation/aircraft/InspectionRequestComputer.h"

#include <vector>

#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/FuelRequestComputer.h"
#include "game/simulation/aircraft/detail/ServiceVehicleChoice.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"

namespace airport {

void InspectionRequestComputer::LightSimulateInspectionService(int64_t saveTime, int64_t now, EngineAircraft* aircraft,
                                                               int64_t requestTime) {
    if (!aircraft) return;
    const std::vector<EngineInspectionBuilding*> buildings = SimulationEngine::EngineInspectionBuildings();
    if (buildings.empty()) {
        aircraft->TagVehicleFailure(EngineVehicleFailure(kInspectionServiceId, FuelRequestComputer::kNoEquipmentReason));
        return;
    }
    const PAXAircraftType* type = aircraft->AircraftType();
    // An aircraft without a type asks for 0 data, yet the service is still scheduled.
    const int32_t wantedData = type ? type->InspectionDataAmount() : 0;
    const int64_t maximumTime = aircraft->ServicesEndTime();
    detail::ServiceVehicleCandidate best;
    for (const EngineInspectionBuilding* building : buildings) {
        if (!building) continue;
        // The strict comparison keeps the first candidate on a tie: starts 500, 400, 400 select
        // the second.
        for (const detail::ServiceVehicleCandidate& candidate :
             detail::ServiceVehicleCandidates(*building, aircraft, requestTime, maximumTime))
            if (!best.vehicle || candidate.first < best.first) best = candidate;
    }
    // Also reached when the list holds only null buildings.
    if (!best.vehicle) {
        aircraft->TagVehicleFailure(EngineVehicleFailure(kInspectionServiceId, FuelRequestComputer::kNoTruckReason));
        return;
    }
    detail::StartOfflineService(best, saveTime, now, aircraft, requestTime, static_cast<float>(wantedData));
}

}  // namespace airport
