#pragma once
// The number of contracts that may be signed.
#include <cstdint>
#include <string>

#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineAdministrativeBuildingContractSignLimitUpgrade
    : public EngineEquipmentUpgrade<ContractsToSignLimitInfo, ContractsToSignLimitUpgradeLevel> {
public:
    EngineAdministrativeBuildingContractSignLimitUpgrade(ContractsToSignLimitInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                                         std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetContractSignLimit(int64_t time) const { return LevelAtTime(time).ContractsToSignLimit(); }

    // The description text as it is, for any level of the list.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::Localized(_info->DescriptionKey());
    }
};

}  // namespace airport
