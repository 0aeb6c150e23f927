/*
 * Loads the simulation settings and picks the longest simulated absence for a player level. Read
 * fills the list of limits, and SimulationDurationLimit passes that list with the player's current
 * level to the static lookup. The lookup uses nothing but its arguments, so it can be called with
 * any list and level.
 */
#include "game/data/config/SimulationEngineInfo.h"

#include <string>

#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/core/PlayerLevelSource.h"

namespace airport {

int64_t SimulationEngineInfo::SimulationDurationLimit() const {
    return SimulationDurationLimitForLevel(_simulationLimits, PlayerLevelSource::Current());
}

// Level n takes entry n - 1. With limits {3600, 7200}, level 2 gives 7200 silently, level 5 also
// gives 7200 but reports an issue, and level 0 reports one and gives 3600.
int64_t SimulationEngineInfo::SimulationDurationLimitForLevel(const std::vector<int64_t>& limits, int level) {
    // Keeps front() and back() below off an empty vector, which would be undefined behaviour. An
    // object that was never read still has an empty list and gets 0 here, with no report.
    if (limits.empty()) return 0;  // refused at load
    const int count = static_cast<int>(limits.size());
    if (level >= 1 && level <= count) return limits[static_cast<size_t>(level - 1)];
    // The level is outside the list by now, so false means below 1.
    const bool above = level > count;
    // Designer data that does not cover the level: report it and go on with the nearest entry.
    DebugUtils::ReportIssue(CustomException(
        DebugUtils::CreateDebugMessage(std::string(kMissingLimitReason) + std::to_string(level) + " (the list has " +
                                       std::to_string(count) + " entries); using the " + (above ? "last" : "first") +
                                       " one"),
        nullptr, StackTraces::Current()));
    return above ? limits.back() : limits.front();
}

void SimulationEngineInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _simulationThreshold = reader.Long("simulationThreshold", Bound::NonNegative);
    // One entry per player level, from level 1.
    _simulationLimits = reader.LongList("simulationLimits", Bound::NonNegative, Entries::AtLeastOne);
    _notificationXSecondsBeforeSimulationLimit = reader.Long("notificationXSecondsBeforeSimulationLimit", Bound::NonNegative);
    // This and the per-frame aircraft count must be at least 1, as their defaults in the header
    // are; the other bounded fields accept 0.
    _catchUpSpeedMultiplier = reader.Int("catchUpSpeedMultiplier", Bound::Positive);
    _maxAircraftCountComputedPerFrame = reader.Int("maxAircraftCountComputedPerFrame", Bound::Positive);
    _taxiwayTotallySaturatedThreshold = reader.Int("taxiwayTotallySaturatedThreshold", Bound::NonNegative);
    _consideredTaxiwaySaturationThreshold = reader.Int("consideredTaxiwaySaturationThreshold", Bound::NonNegative);
    _saturationCoefficient1 = reader.Float("saturationCoefficient1", Bound::NonNegative);
    _saturationCoefficient2 = reader.Float("saturationCoefficient2", Bound::NonNegative);
    _generalAviationFlightDefaultDelay = reader.Int("generalAviationFlightDefaultDelay", Bound::NonNegative);
    _atcSaturationImpactMultiplier = reader.Float("atcSaturationImpactMultiplier", Bound::NonNegative);
    _lightGASimulationEndTimeDelta = reader.Long("lightGASimulationEndTimeDelta", Bound::NonNegative);
    // The three light simulation coefficients are read with no bound, unlike the saturation ones.
    _lightGASimulationCoefficient1 = reader.Float("lightGASimulationCoefficient1");
    _lightGASimulationCoefficient2 = reader.Float("lightGASimulationCoefficient2");
    _lightGASimulationCoefficient3 = reader.Float("lightGASimulationCoefficient3");
    _emptyDaysBeforeTurnOff = reader.Int("emptyDaysBeforeTurnOff", Bound::NonNegative);
}

}  // namespace airport
