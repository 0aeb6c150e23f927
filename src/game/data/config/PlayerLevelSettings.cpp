#include "game/data/config/PlayerLevelSettings.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PlayerLevelSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _maxExperience = reader.Int("maxExperience", Bound::NonNegative);
    _maxLevel = reader.Int("maxLevel", 1, Bound::Positive);
    _levelThresholdMode = reader.Int("levelThresholdMode", 0, Bound::NonNegative) == 1 ? LevelThresholdMode::Increment : LevelThresholdMode::Fixed;
    _levelThresholds.clear();
    if (!reader.Has("levelThresholds")) return;
    for (ConfigReader& entry : reader.Children("levelThresholds"))
        _levelThresholds.push_back({entry.Int("level", Bound::Positive), entry.Int("value", Bound::NonNegative), entry.Int("increment", 0)});
}

}  // namespace airport
