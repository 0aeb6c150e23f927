#pragma once
// The mission manager's settings: the length of a cycle of daily missions in real-time hours (the
// new-daily-missions notification uses it too), whether completed daily missions are collected
// when it ends, the four pools (main, secondary, daily, event) and the generator of the big daily
// reward.
//
// Content-pack form: {"$type": "MissionSettings", "dailyMissionDuration" (hours, at least 1,
// default 24), "autoCollectDailyMissionsAtEndOfDay", "mainMissions", "secondaryMissions",
// "dailyMissions", "eventMissions" (each a MissionPool, optional: empty), "dailyRewardConfig" (a
// reward collection generator, optional)}.
#include <cstdint>

#include "game/data/config/MissionPool.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class MissionSettings : public ServerUpdatableConfig {
public:
    static constexpr int32_t kDefaultDailyMissionDuration = 24;

    int32_t DailyMissionDuration() const { return _dailyMissionDuration; }  // hours
    bool AutoCollectDailyMissionsAtEndOfDay() const { return _autoCollectDailyMissionsAtEndOfDay; }
    MissionPool& MainMissions() { return _mainMissions; }
    MissionPool& SecondaryMissions() { return _secondaryMissions; }
    MissionPool& DailyMissions() { return _dailyMissions; }
    MissionPool& EventMissions() { return _eventMissions; }
    const RewardCollectionGenerator& DailyRewardConfig() const { return _dailyRewardConfig; }
    RewardCollectionGenerator& MutableDailyRewardConfig() { return _dailyRewardConfig; }

    // The duration must be at least one hour: cycles are scheduled by it.
    void Read(ConfigReader& reader) override;
    void SetDailyMissionDuration(int32_t hours) { _dailyMissionDuration = hours; }
    void SetAutoCollectDailyMissionsAtEndOfDay(bool value) { _autoCollectDailyMissionsAtEndOfDay = value; }

private:
    int32_t _dailyMissionDuration = kDefaultDailyMissionDuration;
    bool _autoCollectDailyMissionsAtEndOfDay = false;
    MissionPool _mainMissions;
    MissionPool _secondaryMissions;
    MissionPool _dailyMissions;
    MissionPool _eventMissions;
    RewardCollectionGenerator _dailyRewardConfig;
};

}  // namespace airport
