#pragma once
// The level of a vehicle depot's maintenance agents: the share of the vehicles' repair cost it
// takes off.
#include <cstdint>
#include <string>

#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineVehicleDepotMaintenanceAgentLevelUpgrade : public EngineEquipmentUpgrade<MaintenanceAgentLevelInfo, MaintenanceAgentUpgradeLevel> {
public:
    EngineVehicleDepotMaintenanceAgentLevelUpgrade(MaintenanceAgentLevelInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                                   std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetMaintenanceAgentRepairCostDiminishingFactor(int64_t time) const { return LevelAtTime(time).ReparationCostDiminishingFactor(); }

    // The description text as it is, for any level of the list.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::Localized(_info->DescriptionKey());
    }
};

}  // namespace airport
