#include "game/data/config/MissionSettings.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void MissionSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _dailyMissionDuration = reader.Int("dailyMissionDuration", kDefaultDailyMissionDuration, Bound::Positive);
    _autoCollectDailyMissionsAtEndOfDay = reader.Bool("autoCollectDailyMissionsAtEndOfDay", false);
}

}  // namespace airport
