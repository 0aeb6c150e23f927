#include "simulation/SavedFlights.h"

#include <memory>
#include <vector>

#include "airlines/ContractManager.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "save/DatabaseUserSave.h"
#include "save/FlightFilter.h"
#include "save/rows/FlightRow.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"
#include "simulation/aircraft/EngineRamp.h"

namespace airport {
namespace {

std::vector<std::unique_ptr<PAXFlight>>& Flights() {
    static std::vector<std::unique_ptr<PAXFlight>> flights;
    return flights;
}
const RuntimeReset kReset("simulation.SavedFlights", [] { Flights().clear(); });

}  // namespace

int32_t SavedFlights::RestorePlannedFlights(DatabaseUserSave& userSave) {
    int32_t restored = 0;
    for (EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp) continue;
        std::vector<PAXFlight*> flights;
        for (const FlightRow& row : userSave.FetchFlightsFromSave(FlightFilter::PlannedOnRamp(ramp->UID()))) {
            if (!ContractManager::FindContract(row.ContractId())) {
                engine::Debug::LogWarning("[SavedFlights] Flight " + row.FlightId() + " names contract " + row.ContractId() +
                                          ", which is not restored: not planned");
                continue;
            }
            Flights().push_back(std::make_unique<PAXFlight>(row));
            flights.push_back(Flights().back().get());
        }
        ramp->RampPlanning.RestoreFlightsFromSave(flights);
        restored += static_cast<int32_t>(flights.size());
    }
    return restored;
}

}  // namespace airport
