/*
 * Loads the vehicle configuration and the number of a truck level; the formatted value uses the
 * number alone.
 */
#include "game/data/config/TruckLevelUpgradeInfo.h"

#include "game/data/config/VehicleInfo.h"

namespace airport {

std::string TruckLevelUpgradeLevel::GetFormattedValue() const { return std::to_string(_level); }

void TruckLevelUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    reader.Reference("truck", _truck);
    // Read from its own key, not taken from the truck.
    _level = reader.Int("level", Bound::NonNegative);
}

}  // namespace airport
