#pragma once
// The catch-up after an absence, the offline light simulation and the taxiway saturation model.
// All times in seconds.
#include <cstdint>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class SimulationEngineInfo : public ServerUpdatableConfig {
public:
    // Time away above which the offline simulation runs instead of the fast-forward.
    int64_t SimulationThreshold() const { return _simulationThreshold; }
    // Longest simulated absence, one entry per player level (level 1 first).
    const std::vector<int64_t>& SimulationLimits() const { return _simulationLimits; }
    // The entry for the player's current level. A level beyond the list takes the last entry and
    // one below 1 the first, each reported as an issue: the game goes on with a sane limit.
    int64_t SimulationDurationLimit() const;
    static int64_t SimulationDurationLimitForLevel(const std::vector<int64_t>& limits, int level);
    static constexpr const char* kMissingLimitReason = "No simulation duration limit for player level ";

    int64_t NotificationXSecondsBeforeSimulationLimit() const { return _notificationXSecondsBeforeSimulationLimit; }
    int32_t CatchUpSpeedMultiplier() const { return _catchUpSpeedMultiplier; }
    int32_t MaxAircraftCountComputedPerFrame() const { return _maxAircraftCountComputedPerFrame; }
    int32_t TaxiwayTotallySaturatedThreshold() const { return _taxiwayTotallySaturatedThreshold; }
    int32_t ConsideredTaxiwaySaturationThreshold() const { return _consideredTaxiwaySaturationThreshold; }
    float SaturationCoefficient1() const { return _saturationCoefficient1; }
    float SaturationCoefficient2() const { return _saturationCoefficient2; }
    int32_t GeneralAviationFlightDefaultDelay() const { return _generalAviationFlightDefaultDelay; }
    float AtcSaturationImpactMultiplier() const { return _atcSaturationImpactMultiplier; }
    int64_t LightGASimulationEndTimeDelta() const { return _lightGASimulationEndTimeDelta; }
    float LightGASimulationCoefficient1() const { return _lightGASimulationCoefficient1; }
    float LightGASimulationCoefficient2() const { return _lightGASimulationCoefficient2; }
    float LightGASimulationCoefficient3() const { return _lightGASimulationCoefficient3; }
    // Days added to the end of the day of the last pending flight to bound the catch-up.
    int32_t EmptyDaysBeforeTurnOff() const { return _emptyDaysBeforeTurnOff; }

    void Read(ConfigReader& reader) override;

private:
    int64_t _simulationThreshold = 0;
    std::vector<int64_t> _simulationLimits;
    int64_t _notificationXSecondsBeforeSimulationLimit = 0;
    int32_t _catchUpSpeedMultiplier = 1;
    int32_t _maxAircraftCountComputedPerFrame = 1;
    int32_t _taxiwayTotallySaturatedThreshold = 0;
    int32_t _consideredTaxiwaySaturationThreshold = 0;
    float _saturationCoefficient1 = 0.0f;
    float _saturationCoefficient2 = 0.0f;
    int32_t _generalAviationFlightDefaultDelay = 0;
    float _atcSaturationImpactMultiplier = 0.0f;
    int64_t _lightGASimulationEndTimeDelta = 0;
    float _lightGASimulationCoefficient1 = 0.0f;
    float _lightGASimulationCoefficient2 = 0.0f;
    float _lightGASimulationCoefficient3 = 0.0f;
    int32_t _emptyDaysBeforeTurnOff = 0;
};

}  // namespace airport
