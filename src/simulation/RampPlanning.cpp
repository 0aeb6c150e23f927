/*
 * Enters passenger flights into a ramp's list, the world's list and the simulation host's actions.
 * New flights are also written to the save, while restored ones are not, since their rows exist
 * already. Both lists hold plain pointers, so a flight must outlive its entries.
 */
#include "simulation/RampPlanning.h"

#include "engine/Debug.h"
#include "save/DatabaseUserSave.h"
#include "save/UserSaveManager.h"
#include "simulation/GameEngine.h"
#include "simulation/GameEngineActionsManager.h"
#include "simulation/IFlight.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"

namespace airport {

void RampPlanning::AddNewFlightsToPlanning(const std::vector<PAXFlight*>& newFlights) {
    // Nulls are dropped once here, so the steps below can dereference freely. Duplicates are not
    // filtered: a flight passed twice is listed and scheduled twice.
    std::vector<PAXFlight*> added;
    for (PAXFlight* flight : newFlights)
        if (flight) added.push_back(flight);
    _flights.insert(_flights.end(), added.begin(), added.end());
    std::vector<IFlight*>& world = SimulationEngine::FlightList();
    world.insert(world.end(), added.begin(), added.end());
    for (PAXFlight* flight : added) {
        AddFlightActions(*flight);
        flight->SetIsCancelled(false);
    }
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // Comes after the loop so that the save is handed flights whose cancelled flag is already
    // cleared.
    if (save && !save->IsDisposed() && !added.empty()) save->AddFlights(std::vector<IFlight*>(added.begin(), added.end()));
}

void RampPlanning::AddFlightActionsToGameEngine() {
    const int64_t now = GameEngine::GetTime();
    // A landing planned exactly now still counts: at 1000, a landing at 1000 is scheduled and one
    // at 999 is not. Flights scheduled earlier are not recognised, so a second call requests their
    // actions again.
    for (PAXFlight* flight : _flights)
        if (flight && flight->TheoreticalLandingStartTime() >= now) AddFlightActions(*flight);
}

void RampPlanning::RestoreFlightsFromSave(const std::vector<PAXFlight*>& flights) {
    const int64_t now = GameEngine::GetTime();
    std::vector<IFlight*>& world = SimulationEngine::FlightList();
    for (PAXFlight* flight : flights) {
        if (!flight) continue;
        _flights.push_back(flight);
        world.push_back(flight);
        if (flight->TheoreticalLandingStartTime() >= now) AddFlightActions(*flight);
    }
}

void RampPlanning::AddFlightActions(PAXFlight& flight) {
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    if (!actions) {
        engine::Debug::LogError("[RampPlanning] No simulation host: flight " + flight.FlightId() + " is planned without actions");
        return;
    }
    actions->AddStartPassengersArrivalAction(flight);
    actions->AddTriggerLandingAction(flight);
}

}  // namespace airport
