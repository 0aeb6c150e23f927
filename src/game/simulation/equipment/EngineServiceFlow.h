#pragma once
// The service flow of a service building; the info's flow type tells how its base flow reads.
#include <cstdint>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineServiceFlow : public EngineEquipmentUpgrade<FlowUpgradeInfo, FlowUpgradeLevel> {
public:
    EngineServiceFlow(FlowUpgradeInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    airport::FlowType FlowType() const { return _info->FlowType(); }

    // The value of the level in effect at a game time.
    float GetBaseFlow(int64_t time) const { return LevelAtTime(time).Flow(); }

    std::string GetDescription(int level) const override {
        const auto& l = DescribedLevel(level, _upgradeLevels);
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), NumberFormat::Format(l.Flow(), {}, CultureInfo::CurrentCulture()));
    }
};

}  // namespace airport
