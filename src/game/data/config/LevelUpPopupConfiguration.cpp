/*
 * Reads the popup's dismiss delay, which is 1 second when the key is missing and may not be
 * negative.
 */
#include "game/data/config/LevelUpPopupConfiguration.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void LevelUpPopupConfiguration::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _dismissDelay = reader.Float("dismissDelay", 1.0f, Bound::NonNegative);
}

}  // namespace airport
