#pragma once
// The passenger flights planned on one ramp, in insertion order, and the one place where a
// planned flight enters or leaves the simulation: planning a flight lists it in the world's
// flights, schedules its passenger arrival and its landing with the simulation host and writes
// its row; removing it cancels it, drops its passengers and actions and deletes its row (queued
// in the offline replay's result while the replay runs). The planning screens also ask here
// whether a span is taken and which spans a regular contract's future days would meet.
//
// Flights handed in are not owned here; the flights rebuilt from saved rows are kept for the rest
// of the run. The planning screens' reactive list of flights comes with the screens.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rx/Observable.h"

namespace airport {

class ContractInfo;
class PAXFlight;
struct FlightRow;

class RampPlanning {
public:
    static constexpr const char* kFlightNotFoundReason = "RemoveFlightFromPlanning but flight not found in ramp! Flight ";

    RampPlanning() = default;
    // The ramp's flights rebuilt from its saved rows (each on this ramp, whatever the row names),
    // in row order, all added to SimulationEngine's flights; nothing is scheduled. A row whose
    // contract the registry does not hold is reported and skipped.
    RampPlanning(const std::string& rampUid, const std::vector<FlightRow>& rows);

    const std::vector<PAXFlight*>& Flights() const { return _flights; }
    // Every flight a planning of the world took in (once its row is written) or let go, told after
    // the change; the flights rebuilt from the save are not told.
    static rx::Observable<PAXFlight*> FlightAdded();
    static rx::Observable<PAXFlight*> FlightRemoved();
    std::vector<PAXFlight*>& Flights() { return _flights; }

    // Lists the flights here and in SimulationEngine's flights, schedules each one's actions and
    // clears its cancelled flag, then writes their rows in one request (when a save is open).
    // When the write fails nothing of the batch stays planned (logged): a flight is never kept in
    // memory without its row.
    bool AddNewFlightsToPlanning(const std::vector<PAXFlight*>& newFlights);
    // Moves a planned flight (same id): removed, its theoretical schedule recomputed from the new
    // start, planned again. An id not planned here logs an error and changes nothing.
    void UpdatePlanningFlight(const std::string& flightId, int64_t newStartTime);
    // Cancels the flight without relationship update, drops its passengers, its place in the
    // landing queue and its actions, unlists it and deletes its row (queued while the offline
    // replay runs). A flight not planned here is reported and nothing changes.
    void RemoveFlightFromPlanning(PAXFlight& flight);
    // Every planned flight of the contract, the last first.
    void RemoveContractFromPlanning(const std::string& contractId);
    // Schedules the actions of every planned flight not cancelled whose planned landing is not past.
    void AddFlightActionsToGameEngine();

    // Whether the span [startTime, endTime] meets a planned flight: strictly overlapping its
    // landing-to-take-off span (touching ends stay free), whatever day it landed; a flight of the
    // same contract only when it starts at the very same time (it would share the id).
    bool PlanningSlotIsOccupied(int64_t startTime, int64_t endTime, const ContractInfo& newFlightContractInfo) const;
    // The spans other contracts take on the days after the planning day within the regular
    // contract's period, merged by time of day: (landing game time, duration in seconds) in the
    // order found, each landing at most once.
    std::vector<std::pair<int64_t, int64_t>> GetFutureFlightsGhosts(int64_t currentPlanningDate,
                                                                    const ContractInfo& regularFlightContractInfo) const;

private:
    // The passenger arrival, then the landing; the host drops an action already past.
    static void AddFlightActions(PAXFlight& flight);
    // Unlists the flights and drops their actions: the undo of a plan whose row was not written.
    void Unplan(const std::vector<PAXFlight*>& flights);

    std::vector<PAXFlight*> _flights;
};

}  // namespace airport
