/*
 * Reads a level's radius after the base level's own fields, and formats it as plain digits.
 */
#include "game/data/config/AoEInfo.h"

namespace airport {

std::string AoEUpgradeLevel::GetFormattedValue() const { return std::to_string(_aoeRadius); }

void AoEUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _aoeRadius = reader.Int("aoeRadius", Bound::NonNegative);
}

}  // namespace airport
