/*
 * Reads the base fields, then the blueprints as a list of references to pack entries.
 */
#include "game/data/config/GameBlueprints.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/Blueprint.h"

namespace airport {

void GameBlueprints::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("blueprints", _blueprints);
}

}  // namespace airport
