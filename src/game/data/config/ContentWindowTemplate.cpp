/*
 * Fills a window template from content: the base class's fields first, then its prefab name.
 */
#include "game/data/config/ContentWindowTemplate.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void ContentWindowTemplate::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _prefab = reader.String("prefab");
}

}  // namespace airport
