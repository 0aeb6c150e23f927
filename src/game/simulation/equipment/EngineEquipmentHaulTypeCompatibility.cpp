/*
 * Extends the shared upgrade purchase with an analytics report and fills the level's haul types
 * into the description text.
 */
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"

#include "game/data/tinkerholt/EnumNames.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

bool EngineEquipmentHaulTypeCompatibility::TryUpgrade(FinancialOperationCategory category) {
    if (!EngineEquipmentUpgrade::TryUpgrade(category)) return false;
    // Read only after the base purchase succeeds, so a refused one reports nothing; back() makes
    // the order of the level's list decide the reported name.
    const std::vector<HaulType>& haulTypes = GetHaulTypeCompatibilities(GameEngine::GetTime());
    if (!haulTypes.empty()) {
        Analytics::LogEvent(kRunwayExpansionEvent, false, false,
                            {{kExpansionTypeParameter, Tinkerholt::Extensions::EnumNames<HaulType>::Name(haulTypes.back())}});
    }
    return true;
}

std::string EngineEquipmentHaulTypeCompatibility::GetDescription(int level) const {
    return UpgradeTexts::WithVariable(_info->DescriptionKey(), DescribedLevel(level, _upgradeLevels).GetFormattedValue());
}

}  // namespace airport
