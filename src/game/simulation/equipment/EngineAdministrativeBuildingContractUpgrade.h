#pragma once
// The contracts the administrative building offers in addition.
#include <cstdint>
#include <string>

#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineAdministrativeBuildingContractUpgrade
    : public EngineEquipmentUpgrade<ContractsToGenerateInfo, ContractsToGenerateUpgradeLevel> {
public:
    EngineAdministrativeBuildingContractUpgrade(ContractsToGenerateInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                                std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetAdditionalContractCount(int64_t time) const { return LevelAtTime(time).AdditionalContracts(); }

    // The description text as it is, for any level of the list.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::Localized(_info->DescriptionKey());
    }
};

}  // namespace airport
