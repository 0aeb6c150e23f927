/*
 * Loads the feature ids as plain strings, replacing those held before.
 */
#include "game/data/config/GameFeatureIds.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameFeatureIds::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _featureIds = reader.StringList("featureIds");
}

}  // namespace airport
