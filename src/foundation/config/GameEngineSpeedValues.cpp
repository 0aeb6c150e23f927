/*
 * Reads the list of selectable speed values as integers, in addition to the base fields.
 */
#include "foundation/config/GameEngineSpeedValues.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void GameEngineSpeedValues::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _speedValues = reader.IntList("speedValues");
}

}  // namespace airport
