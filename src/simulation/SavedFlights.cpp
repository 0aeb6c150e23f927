/*
 * Replaces each registered ramp's planning with the flights fetched for its UID, then schedules
 * their actions, which needs the new list in place first.
 */
#include "simulation/SavedFlights.h"

#include "save/DatabaseUserSave.h"
#include "save/FlightFilter.h"
#include "save/rows/FlightRow.h"
#include "simulation/SimulationEngine.h"
#include "simulation/aircraft/EngineRamp.h"

namespace airport {

int32_t SavedFlights::RestorePlannedFlights(DatabaseUserSave& userSave) {
    int32_t restored = 0;
    for (EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp) continue;
        ramp->RampPlanning = RampPlanning(ramp->UID(), userSave.FetchFlightsFromSave(FlightFilter::PlannedOnRamp(ramp->UID())));
        ramp->RampPlanning.AddFlightActionsToGameEngine();
        // Counts listed flights, including those whose landing is past and got no actions.
        restored += static_cast<int32_t>(ramp->RampPlanning.Flights().size());
    }
    return restored;
}

}  // namespace airport
