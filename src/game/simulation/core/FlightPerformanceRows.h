#pragma once
// A flight performance row's values read from the flight and its aircraft. The row in the save
// holds plain values; what it records of a flight is read here, beside the flight.
#include <cstdint>
#include <functional>
#include <string>

#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {

class ContractInfo;
class EngineAircraft;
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

// Disembarked and police-controlled: the model's seats; embarked: the boarded count; and of the
// boarding passengers, those through a check-in desk, a security gate and the boarding desk.
void SetPaxCounts(FlightPerformanceRow& row, const EngineAircraft& engineAircraft, const PAXFlight& flight);
// The means over the boarding passengers (one who did not pass the boarding desk counts 0) of
// their pathfinding, speed, density and total satisfaction, and of their satisfaction for each
// service the airline expects; all 0 (each expected service too) without boarding passengers.
void SetPaxSatisfaction(FlightPerformanceRow& row, const PAXFlight& flight);
// The aircraft's served shares and what it needed (fuel, the flight's meals, the type's
// inspection data).
void SetServiceValues(FlightPerformanceRow& row, EngineAircraft& engineAircraft, const PAXFlight& flight);

// The name the player gave the placed ramp of that uid; set by the scene, which holds the placed
// ramps. Unset (no scene), or for a uid no placed ramp has, the name stays empty.
using RampNameSource = std::function<std::string(const std::string& rampUid)>;
void SetRampNameSource(RampNameSource source);
std::string RampName(const std::string& rampUid);

}  // namespace FlightPerformanceRows
}  // namespace airport
