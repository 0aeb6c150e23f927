/*
 * Reads an experiment variable's name and the list of shop icons, which needs at least one entry.
 */
#include "game/data/config/ShopIconABTestingInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void ShopIconABTestingInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _abTestingId = reader.String("abTestingId");
    // An empty name gives npos too, so it fails like one of spaces.
    if (_abTestingId.find_first_not_of(" \t") == std::string::npos) reader.Fail("abTestingId", "the experiment variable's name is blank");
    _shopIcons = reader.StringList("shopIcons", Entries::AtLeastOne);
}

}  // namespace airport
