/*
 * Reads one level's sign limit, where 0 is allowed but negatives are not, and formats it as plain
 * digits.
 */
#include "game/data/config/ContractsToSignLimitInfo.h"

namespace airport {

std::string ContractsToSignLimitUpgradeLevel::GetFormattedValue() const { return std::to_string(contractsToSignLimit); }

void ContractsToSignLimitUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    contractsToSignLimit = reader.Int("contractsToSignLimit", Bound::NonNegative);
}

}  // namespace airport
