/*
 * Loads the simulation's tuning values and picks the duration limit that applies to the player's
 * level. The limits list is indexed by level, its first entry being level 1, and Read reports an
 * empty list or a negative entry. A level the list does not cover is reported as an issue but
 * still gets the nearest limit, so the caller has a value to go on with.
 */
#include "foundation/config/SimulationEngineInfo.h"

#include <string>

#include "foundation/CustomException.h"
#include "foundation/DebugUtils.h"
#include "foundation/StackTraces.h"
#include "foundation/config/ConfigReader.h"
#include "progression/PlayerLevelManager.h"

namespace airport {

// The level is looked up on each call, so the limit can change as the player progresses; do not
// assume that an earlier result still holds.
int64_t SimulationEngineInfo::SimulationDurationLimit() const {
    return SimulationDurationLimitForLevel(_simulationLimits, PlayerLevelManager::CurrentLevel().Value());
}

// With limits {60, 120, 300}, level 1 gives 60 and level 3 gives 300. Level 5 gives 300 and level
// 0 gives 60, both with an issue reported.
int64_t SimulationEngineInfo::SimulationDurationLimitForLevel(const std::vector<int64_t>& limits, int level) {
    // Also keeps front() and back() below from running on an empty vector, which is undefined
    // behaviour.
    if (limits.empty()) return 0;  // refused at load
    // A signed count keeps the comparisons with level signed; against size_t, a negative level
    // would turn into a huge one.
    const int count = static_cast<int>(limits.size());
    if (level >= 1 && level <= count) return limits[static_cast<size_t>(level - 1)];
    // In-range levels have already returned, so false here means a level below 1.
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
    _simulationThreshold = reader.NonNegativeLong("simulationThreshold");
    _simulationLimits = reader.LongList("simulationLimits");
    if (_simulationLimits.empty()) reader.Fail("simulationLimits", "needs one entry per player level, from level 1");
    // The reported index counts from 0: "simulationLimits[2]" is the limit for level 3.
    for (size_t i = 0; i < _simulationLimits.size(); ++i)
        if (_simulationLimits[i] < 0) reader.Fail("simulationLimits[" + std::to_string(i) + "]", "must not be negative");
    _notificationXSecondsBeforeSimulationLimit = reader.Long("notificationXSecondsBeforeSimulationLimit");
    _catchUpSpeedMultiplier = reader.Int("catchUpSpeedMultiplier");
    if (_catchUpSpeedMultiplier < 1) reader.Fail("catchUpSpeedMultiplier", "must be at least 1");
    _maxAircraftCountComputedPerFrame = reader.Int("maxAircraftCountComputedPerFrame");
    if (_maxAircraftCountComputedPerFrame < 1) reader.Fail("maxAircraftCountComputedPerFrame", "must be at least 1");
    _taxiwayTotallySaturatedThreshold = reader.Int("taxiwayTotallySaturatedThreshold");
    _consideredTaxiwaySaturationThreshold = reader.Int("consideredTaxiwaySaturationThreshold");
    _saturationCoefficient1 = reader.Float("saturationCoefficient1");
    _saturationCoefficient2 = reader.Float("saturationCoefficient2");
    _generalAviationFlightDefaultDelay = reader.Int("generalAviationFlightDefaultDelay");
    _atcSaturationImpactMultiplier = reader.Float("atcSaturationImpactMultiplier");
    _lightGASimulationEndTimeDelta = reader.Long("lightGASimulationEndTimeDelta");
    _lightGASimulationCoefficient1 = reader.Float("lightGASimulationCoefficient1");
    _lightGASimulationCoefficient2 = reader.Float("lightGASimulationCoefficient2");
    _lightGASimulationCoefficient3 = reader.Float("lightGASimulationCoefficient3");
    _emptyDaysBeforeTurnOff = reader.NonNegativeInt("emptyDaysBeforeTurnOff");
}

}  // namespace airport
