/*
 * Reads the base fields, then the airline pass configurations, which are references and not nested
 * objects.
 */
#include "game/data/config/GameAirlinePasses.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/AirlinePassConfig.h"

namespace airport {

void GameAirlinePasses::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("airlinePassConfigs", _airlinePassConfigs);
}

}  // namespace airport
