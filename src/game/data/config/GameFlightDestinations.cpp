/*
 * Loads the four destination lists, one key per haul type, each replacing what was held. No key is
 * tested with Has first, unlike the optional lists of GameDataInitializerInfo.
 */
#include "game/data/config/GameFlightDestinations.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameFlightDestinations::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _shortHaulDestinations = reader.StringList("shortHaulDestinations");
    _mediumHaulDestinations = reader.StringList("mediumHaulDestinations");
    _longHaulDestinations = reader.StringList("longHaulDestinations");
    _generalAviationDestinations = reader.StringList("generalAviationDestinations");
}

}  // namespace airport
