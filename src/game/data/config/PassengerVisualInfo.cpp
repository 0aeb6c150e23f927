#include "game/data/config/PassengerVisualInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PassengerVisualInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // A scene object draws its atlas from the list of its sex: neither list may be empty.
    _femaleTextureAtlases = reader.StringList("femaleTextureAtlases", Entries::AtLeastOne);
    _maleTextureAtlases = reader.StringList("maleTextureAtlases", Entries::AtLeastOne);
}

}  // namespace airport
