/*
 * Adds to the equipment fields a taxiway's links to four other configurations: asphalt, wear
 * reduction, road markings and speed by wear. EquipmentInfo::Read runs first, then each link is
 * read from its own key.
 */
#include "foundation/config/TaxiwayInfo.h"

#include "foundation/config/AsphaltInfo.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/RoadMarkingsInfo.h"
#include "foundation/config/SpeedByWear.h"
#include "foundation/config/WearReductionInfo.h"

namespace airport {

void TaxiwayInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("asphaltInfo", _asphaltInfo);
    reader.Reference("wearReductionInfo", _wearReductionInfo);
    reader.Reference("roadMarkingsInfo", _roadMarkingsInfo);
    reader.Reference("speedByWear", _speedByWear);
}

}  // namespace airport
