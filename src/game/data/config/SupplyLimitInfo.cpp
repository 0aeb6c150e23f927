/*
 * Loads a level's supply limit after the base level's fields and formats it as a plain number.
 */
#include "game/data/config/SupplyLimitInfo.h"

namespace airport {

std::string SupplyLimitUpgradeLevel::GetFormattedValue() const { return std::to_string(_supplyLimit); }

void SupplyLimitUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _supplyLimit = reader.Int("supplyLimit", Bound::NonNegative);
}

}  // namespace airport
