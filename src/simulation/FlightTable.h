#pragma once
// Reads of the save's table "flight" that the flights need (their position in their contract).
// Without an open save every read gives nothing.
#include <string>
#include <vector>

#include "save/rows/FlightRow.h"

namespace airport {

class FlightTable {
public:
    static constexpr const char* kGeneralAviationIdPrefix = "general";

    // The saved passenger flights of a contract (flight id not starting with "general"), by
    // planned start time, ties by flight id.
    static std::vector<FlightRow> ContractFlights(const std::string& contractId);
};

}  // namespace airport
