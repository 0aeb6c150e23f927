/*
 * Reads the game's list of airline pass configurations as references, once the base class has read
 * its fields.
 */
#include "foundation/config/GameAirlinePasses.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/AirlinePassConfig.h"

namespace airport {

void GameAirlinePasses::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("airlinePassConfigs", _airlinePassConfigs);
}

}  // namespace airport
