#include "game/data/config/AdUnit.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AdUnit::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _androidId = reader.String("androidId");
    _iOSId = reader.String("iOSId", "");
}

}  // namespace airport
