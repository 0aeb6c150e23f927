#pragma once
// Which saved flights a read of the table "flight" gives. Every condition is bound as a value,
// never written into the statement's text.
#include <cstdint>
#include <optional>
#include <string>

namespace airport {

struct FlightFilter {
    std::optional<std::string> rampUid;     // only the flights of this ramp
    std::optional<std::string> contractId;  // only the flights of this contract
    bool onlyNotFlown = false;              // only the flights whose real end time is 0
    bool includeCancelled = true;           // with the cancelled ones
    // The general-aviation ramp's restore: only the flights starting at or after this date.
    std::optional<int64_t> minStartDate;

    // Every flight of every kind, dated or not, cancelled or not.
    static FlightFilter AllFlights() { return {}; }
    // The flights still to fly of a ramp: not flown, not cancelled.
    static FlightFilter PlannedOnRamp(std::string rampUid) {
        FlightFilter filter;
        filter.rampUid = std::move(rampUid);
        filter.onlyNotFlown = true;
        filter.includeCancelled = false;
        return filter;
    }
};

}  // namespace airport
