/*
 * Loads a mission's kind from its "type" field, after the base fields.
 */
#include "foundation/config/MissionData.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void MissionData::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _type = reader.Enum<MissionType>("type");
}

}  // namespace airport
