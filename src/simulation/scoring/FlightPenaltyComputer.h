#pragma once
// Turns every finished or cancelled passenger flight into its flight-performance record and
// decides what the flight means for its contract. The aircraft calls it at its take-off end and
// when its flight is cancelled.
//
// Present today: the cancelled-flight path of a finished flight and the debug history line of a
// cancellation. The performance record (times, delays, wear, passengers, objectives), the
// airline record's totals, the save writes and the contract's classification and break-down are
// missing; the contract scoring fills them here, where the callers already reach them.
namespace airport {

class EngineAircraft;
class PAXFlight;

class FlightPenaltyComputer {
public:
    // The take-off end of the aircraft's flight; a flight already cancelled is handled as a
    // cancellation.
    static void ProcessPenalty(EngineAircraft& engineAircraft);
    // A cancelled flight: the debug history line "<id> ProcessPenaltyForCancelledFlight (ingame)"
    // ("(simulation)" while the offline simulation runs).
    static void ProcessPenaltyForCancelledFlight(PAXFlight& cancelledFlight);
};

}  // namespace airport
