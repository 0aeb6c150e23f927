#pragma once
// The fuel storage of a fuel depot and its cost coefficient. Unlike the other upgrades it reads
// the configuration's levels at every call, so that a live event's levels apply as soon as the
// event runs.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/CapacityInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineFuelDepotCapacity : public EngineEquipmentUpgrade<CapacityInfo, CapacityUpgradeLevel> {
public:
    EngineFuelDepotCapacity(CapacityInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the configuration's level in effect at a game time.
    int32_t GetCapacity(int64_t time) const { return LevelAtTime(time).Capacity(); }
    int32_t GetCapacityCostCoefficient(int64_t time) const { return LevelAtTime(time).CapacityCostCoefficient(); }

    // "#VARIABLE": the capacity of a level of the configuration's levels.
    std::string GetDescription(int level) const override {
        return UpgradeTexts::WithVariable(_info->DescriptionKey(),
                                          std::to_string(DescribedLevel(level, _info->UpgradeLevels()).Capacity()));
    }

protected:
    const std::vector<CapacityUpgradeLevel>& LevelsForValues() const override { return _info->UpgradeLevels(); }
};

}  // namespace airport
