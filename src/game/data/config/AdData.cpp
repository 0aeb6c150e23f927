/*
 * Loads an ad allowance: a count that may be 0 and a cooldown in minutes that must be positive.
 */
#include "game/data/config/AdData.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AdData::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _maxAdCount = reader.Int("maxAdCount", Bound::NonNegative);
    _refreshCooldownInMinutes = reader.Double("refreshCooldownInMinutes", Bound::Positive);
}

}  // namespace airport
