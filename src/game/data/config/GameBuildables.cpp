/*
 * Reads the base fields, then the buildables as plain strings, not resolved references.
 */
#include "game/data/config/GameBuildables.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameBuildables::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _buildables = reader.StringList("buildables");
}

}  // namespace airport
