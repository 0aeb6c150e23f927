/*
 * Loads the taxiway's equipment fields, then its three upgrades and its table from wear to speed,
 * each named by id.
 */
#include "game/data/config/TaxiwayInfo.h"

#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedByWear.h"
#include "game/data/config/WearReductionInfo.h"

namespace airport {

void TaxiwayInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("asphaltInfo", _asphaltInfo);
    reader.Reference("wearReductionInfo", _wearReductionInfo);
    reader.Reference("roadMarkingsInfo", _roadMarkingsInfo);
    // GetSpeedByWear hands this one out as const, unlike the three upgrades.
    reader.Reference("speedByWear", _speedByWear);
}

}  // namespace airport
