/*
 * Reads one level's additional contracts, with negative counts refused, and formats the number as
 * plain digits without a unit.
 */
#include "game/data/config/ContractsToGenerateInfo.h"

namespace airport {

std::string ContractsToGenerateUpgradeLevel::GetFormattedValue() const { return std::to_string(_additionalContracts); }

void ContractsToGenerateUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _additionalContracts = reader.Int("additionalContracts", Bound::NonNegative);
}

}  // namespace airport
