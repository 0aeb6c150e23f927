#include "game/data/config/MissionData.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void MissionData::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _type = reader.Enum<MissionType>("type");
}

}  // namespace airport
