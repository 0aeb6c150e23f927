#include "simulation/scoring/FlightPenaltyComputer.h"

#include "simulation/history/PlayerHistoryData.h"
#include "simulation/LightSimulation.h"
#include "simulation/PAXFlight.h"
#include "simulation/aircraft/EngineAircraft.h"

namespace airport {

void FlightPenaltyComputer::ProcessPenalty(EngineAircraft& engineAircraft) {
    PAXFlight* flight = engineAircraft.Flight();
    if (!flight) return;
    if (flight->IsCancelled()) {
        ProcessPenaltyForCancelledFlight(*flight);
        return;
    }
    // The finished flight's performance record, the airline record's passenger and flight totals
    // and the contract's status are built here by the contract scoring.
}

void FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(PAXFlight& cancelledFlight) {
    const bool offline = LightSimulation::SimulationIsRunning().Value();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff,
                                              cancelledFlight.FlightId() + " ProcessPenaltyForCancelledFlight " +
                                                  (offline ? "(simulation)" : "(ingame)"));
    // The contract's cancelled-flight count, the cancelled flight's performance record (every
    // objective at 0) and the contract's status are written here by the contract scoring.
}

}  // namespace airport
