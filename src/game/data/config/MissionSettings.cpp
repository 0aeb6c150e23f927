/*
 * Loads the daily mission settings, the four mission pools and the daily reward settings. Each
 * pool goes through ReadPool, so all four treat a missing key alike.
 */
#include "game/data/config/MissionSettings.h"

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

void ReadPool(ConfigReader& reader, const char* key, MissionPool& pool) {
    // Resets first, so a missing key leaves an empty, ordered pool with the default limit of 3,
    // not the previous content.
    pool = MissionPool();
    if (!reader.Has(key)) return;
    ConfigReader child = reader.Child(key);
    pool.Read(child);
}

}  // namespace

void MissionSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _dailyMissionDuration = reader.Int("dailyMissionDuration", kDefaultDailyMissionDuration, Bound::Positive);
    _autoCollectDailyMissionsAtEndOfDay = reader.Bool("autoCollectDailyMissionsAtEndOfDay", false);
    ReadPool(reader, "mainMissions", _mainMissions);
    ReadPool(reader, "secondaryMissions", _secondaryMissions);
    ReadPool(reader, "dailyMissions", _dailyMissions);
    ReadPool(reader, "eventMissions", _eventMissions);
    // Unlike the pools, this is not reset: without the key it keeps its current values.
    if (reader.Has("dailyRewardConfig")) {
        ConfigReader child = reader.Child("dailyRewardConfig");
        _dailyRewardConfig.Read(child);
    }
}

}  // namespace airport
