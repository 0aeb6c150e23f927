/*
 * Loads the rewarded-ad settings: time-out, retries, speed-up lists with their timers, and an
 * optional table giving ad origins their units. The plain values are bounded as they are read.
 * Each table entry has its own child reader, so its errors are raised on that entry.
 */
#include "game/data/config/AdConfig.h"

#include <set>
#include <string>

#include "game/data/config/AdUnit.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

void AdConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _rewardedTimeoutInSeconds = reader.Int("rewardedTimeoutInSeconds", Bound::NonNegative);
    _rewardedMaxRetries = reader.Int("rewardedMaxRetries", Bound::NonNegative);
    _speedupFuelDeliveryValues = reader.IntList("speedupFuelDeliveryValues", Bound::Positive);
    _speedupFuelDeliveryRefreshTimer = reader.Long("speedupFuelDeliveryRefreshTimer", Bound::Positive);
    _speedupBuildableValues = reader.IntList("speedupBuildableValues", Bound::Positive);
    _speedupBuildableRefreshTimer = reader.Long("speedupBuildableRefreshTimer", Bound::Positive);
    // Sized first: the pending references point into the elements, which must not move.
    std::vector<ConfigReader> units = reader.Has("rewardedAdUnits") ? reader.Children("rewardedAdUnits") : std::vector<ConfigReader>();
    // Replaces whatever an earlier Read left; when the field is absent the size is 0 and the loop
    // does not run.
    _rewardedAdUnits.assign(units.size(), {});
    std::set<AdOrigin> origins;
    for (size_t i = 0; i < units.size(); ++i) {
        _rewardedAdUnits[i].origin = units[i].Enum<AdOrigin>("origin");
        // insert() returns false in second for a value already in the set, so of two entries with
        // one origin, the later is reported.
        if (!origins.insert(_rewardedAdUnits[i].origin).second)
            units[i].Fail("origin", "names an origin that an earlier entry already gives a unit");
        units[i].Reference("adUnit", _rewardedAdUnits[i].adUnit);
        // Comes after both fields have been read, so that "origin" and "adUnit" count as known.
        units[i].CheckNoUnknownFields();
    }
}

}  // namespace airport
