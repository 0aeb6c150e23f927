#pragma once
// The mission manager as far as the save loader needs it so far: the date of the last renewal of
// the daily missions, which the loader restores. The missions themselves, their pools and their
// renewal come with the progression's mission model.
#include <cstdint>

#include "base/DateTime.h"

namespace airport {

class MissionManager {
public:
    // The last renewal of the daily missions (UTC); the Unix epoch until one is set.
    static DateTime LastDailyMissionRefreshTime();
    // The saved date of that renewal, in seconds read as UTC.
    static void SetLastDailyMissionRefreshDate(int64_t date);
};

}  // namespace airport
