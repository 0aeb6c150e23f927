#include "game/data/config/AdUnit.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AdUnit::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _androidId = reader.String("androidId");
    // The displays name the SDK's unit by this id: an empty one could never load.
    if (_androidId.empty()) reader.Fail("androidId", "must not be empty");
    _iOSId = reader.String("iOSId", "");
}

}  // namespace airport
