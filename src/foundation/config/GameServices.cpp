/*
 * Reads the game's list of services as references, after the base class's fields.
 */
#include "foundation/config/GameServices.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/Service.h"

namespace airport {

void GameServices::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("services", _services);
}

}  // namespace airport
