/*
 * Reads the game's feature ids as plain strings, after the base class's fields.
 */
#include "foundation/config/GameFeatureIds.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void GameFeatureIds::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _featureIds = reader.StringList("featureIds");
}

}  // namespace airport
