#pragma once
// A number of trucks.
#include <cstdint>
#include <string>

#include "game/data/config/TruckCountUpgradeInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineTruckCount : public EngineEquipmentUpgrade<TruckCountUpgradeInfo, TruckCountUpgradeLevel> {
public:
    EngineTruckCount(TruckCountUpgradeInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    int32_t GetTruckCount(int64_t time) const { return LevelAtTime(time).TruckCount(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), std::to_string(l.TruckCount()));
    }
};

}  // namespace airport
