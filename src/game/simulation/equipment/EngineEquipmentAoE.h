#pragma once
// The area of effect of a fuel depot: the radius within which fuel stations draw from it.
#include <cstdint>
#include <string>

#include "game/data/config/AoEInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentAoE : public EngineEquipmentUpgrade<AoEInfo, AoEUpgradeLevel> {
public:
    EngineEquipmentAoE(AoEInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetAoERadius(int64_t time) const { return LevelAtTime(time).AoERadius(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), std::to_string(l.AoERadius()));
    }
};

}  // namespace airport
