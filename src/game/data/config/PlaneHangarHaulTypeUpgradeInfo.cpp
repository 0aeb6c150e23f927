/*
 * Reads a hangar level: the common upgrade fields first, then its haul.
 */
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"

namespace airport {

void PlaneHangarHaulTypeUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _haulType = reader.Enum<airport::HaulType>("haulType");
}

}  // namespace airport
