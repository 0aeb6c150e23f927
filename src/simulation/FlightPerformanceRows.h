#pragma once
// A flight performance row's values read from the flight and its aircraft. The row in the save
// holds plain values; what it records of a flight is read here, beside the flight.
#include <cstdint>

#include "save/rows/FlightPerformanceRow.h"

namespace airport {

class ContractInfo;
class IEngineAircraft;
class PAXFlight;

namespace FlightPerformanceRows {

// The row of a cancelled flight: its ids and number in its contract, status Cancelled.
FlightPerformanceRow ForCancelledFlight(const PAXFlight& cancelledFlight);
// The flight's planned and real stage times (the delays follow from them).
void SetFlightTimesAndDelays(FlightPerformanceRow& row, const PAXFlight& flight);
// The wears of the aircraft's flight; nothing without a flight.
void SetWearValues(FlightPerformanceRow& row, const IEngineAircraft& engineAircraft);
// The earnings of the flight's boarded passengers under the contract, with its services.
void SetEarnings(FlightPerformanceRow& row, const PAXFlight& flight, const ContractInfo& contract, int32_t cateringPrice,
                 int32_t fuelPricePerDrop);

}  // namespace FlightPerformanceRows
}  // namespace airport
