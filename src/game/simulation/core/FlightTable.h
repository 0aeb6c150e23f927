#pragma once
// Reads of the save's table "flight" that the flights need (their position in their contract).
// Without an open save every read gives nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/rows/FlightRow.h"

namespace airport {

class FlightTable {
public:
    static constexpr const char* kGeneralAviationIdPrefix = "general";

    // The saved passenger flights of a contract (flight id not starting with "general"), by
    // planned start time, ties by flight id.
    static std::vector<FlightRow> ContractFlights(const std::string& contractId);
    // The number of saved flights of a ramp, every kind and state (0 without a save or on a
    // failing read, which the database logs).
    static int64_t CountRampFlights(const std::string& rampUID);
};

}  // namespace airport
