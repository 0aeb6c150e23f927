/*
 * Reads the service's limits and offered services on top of the equipment fields, clearing the
 * list first so that an absent "paxServices" leaves none.
 */
#include "game/data/config/PAXServiceInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/PaxServiceConfig.h"

namespace airport {

void PAXServiceInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    _paxLimit = reader.Int("paxLimit", Bound::NonNegative);
    _paxServices.clear();
    if (reader.Has("paxServices")) reader.ReferenceList("paxServices", _paxServices);
    _maxUsagesPerPax = reader.Int("maxUsagesPerPax", 1, Bound::NonNegative);
}

}  // namespace airport
