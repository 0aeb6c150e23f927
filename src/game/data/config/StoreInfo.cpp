/*
 * Loads the store's one setting, the application identifier, with no default to fall back on.
 */
#include "game/data/config/StoreInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void StoreInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _applicationIdentifier = reader.String("applicationIdentifier");
}

}  // namespace airport
