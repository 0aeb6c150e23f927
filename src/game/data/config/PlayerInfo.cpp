/*
 * Reads the new player's starting satisfaction once the base class has read its fields.
 */
#include "game/data/config/PlayerInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PlayerInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _defaultGlobalSatisfaction = reader.Float("defaultGlobalSatisfaction", Bound::Fraction);
}

}  // namespace airport
