#pragma once
// The passenger speed of a piece of equipment: passengers per minute at a game time.
#include <cstdint>
#include <string>

#include "game/data/config/SpeedInfo.h"
#include "game/simulation/equipment/EngineEquipmentUpgrade.h"

namespace airport {

class EngineEquipmentSpeed : public EngineEquipmentUpgrade<SpeedInfo, SpeedUpgradeLevel> {
public:
    EngineEquipmentSpeed(SpeedInfo* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(upgradeTimes), std::move(buildableId)) {}

    // The speed of the level in effect at `time`. A time before the first purchase logs an error and
    // reads level 0; more purchases than levels log "Duplicate upgrades on buildable <id>" and read
    // the last level. Without a level: the default speed (never 0, since times divide by it).
    float GetSpeed(int64_t time) const;

    // "#VARIABLE": the level's speed per minute.
    std::string GetDescription(int level) const override;

    static constexpr const char* kSpeedInThePastError = "Attempting to check engine speed in the past! Time is ";
    static constexpr const char* kDuplicateUpgradesError = "Duplicate upgrades on buildable ";
};

}  // namespace airport
