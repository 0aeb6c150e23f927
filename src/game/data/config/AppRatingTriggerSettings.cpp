/*
 * Reads the level threshold, which must be positive and falls back to kDefaultMinLevel without the
 * key.
 */
#include "game/data/config/AppRatingTriggerSettings.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AppRatingTriggerSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _minLevel = reader.Int("minLevel", kDefaultMinLevel, Bound::Positive);
}

}  // namespace airport
