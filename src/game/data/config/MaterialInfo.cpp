/*
 * Reads a material's colour after the base config's own fields.
 */
#include "game/data/config/MaterialInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void MaterialInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _color = reader.Color("color");
}

}  // namespace airport
