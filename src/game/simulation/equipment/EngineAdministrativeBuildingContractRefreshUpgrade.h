#pragma once
// The minutes between two refreshes of the administrative building's contract offers.
#include <cstdint>
#include <string>

#include "game/data/config/ContractRefreshInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineAdministrativeBuildingContractRefreshUpgrade : public EngineEquipmentUpgrade<ContractRefreshInfo, ContractRefreshUpgradeLevel> {
public:
    EngineAdministrativeBuildingContractRefreshUpgrade(ContractRefreshInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                                       std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetContractRefreshTimer(int64_t time) const { return LevelAtTime(time).ContractRefreshTimer(); }

    // The description text as it is, for any level of the list.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::Localized(_info->DescriptionKey());
    }
};

}  // namespace airport
