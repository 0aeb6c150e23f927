#pragma once
// The meal storage of a catering building and its cost coefficient.
#include <cstdint>
#include <string>

#include "game/data/config/CapacityInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineCateringCapacity : public EngineEquipmentUpgrade<CapacityInfo, CapacityUpgradeLevel> {
public:
    EngineCateringCapacity(CapacityInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetCapacity(int64_t time) const { return LevelAtTime(time).Capacity(); }
    int32_t GetCapacityCostCoefficient(int64_t time) const { return LevelAtTime(time).CapacityCostCoefficient(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), std::to_string(l.Capacity()));
    }
};

}  // namespace airport
