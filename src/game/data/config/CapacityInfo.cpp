/*
 * Reads one capacity level on top of the base level's fields and formats the capacity as text;
 * capacity must be positive, the coefficient may be zero.
 */
#include "game/data/config/CapacityInfo.h"

#include "game/data/tinkerholt/Numbers.h"

namespace airport {

std::string CapacityUpgradeLevel::GetFormattedValue() const {
    return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(_capacity);
}

void CapacityUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _capacity = reader.Int("capacity", Bound::Positive);
    _capacityCostCoefficient = reader.Int("capacityCostCoefficient", Bound::NonNegative);
}

}  // namespace airport
