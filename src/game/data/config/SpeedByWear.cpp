/*
 * Loads the speed levels and the wear intervals, then finds a speed factor in two steps: wear to
 * ranking, ranking to level. Read makes sure that each interval's ranking has a level, which the
 * lookup counts on.
 */
#include "game/data/config/SpeedByWear.h"

#include <stdexcept>
#include <string>

#include "base/NumberFormat.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

float SpeedByWear::GetSpeedFactor(float wear) const {
    // The first match wins in both lists. With intervals 0 to 20 and 20 to 50, a wear of 20 takes
    // the first one's ranking; a level of that ranking with speed 80 then gives 0.8.
    for (const RankingInterval& interval : _rankingsByWear) {
        if (static_cast<float>(interval.minimum) <= wear && wear <= static_cast<float>(interval.maximum)) {
            for (const SpeedLevel& level : _speedLevels)
                if (level._requirement == interval.ranking) return level.FloatFactor();
            break;  // refused at load; kept as an error below for assets built otherwise
        }
    }
    throw std::out_of_range("wear: no speed level for the wear " + NumberFormat::Format(wear));
}

void SpeedByWear::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The levels are read before the intervals because the ranking check below searches them. Both
    // lists are cleared so that a second read does not append to the first.
    _speedLevels.clear();
    // Every wear needs a speed: neither list may be empty, and no level may stop the traffic.
    for (ConfigReader level : reader.Children("speedLevels", Entries::AtLeastOne)) {
        SpeedLevel value;
        value._requirement = level.Enum<Ranking>("requirement");
        value._defaultSpeed = level.Float("defaultSpeed", Bound::Positive);
        level.CheckNoUnknownFields();
        _speedLevels.push_back(value);
    }
    _rankingsByWear.clear();
    std::vector<ConfigReader> intervals = reader.Children("rankingsByWear", Entries::AtLeastOne);
    for (size_t i = 0; i < intervals.size(); ++i) {
        RankingInterval value;
        value.minimum = intervals[i].Int("minimum");
        value.maximum = intervals[i].Int("maximum");
        value.ranking = intervals[i].Enum<Ranking>("ranking");
        intervals[i].CheckNoUnknownFields();
        // Equal bounds are accepted and cover a single wear.
        if (value.minimum > value.maximum) intervals[i].Fail("maximum", "below the minimum");
        bool hasLevel = false;
        for (const SpeedLevel& level : _speedLevels) hasLevel = hasLevel || level._requirement == value.ranking;
        if (!hasLevel) intervals[i].Fail("ranking", "no speed level has this ranking");
        _rankingsByWear.push_back(value);
    }
}

}  // namespace airport
