#pragma once
// The wear reduction of a runway, taxiway or ramp: the share of each wear increase taken off.
#include <cstdint>
#include <string>

#include "game/data/config/WearReductionInfo.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentWearReduction : public EngineEquipmentUpgrade<WearReductionInfo, WearReductionUpgradeLevel> {
public:
    EngineEquipmentWearReduction(WearReductionInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The value of the level in effect at a game time.
    float GetReductionPercentage(int64_t time) const { return LevelAtTime(time).ReductionPercentage(); }
    // The value of the current level.
    float GetReductionPercentage() const { return CurrentLevelOrDefault().ReductionPercentage(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(),
                                          Tinkerholt::Extensions::Numbers::ToPercentageDisplay(l.ReductionPercentage()));
    }
};

}  // namespace airport
