/*
 * Answers build limit questions for one buildable from a list of level steps. The current limit
 * and the increment both build on the limit lookup, and none of them looks at the unlimited flag,
 * so a caller has to check that separately.
 */
#include "game/data/config/BuildableLevelingData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/core/PlayerLevelSource.h"

namespace airport {

int32_t BuildableLevelingData::GetBuildLimit(int32_t level) const {
    if (_buildLimitsPerLevel.empty()) return 0;
    // Starting from the first entry gives levels below the whole list an answer. With limits 2
    // from level 1, 3 from level 5 and 6 from level 10, level 7 gives 3 and level 12 gives 6.
    const BuildLimitPerLevel* pick = &_buildLimitsPerLevel.front();
    for (const BuildLimitPerLevel& entry : _buildLimitsPerLevel)
        if (entry.level <= level && entry.level > pick->level) pick = &entry;
    return pick->buildLimit;
}

int32_t BuildableLevelingData::GetCurrentBuildLimit() const { return GetBuildLimit(PlayerLevelSource::Current()); }

int32_t BuildableLevelingData::GetIncrement(int32_t level) const {
    // A limit of 0 at this level ends the query, so a drop to 0 yields 0 and not a negative
    // number.
    if (GetBuildLimit(level) == 0) return 0;
    const auto at = std::find_if(_buildLimitsPerLevel.begin(), _buildLimitsPerLevel.end(),
                                 [level](const BuildLimitPerLevel& entry) { return entry.level == level; });
    if (at == _buildLimitsPerLevel.end()) return 0;
    // The comparison is with the highest limit of all lower levels, not the nearest one. Limits 4,
    // 2 and 5 at levels 1, 5 and 10 give 1 at level 10, and -2 at level 5.
    std::optional<int32_t> previous;
    for (const BuildLimitPerLevel& entry : _buildLimitsPerLevel)
        if (entry.level < level) previous = std::max(previous.value_or(entry.buildLimit), entry.buildLimit);
    // The first step of the list is the unlock, not an increase.
    if (!previous) return 0;
    return at->buildLimit - *previous;
}

void BuildableLevelingData::Set(bool featured, int32_t priority, int32_t unlockLevel, bool unlimited,
                                std::vector<BuildLimitPerLevel> limits) {
    _featured = featured;
    _priority = priority;
    _unlockLevel = unlockLevel;
    _unlimited = unlimited;
    _buildLimitsPerLevel = std::move(limits);
}

void BuildableLevelingData::Read(ConfigReader& reader) {
    // The reference is filled in after this call, so the record must not move in between.
    reader.Reference("buildable", _buildable);
    _featured = reader.Bool("featured", true);
    _priority = reader.Int("priority", 1);
    _unlockLevel = reader.Int("unlockLevel", 1, Bound::Positive);
    _unlimited = reader.Bool("unlimited", true);
    // Clearing first keeps a repeated Read from appending to the old steps.
    _buildLimitsPerLevel.clear();
    if (reader.Has("buildLimitsPerLevel")) {
        for (ConfigReader& entry : reader.Children("buildLimitsPerLevel")) {
            BuildLimitPerLevel limit;
            limit.level = entry.Int("level", Bound::Positive);
            limit.buildLimit = entry.Int("buildLimit", Bound::NonNegative);
            entry.CheckNoUnknownFields();
            _buildLimitsPerLevel.push_back(limit);
        }
    }
}

}  // namespace airport
