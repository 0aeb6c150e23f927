/*
 * Reads a seat package's settings after the shared hygiene fields.
 */
#include "game/data/config/EngineSeatPackageInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/PaxServiceConfig.h"

namespace airport {

void EngineSeatPackageInfo::Read(ConfigReader& reader) {
    EngineBuildableInfo::Read(reader);
    // Cleared first, so an absent "paxServices" means an empty list even on a repeated read.
    _paxServices.clear();
    if (reader.Has("paxServices")) reader.ReferenceList("paxServices", _paxServices);
    _ingameSecondsToSit = reader.Int("ingameSecondsToSit", Bound::NonNegative);
    _attractiveness = reader.Int("attractiveness", Bound::NonNegative);
    _maxUsagesPerPax = reader.Int("maxUsagesPerPax", 1, Bound::NonNegative);
}

}  // namespace airport
