/*
 * Marks a flight cancelled and takes its pending landing out of the live simulation.
 */
#include "simulation/FlightExtensions.h"

#include <algorithm>

#include "engine/Debug.h"
#include "simulation/GameEngineActionsManager.h"
#include "simulation/GeneralAviationFlight.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"

namespace airport {

void FlightExtensions::CancelAndRemoveAssociatedPassengers(IFlight& flight, bool) {
    // The flag is set through the concrete type; a flight of neither type still loses its landing
    // below.
    if (auto* pax = dynamic_cast<PAXFlight*>(&flight))
        pax->SetIsCancelled(true);
    else if (auto* ga = dynamic_cast<GeneralAviationFlight*>(&flight))
        ga->SetIsCancelled(true);
    auto& waiting = SimulationEngine::AircraftWaitingForLanding();
    // std::remove only moves the kept ids forward, and erase cuts off the rest; an id that is not
    // waiting changes nothing.
    waiting.erase(std::remove(waiting.begin(), waiting.end(), flight.FlightId()), waiting.end());
    if (GameEngineActionsManager* actions = GameEngineActionsManager::Current())
        if (GameEngineAction* landing = actions->FindLandingAction(flight.FlightId())) actions->RemoveAction(landing);
    engine::Debug::Log("[Flight] Flight " + flight.FlightId() + " cancelled");
}

}  // namespace airport
