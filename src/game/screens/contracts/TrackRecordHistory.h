#pragma once
// What the track record shows of one contract, read from the game as it is: the contract's saved
// flight performances (and those the offline replay still queues), its aircraft in the airport,
// its planned flights not yet in progress and how many of its flights are still to plan. Each
// flight is counted once: a flight with a performance is past, not also in progress or planned;
// an aircraft's flight is in progress, not also planned.
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {

class EngineAircraft;
class PAXFlight;
class PlayerContractRow;
class TrackRecordTableRows;

struct TrackRecordHistory {
    std::vector<FlightPerformanceRow> past;       // by flight number (ties in the save's order)
    std::vector<EngineAircraft*> current;         // the airport's aircraft of the contract, in list order
    std::vector<PAXFlight*> planned;              // by planned landing, the first one first
    int32_t totalFlights = 0;
    int32_t remainingFlights = 0;                 // still to plan: none once the contract has ended

    // The contract's history now (nothing read without an open save but the live flights).
    static TrackRecordHistory Of(const PlayerContractRow& contract);
    // Keeps one performance a flight id (the first), so that a flight read both saved and queued
    // counts once; the rest by flight number.
    static std::vector<FlightPerformanceRow> OncePerFlight(std::vector<FlightPerformanceRow> rows);

    // Runs the table's initializers over it, in the table's order: past, current, planned, unplanned.
    // The past rows point into this history, which must outlive the rows' use.
    void FillRows(TrackRecordTableRows& rows) const;
};

}  // namespace airport
