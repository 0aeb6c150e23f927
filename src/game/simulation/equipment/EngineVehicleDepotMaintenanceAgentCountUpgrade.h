#pragma once
// The most maintenance agents a vehicle depot may employ.
#include <cstdint>
#include <string>

#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineVehicleDepotMaintenanceAgentCountUpgrade : public EngineEquipmentUpgrade<MaintenanceAgentCountInfo, MaintenanceAgentCount> {
public:
    EngineVehicleDepotMaintenanceAgentCountUpgrade(MaintenanceAgentCountInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                                   std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetMaxAgentCount(int64_t time) const { return LevelAtTime(time).AgentMaxCount(); }

    // The description text as it is, for any level of the list.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::Localized(_info->DescriptionKey());
    }
};

}  // namespace airport
