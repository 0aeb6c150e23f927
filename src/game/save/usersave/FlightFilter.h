#pragma once
// Which saved flights a read of the table "flight" gives. Every condition is bound as a value,
// never written into the statement's text.
#include <cstdint>
#include <optional>
#include <string>

namespace airport {

// General-aviation flight ids begin with "general"; nothing else tells the two kinds apart.
enum class FetchFlightsType { PAXFlights = 0, GeneralAviationFlights = 1, All = 2 };

struct FlightFilter {
    std::optional<std::string> rampUid;     // only the flights of this ramp
    std::optional<std::string> contractId;  // only the flights of this contract
    bool onlyNotFlown = false;              // only the flights whose real end time is 0
    bool includeCancelled = true;           // with the cancelled ones
    FetchFlightsType types = FetchFlightsType::All;
    std::optional<int64_t> minimumDate;     // planned start at or after
    std::optional<int64_t> maximumDate;     // planned start at or before
    std::optional<bool> cancelled;          // only the flights of that cancelled flag (either capitalisation)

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
    // The selection the flight reads take: an empty ramp or contract id selects every one.
    static FlightFilter GetFlightSelectWhereString(const std::string& rampId, const std::string& contractId,
                                                   FetchFlightsType types = FetchFlightsType::All,
                                                   std::optional<int64_t> minimumDate = std::nullopt,
                                                   std::optional<int64_t> maximumDate = std::nullopt,
                                                   std::optional<bool> cancelled = std::nullopt) {
        FlightFilter filter;
        if (!rampId.empty()) filter.rampUid = rampId;
        if (!contractId.empty()) filter.contractId = contractId;
        filter.types = types;
        filter.minimumDate = minimumDate;
        filter.maximumDate = maximumDate;
        filter.cancelled = cancelled;
        return filter;
    }
};

}  // namespace airport
