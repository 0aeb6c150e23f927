/*
 * Adds the runway's three upgrade references to what EquipmentInfo reads.
 */
#include "game/data/config/EngineRunwayInfo.h"

#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/WearReductionInfo.h"

namespace airport {

void EngineRunwayInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    // No Has check guards these three, since a pack entry must name each of them.
    reader.Reference("haulTypeCompatibility", _haulTypeCompatibility);
    reader.Reference("asphaltInfo", _asphaltInfo);
    reader.Reference("wearReductionInfo", _wearReductionInfo);
}

}  // namespace airport
