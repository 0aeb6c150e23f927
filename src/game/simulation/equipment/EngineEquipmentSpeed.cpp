/*
 * Turns the purchase times of a speed upgrade into passengers per minute and words a level's speed
 * for display.
 */
#include "game/simulation/equipment/EngineEquipmentSpeed.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"

namespace airport {

float EngineEquipmentSpeed::GetSpeed(int64_t time) const {
    if (_upgradeLevels.empty()) return SpeedUpgradeLevel::kDefaultSpeedInMin;
    const int levelCount = static_cast<int>(_upgradeLevels.size());
    int count = PurchasesAtOrBefore(time);
    if (count == 0) {
        engine::Debug::LogError(kSpeedInThePastError + std::to_string(time));
        count = 1;
    } else if (count > levelCount) {
        engine::Debug::LogError(kDuplicateUpgradesError + Id());
        count = levelCount;
    }
    // Levels are counted from 1 but stored from 0: two purchases by `time` read index 1. The
    // corrections above keep the index between 0 and levelCount - 1.
    return _upgradeLevels[static_cast<size_t>(count - 1)].Speed();
}

std::string EngineEquipmentSpeed::GetDescription(int level) const {
    const SpeedUpgradeLevel& described = DescribedLevel(level, _upgradeLevels);
    return UpgradeTexts::WithVariable(_info->DescriptionKey(), NumberFormat::Format(described.Speed(), {}, CultureInfo::CurrentCulture()));
}

}  // namespace airport
