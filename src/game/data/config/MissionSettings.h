#pragma once
// The mission manager's settings: the length of a cycle of daily missions (the new-daily-missions
// notification uses it too) and whether completed daily missions are collected when it ends. The
// mission pools (main, secondary, daily, event) and the daily reward generator join with the
// mission manager, which defines them.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class MissionSettings : public ServerUpdatableConfig {
public:
    static constexpr int32_t kDefaultDailyMissionDuration = 24;

    int32_t DailyMissionDuration() const { return _dailyMissionDuration; }  // hours
    bool AutoCollectDailyMissionsAtEndOfDay() const { return _autoCollectDailyMissionsAtEndOfDay; }

    // The duration must be at least one hour: cycles are scheduled by it.
    void Read(ConfigReader& reader) override;

private:
    int32_t _dailyMissionDuration = kDefaultDailyMissionDuration;
    bool _autoCollectDailyMissionsAtEndOfDay = false;
};

}  // namespace airport
