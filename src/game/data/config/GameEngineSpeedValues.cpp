#include "game/data/config/GameEngineSpeedValues.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameEngineSpeedValues::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // Game speeds; 0 is the pause.
    _speedValues = reader.IntList("speedValues", Bound::NonNegative, Entries::AtLeastOne);
}

}  // namespace airport
