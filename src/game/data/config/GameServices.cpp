/*
 * Loads the list of services as references, after the fields that the base class reads.
 */
#include "game/data/config/GameServices.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/Service.h"

namespace airport {

void GameServices::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("services", _services);
}

}  // namespace airport
