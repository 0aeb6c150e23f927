/*
 * Replays a catering request offline: stocks are advanced to the request, a truck is chosen, and
 * its service starts with the meals available. The time of the latest request is shared static
 * state, so requests depend on the ones before them, and Reset returns it to 0.
 */
#include "game/simulation/aircraft/MealsRequestComputer.h"

#include <algorithm>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/FuelRequestComputer.h"
#include "game/simulation/aircraft/detail/ServiceVehicleChoice.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"

namespace airport {
namespace {

// A function-local static is initialised on first use, so it does not depend on the order in which
// static objects are built.
int64_t& LastRequest() {
    static int64_t time = 0;
    return time;
}
const RuntimeReset kReset("simulation.MealsRequestComputer", [] { LastRequest() = 0; });

}  // namespace

void MealsRequestComputer::Reset() { LastRequest() = 0; }
int64_t MealsRequestComputer::LastMealsRequestTime() { return LastRequest(); }
void MealsRequestComputer::SetLastMealsRequestTime(int64_t time) { LastRequest() = time; }

float MealsRequestComputer::MealsProducedSinceThen(const EngineCateringBuilding& building, int64_t startTime,
                                                   int64_t timePassedSincePreviousState) {
    // The speed read at startTime applies to the whole span: 0.5 over 120 gives 60 meals. A zero
    // or negative span gives none.
    if (timePassedSincePreviousState < 1) return 0.0f;
    return building.ProductionSpeed(startTime) * static_cast<float>(timePassedSincePreviousState);
}

void MealsRequestComputer::LightSimulateCateringService(int64_t userSaveTime, int64_t now, EngineAircraft* aircraft, int64_t requestTime) {
    if (!aircraft) return;
    const std::vector<EngineCateringBuilding*> buildings = SimulationEngine::EngineCateringBuildings();
    if (buildings.empty()) {
        aircraft->TagVehicleFailure(EngineVehicleFailure(kCateringServiceId, FuelRequestComputer::kNoEquipmentReason));
        return;
    }
    // With a save at 1000 and a last request at 1600, a request at 1900 covers 300 from 1600. A
    // following one at 1500 gets a negative span.
    const int64_t from = std::max(userSaveTime, LastRequest());
    const int64_t elapsed = requestTime - from;
    const int64_t maximumTime = aircraft->ServicesEndTime();
    detail::ServiceVehicleCandidate best;
    const EngineCateringBuilding* bestBuilding = nullptr;
    for (EngineCateringBuilding* building : buildings) {
        if (!building) continue;
        building->ProduceMealsSince(from, elapsed);
        for (const detail::ServiceVehicleCandidate& candidate :
             detail::ServiceVehicleCandidates(*building, aircraft, requestTime, maximumTime)) {
            // Trucks of the building already chosen face its own stock here, so between them only
            // an earlier start wins.
            const float bestStock = bestBuilding ? bestBuilding->CurrentMeals().Value() : 0.0f;
            if (!best.vehicle || candidate.first < best.first || building->CurrentMeals().Value() > bestStock) {
                best = candidate;
                bestBuilding = building;
            }
        }
    }
    // Moved forward even if no truck is found, since the stocks have already been advanced;
    // otherwise the next request would count this span again.
    LastRequest() = std::max(LastRequest(), requestTime);
    if (!best.vehicle || !bestBuilding) {
        aircraft->TagVehicleFailure(EngineVehicleFailure(kCateringServiceId, FuelRequestComputer::kNoTruckReason));
        return;
    }
    const float mealsToDeliver = std::min(static_cast<float>(aircraft->CateringNeeded()), bestBuilding->CurrentMeals().Value());
    detail::StartOfflineService(best, userSaveTime, now, aircraft, requestTime, mealsToDeliver);
}

}  // namespace airport
