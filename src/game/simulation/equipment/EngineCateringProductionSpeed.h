#pragma once
// The meal production of a catering building: meals per game second and its cost coefficient.
#include <cstdint>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineCateringProductionSpeed : public EngineEquipmentUpgrade<ItemProductionInfo, ItemProductionUpgradeLevel> {
public:
    EngineCateringProductionSpeed(ItemProductionInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetProductionSpeed(int64_t time) const { return LevelAtTime(time).ProductionSpeed(); }
    int32_t GetProductionCostCoefficient(int64_t time) const { return LevelAtTime(time).ProductionCostCoefficient(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), NumberFormat::Format(l.ProductionSpeed(), {}, CultureInfo::CurrentCulture()));
    }
};

}  // namespace airport
