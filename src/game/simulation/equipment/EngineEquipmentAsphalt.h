#pragma once
// The asphalt of a runway, taxiway or ramp: its taxi speed bonus and added maximum wear resistance.
#include <cstdint>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentAsphalt : public EngineEquipmentUpgrade<AsphaltInfo, AsphaltUpgradeLevel> {
public:
    EngineEquipmentAsphalt(AsphaltInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetSpeedBonus(int64_t time) const { return LevelAtTime(time).SpeedBonus(); }
    int32_t GetResistanceBonus(int64_t time) const { return LevelAtTime(time).ResistanceBonus(); }
    // The value of the current level.
    float GetSpeedBonus() const { return CurrentLevelOrDefault().SpeedBonus(); }
    int32_t GetResistanceBonus() const { return CurrentLevelOrDefault().ResistanceBonus(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), NumberFormat::Format(l.SpeedBonus(), {}, CultureInfo::CurrentCulture()));
    }
};

}  // namespace airport
