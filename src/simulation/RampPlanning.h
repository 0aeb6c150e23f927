#pragma once
// The passenger flights planned on one ramp, in planned landing order, and the one place where a
// planned flight enters the simulation: planning a flight lists it in the world's flights,
// schedules its passenger arrival and its landing with the simulation host and writes its row.
// The flights are not owned here.
//
// Rebuilding a ramp's planning from its saved rows, moving and removing flights and the planning
// screens' slot queries come with the planning screens and the save loader.
#include <vector>

namespace airport {

class PAXFlight;

class RampPlanning {
public:
    const std::vector<PAXFlight*>& Flights() const { return _flights; }
    std::vector<PAXFlight*>& Flights() { return _flights; }

    // Lists the flights here and in SimulationEngine's flights, schedules each one's actions and
    // clears its cancelled flag, then writes their rows in one request (when a save is open).
    void AddNewFlightsToPlanning(const std::vector<PAXFlight*>& newFlights);
    // Schedules the actions of every planned flight whose planned landing is not past.
    void AddFlightActionsToGameEngine();
    // Flights rebuilt from their saved rows: listed here and in SimulationEngine's flights, each
    // one's actions scheduled when its planned landing is not past; no row is written.
    void RestoreFlightsFromSave(const std::vector<PAXFlight*>& flights);

private:
    // The passenger arrival, then the landing; the host drops an action already past.
    static void AddFlightActions(PAXFlight& flight);

    std::vector<PAXFlight*> _flights;
};

}  // namespace airport
