#pragma once
// The airport-wide level of one vehicle kind: the vehicle configuration in force at a game time.
#include <cstdint>
#include <string>

#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/vehicles/GlobalUpgrade.h"

namespace airport {

class EngineVehicleLevel : public GlobalUpgrade<TruckLevelUpgradeInfo, TruckLevelUpgradeLevel> {
public:
    EngineVehicleLevel(TruckLevelUpgradeInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes)
        : GlobalUpgrade(info, std::move(upgradeTimes)) {}

    // The vehicle of the level in effect at `time` (null without a level).
    VehicleInfo* GetVehicleInfo(int64_t time) const { return LevelAtTime(time).Truck(); }
    // At the current game time.
    VehicleInfo* GetVehicleInfo() const;
    // That vehicle when it is a V, else null.
    template <class V>
    V* GetVehicleInfo() const {
        return dynamic_cast<V*>(GetVehicleInfo());
    }

    // "#VARIABLE": the level asked for.
    std::string GetDescription(int level) const override {
        UpgradeTexts::CheckLevel(level, _upgradeLevels.size());
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), std::to_string(level));
    }
};

}  // namespace airport
