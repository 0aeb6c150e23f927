/*
 * Reads the game's buildables as plain strings, not as references to loaded assets.
 */
#include "foundation/config/GameBuildables.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void GameBuildables::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _buildables = reader.StringList("buildables");
}

}  // namespace airport
