#pragma once
// One row of the save's table "flight": what a flight keeps across sessions. The other planned
// times are recomputed from the start time when the flight is rebuilt.
#include <cstdint>
#include <string>

namespace airport {

struct FlightRow {
    std::string _flightId;
    std::string _rampUID;
    std::string _contractId;
    int64_t _startTime = 0;      // theoretical landing start
    int64_t _realStartTime = 0;  // real landing start
    int64_t _realEndTime = 0;    // real take-off end
    bool _cancelled = false;
    std::string _from;
    std::string _to;
    float _runwayWear = 0.0f;
    float _taxiwayWear = 0.0f;
    float _rampWear = 0.0f;
};

}  // namespace airport
