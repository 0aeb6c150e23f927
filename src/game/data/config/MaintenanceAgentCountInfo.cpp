/*
 * Reads one agent-count level: the shared upgrade fields first, then its cap.
 */
#include "game/data/config/MaintenanceAgentCountInfo.h"

namespace airport {

void MaintenanceAgentCount::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _agentMaxCount = reader.Int("agentMaxCount", Bound::NonNegative);
}

}  // namespace airport
