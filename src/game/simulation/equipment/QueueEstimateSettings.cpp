/*
 * Holds one process-wide pair of values, an average walking speed and a crowding factor, behind
 * static getters and setters. Loading a content pack goes through the same setters as code that
 * sets the values directly, so both meet the same checks. A setter throws before it writes, so a
 * refused value leaves the earlier one in force.
 */
#include "game/simulation/equipment/QueueEstimateSettings.h"

#include <cmath>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"

namespace airport {
namespace {

struct Settings {
    float averageSpeed = 0.0f;
    float densitySimulationDelta = QueueEstimateSettings::kNeutralDensitySimulationDelta;
};
// Built on the first call, so it can be used during static initialisation whatever order the
// source files are initialised in.
Settings& State() {
    static Settings settings;
    return settings;
}
// The callback assigns a fresh Settings, which puts the speed back to 0 and the factor to 1.
const RuntimeReset kReset("simulation.QueueEstimateSettings", [] { State() = Settings{}; });

}  // namespace

void QueueEstimateSettings::LoadConfiguration(const ContentPack& pack) {
    if (const PassengerInfo* passenger = pack.Get<PassengerInfo>())
        SetPassengerSpeedRange(passenger->MinimumSpeed(), passenger->MaximumSpeed());
    if (const PaxSatisfactionConfig* satisfaction = pack.Get<PaxSatisfactionConfig>())
        SetDensitySimulationDelta(satisfaction->DensitySimulationDelta());
}

float QueueEstimateSettings::AveragePassengerSpeed() { return State().averageSpeed; }

void QueueEstimateSettings::SetPassengerSpeedRange(float minimumSpeed, float maximumSpeed) {
    // Equal speeds pass: 1.5 and 1.5 average to 1.5.
    if (!std::isfinite(minimumSpeed) || !std::isfinite(maximumSpeed) || !(minimumSpeed > 0.0f) || minimumSpeed > maximumSpeed)
        throw std::invalid_argument("SetPassengerSpeedRange: speeds are finite, positive and minimum <= maximum");
    // Summed in double: two speeds near the float limit would otherwise add up to infinity.
    State().averageSpeed = static_cast<float>((static_cast<double>(minimumSpeed) + maximumSpeed) * 0.5);
}

float QueueEstimateSettings::DensitySimulationDelta() { return State().densitySimulationDelta; }

void QueueEstimateSettings::SetDensitySimulationDelta(float densitySimulationDelta) {
    // Zero is accepted here, unlike for the speeds.
    if (!std::isfinite(densitySimulationDelta) || densitySimulationDelta < 0.0f)
        throw std::invalid_argument("SetDensitySimulationDelta: the factor is finite and not negative");
    State().densitySimulationDelta = densitySimulationDelta;
}

}  // namespace airport
