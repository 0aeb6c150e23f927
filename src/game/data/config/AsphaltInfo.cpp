/*
 * Reads an asphalt level's two non-negative bonuses after the base level's fields; the formatted
 * value shows the resistance bonus alone.
 */
#include "game/data/config/AsphaltInfo.h"

namespace airport {

std::string AsphaltUpgradeLevel::GetFormattedValue() const { return std::to_string(_resistanceBonus); }

void AsphaltUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _speedBonus = reader.Float("speedBonus", Bound::NonNegative);
    _resistanceBonus = reader.Int("resistanceBonus", Bound::NonNegative);
}

}  // namespace airport
