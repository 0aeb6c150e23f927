/*
 * Loads a level's repair-cost share and formats it for display.
 */
#include "game/data/config/MaintenanceAgentLevelInfo.h"

#include "game/data/tinkerholt/Numbers.h"

namespace airport {

std::string MaintenanceAgentUpgradeLevel::GetFormattedValue() const {
    // The stored fraction is passed unscaled, 0.25 for a quarter; the helper makes the percentage.
    return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(reparationCostDiminishingFactor);
}

void MaintenanceAgentUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    reparationCostDiminishingFactor = reader.Float("reparationCostDiminishingFactor", Bound::Fraction);
}

}  // namespace airport
