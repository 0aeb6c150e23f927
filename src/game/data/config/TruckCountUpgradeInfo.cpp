/*
 * Loads a level's truck count after the base level's fields and formats it as plain digits.
 */
#include "game/data/config/TruckCountUpgradeInfo.h"

namespace airport {

std::string TruckCountUpgradeLevel::GetFormattedValue() const { return std::to_string(_truckCount); }

void TruckCountUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _truckCount = reader.Int("truckCount", Bound::NonNegative);
}

}  // namespace airport
