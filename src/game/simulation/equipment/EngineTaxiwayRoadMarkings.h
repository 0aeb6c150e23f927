#pragma once
// The road markings of a taxiway: its taxi speed bonus.
#include <cstdint>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineTaxiwayRoadMarkings : public EngineEquipmentUpgrade<RoadMarkingsInfo, RoadMarkingsUpgradeLevel> {
public:
    EngineTaxiwayRoadMarkings(RoadMarkingsInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetSpeedBonus(int64_t time) const { return LevelAtTime(time).SpeedBonus(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), NumberFormat::Format(l.SpeedBonus(), {}, CultureInfo::CurrentCulture()));
    }
};

}  // namespace airport
