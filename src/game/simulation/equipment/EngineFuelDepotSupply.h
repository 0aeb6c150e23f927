#pragma once
// The supply limit of a fuel depot.
#include <cstdint>
#include <string>

#include "game/data/config/SupplyLimitInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineFuelDepotSupply : public EngineEquipmentUpgrade<SupplyLimitInfo, SupplyLimitUpgradeLevel> {
public:
    EngineFuelDepotSupply(SupplyLimitInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetSupplyLimit(int64_t time) const { return LevelAtTime(time).SupplyLimit(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), std::to_string(l.SupplyLimit()));
    }
};

}  // namespace airport
