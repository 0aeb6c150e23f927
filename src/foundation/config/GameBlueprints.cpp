/*
 * Reads the game's list of blueprints as references, after the fields of the base class.
 */
#include "foundation/config/GameBlueprints.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/Blueprint.h"

namespace airport {

void GameBlueprints::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("blueprints", _blueprints);
}

}  // namespace airport
