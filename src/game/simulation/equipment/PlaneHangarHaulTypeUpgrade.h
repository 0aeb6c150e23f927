#pragma once
// The hauls whose aircraft a plane hangar can hold, one more with each level bought.
#include <cstdint>
#include <string>

#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class PlaneHangarHaulTypeUpgrade : public EngineEquipmentUpgrade<PlaneHangarHaulTypeUpgradeInfo, PlaneHangarHaulTypeUpgradeLevel> {
public:
    PlaneHangarHaulTypeUpgrade(PlaneHangarHaulTypeUpgradeInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The haul of the level in effect at a game time.
    airport::HaulType GetHaulType(int64_t time) const { return LevelAtTime(time).HaulType(); }

    // The hangar screen shows the hauls themselves: no text.
    std::string GetDescription(int level) const override {
        (void)level;
        return std::string();
    }
};

}  // namespace airport
