/*
 * Loads the list of pax services as references, after the fields that the base class reads.
 */
#include "game/data/config/GamePaxServices.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/PaxServiceConfig.h"

namespace airport {

void GamePaxServices::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("paxServices", _paxServices);
}

}  // namespace airport
