/*
 * Reads a level's wear reduction as a fraction after the fields common to upgrade levels, and
 * formats it as percentage text.
 */
#include "game/data/config/WearReductionInfo.h"

#include "game/data/tinkerholt/Numbers.h"

namespace airport {

std::string WearReductionUpgradeLevel::GetFormattedValue() const {
    return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(_reductionPercentage);
}

void WearReductionUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _reductionPercentage = reader.Float("reductionPercentage", Bound::Fraction);
}

}  // namespace airport
