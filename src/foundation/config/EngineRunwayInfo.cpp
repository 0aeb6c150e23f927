/*
 * Reads a runway equipment's settings: the shared equipment fields first, through the base class,
 * then its references to haul-type compatibility, asphalt and wear reduction.
 */
#include "foundation/config/EngineRunwayInfo.h"

#include "foundation/config/AsphaltInfo.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/HaulTypeCompatibilityInfo.h"
#include "foundation/config/WearReductionInfo.h"

namespace airport {

void EngineRunwayInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("haulTypeCompatibility", _haulTypeCompatibility);
    reader.Reference("asphaltInfo", _asphaltInfo);
    reader.Reference("wearReductionInfo", _wearReductionInfo);
}

}  // namespace airport
