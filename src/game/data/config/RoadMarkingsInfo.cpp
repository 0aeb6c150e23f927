/*
 * Reads a level's taxi speed bonus after the base level's fields, with zero as the lower bound,
 * and formats it by the current culture.
 */
#include "game/data/config/RoadMarkingsInfo.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"

namespace airport {

std::string RoadMarkingsUpgradeLevel::GetFormattedValue() const { return NumberFormat::Format(_speedBonus, {}, CultureInfo::CurrentCulture()); }

void RoadMarkingsUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _speedBonus = reader.Float("speedBonus", Bound::NonNegative);
}

}  // namespace airport
