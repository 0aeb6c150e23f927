#pragma once
// The haul types a runway accepts at a game time. Each purchase also reports the runway's new
// expansion to analytics ("runway_expansion").
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentHaulTypeCompatibility : public EngineEquipmentUpgrade<HaulTypeCompatibilityInfo, HaulTypeCompatibilityUpgradeLevel> {
public:
    EngineEquipmentHaulTypeCompatibility(HaulTypeCompatibilityInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes,
                                         std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The compatible haul types of the level in effect at `time` (none without a level).
    const std::vector<HaulType>& GetHaulTypeCompatibilities(int64_t time) const { return LevelAtTime(time).CompatibleHaulTypes(); }

    // After a purchase, logs "runway_expansion" with "expansion_type", the name of the last haul
    // type in effect now; a level that lists none reports no expansion.
    bool TryUpgrade(FinancialOperationCategory category) override;

    // "#VARIABLE": the level's haul types, short names joined by ", ".
    std::string GetDescription(int level) const override;

    static constexpr const char* kRunwayExpansionEvent = "runway_expansion";
    static constexpr const char* kExpansionTypeParameter = "expansion_type";
};

}  // namespace airport
