#include "game/data/config/RoadMarkingsInfo.h"

#include "base/NumberFormat.h"

namespace airport {

std::string RoadMarkingsUpgradeLevel::GetFormattedValue() const { return NumberFormat::Format(_speedBonus); }

void RoadMarkingsUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _speedBonus = reader.Float("speedBonus", Bound::NonNegative);
}

}  // namespace airport
