/*
 * Reads an upgrade level's production values and formats its speed as a whole number of items per
 * game day.
 */
#include "game/data/config/ItemProductionInfo.h"

#include "game/data/tinkerholt/Numbers.h"

namespace airport {

std::string ItemProductionUpgradeLevel::GetFormattedValue() const {
    // Items per game day.
    const float perDay = _productionSpeed * 86400.0f;
    // Rounding comes after the multiplication: 0.01 items a second gives 864, where rounding the
    // speed first would give 0.
    return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(SaturatedRoundToInt64(static_cast<double>(perDay)));
}

void ItemProductionUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _productionSpeed = reader.Float("productionSpeed", Bound::Positive);
    _productionCostCoefficient = reader.Int("productionCostCoefficient", Bound::NonNegative);
}

}  // namespace airport
