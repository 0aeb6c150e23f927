#pragma once
// The closed-form estimate of late general-aviation traffic in the offline replay: once no
// passenger aircraft and no landed general-aviation aircraft remains in a chunk, the traffic up to
// shortly before the chunk's end is not replayed flight by flight but estimated from the number of
// open general-aviation ramps: its earnings (one booking a day), landings and wear.
#include <cstdint>
#include <vector>

namespace airport {

class GeneralAviationInfo;
class IEngineAircraft;

namespace light_simulation_general_aviation {

inline constexpr const char* kRemainingEarningsError =
    "Remaining GA earnings should be negative at this point! This is probably a computation error";

// The mean over the model entries of each model's (minimum + maximum) / 2 parking duration, in
// whole seconds; 0 without an entry.
int32_t GeneralAviationAverageParkingDurationInSeconds(const GeneralAviationInfo& generalAviationInfo);
float GeneralAviationAverageParkingDurationInHours(const GeneralAviationInfo& generalAviationInfo);
// One flight's take-off payment plus the parking fee of the average stay, truncated.
int32_t GeneralAviationFlightTotalEarnings();
// Estimates the traffic from firstFlightStartTime to now less the configured end delta: the
// landings counted in the replay's result, their wear on the runway, the taxiway and the open
// ramps, the earnings booked day by day; then the remaining aircraft land at that end. Nothing
// happens when that end lies before the first landing, nor without an open ramp, a model entry,
// an earning per flight or a positive daily earning.
void LightSimulateGeneralAviationEarnings(int64_t firstFlightStartTime, int64_t now, const std::vector<IEngineAircraft*>& remainingAircraft);

}  // namespace light_simulation_general_aviation
}  // namespace airport
