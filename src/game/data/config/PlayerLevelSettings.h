#pragma once
// The player levels' thresholds: the experience at which each level from 2 starts (entry i is
// level i + 2; level 1 starts at 0), the highest level and the cap of the experience. The level
// rewards of each level come with the progression's level manager.
#include <cstdint>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayerLevelSettings : public ServerUpdatableConfig {
public:
    enum class LevelThresholdMode { Fixed = 0, Increment = 1 };
    struct LevelThreshold {
        int32_t level = 0;      // the level that starts here
        int32_t value = 0;      // the experience at which it starts
        int32_t increment = 0;  // an authoring aid; the level logic does not read it
    };

    int32_t MaxExperience() const { return _maxExperience; }
    int32_t MaxLevel() const { return _maxLevel; }
    LevelThresholdMode ThresholdMode() const { return _levelThresholdMode; }
    const std::vector<LevelThreshold>& LevelThresholds() const { return _levelThresholds; }
    void Read(ConfigReader& reader) override;

private:
    int32_t _maxExperience = 0;
    int32_t _maxLevel = 1;
    LevelThresholdMode _levelThresholdMode = LevelThresholdMode::Fixed;
    std::vector<LevelThreshold> _levelThresholds;
};

}  // namespace airport
