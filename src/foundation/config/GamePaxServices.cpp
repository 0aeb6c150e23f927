/*
 * Reads the game's list of passenger services as references, after the base class's fields.
 */
#include "foundation/config/GamePaxServices.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/PaxServiceConfig.h"

namespace airport {

void GamePaxServices::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("paxServices", _paxServices);
}

}  // namespace airport
