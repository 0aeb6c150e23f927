#pragma once
// A timer in minutes. The upgrade factory makes no object of this kind; it only describes its levels.
#include <cstdint>
#include <string>

#include "base/TimeSpan.h"
#include "game/data/config/TimerUpgradeInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentTimer : public EngineEquipmentUpgrade<TimerUpgradeInfo, TimerUpgradeLevel> {
public:
    EngineEquipmentTimer(TimerUpgradeInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), TimeSpan::FromMinutes(static_cast<double>(l.Timer())).ToString());
    }
};

}  // namespace airport
