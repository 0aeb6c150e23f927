#include "game/services/progression/MissionManager.h"

#include "base/RuntimeRegistry.h"
#include "game/data/core/Utils.h"

namespace airport {
namespace {

DateTime& LastRefresh() {
    static DateTime time = DateTime::UnixEpoch;
    return time;
}
const RuntimeReset kMissionManagerReset("progression.MissionManager", [] { LastRefresh() = DateTime::UnixEpoch; });

}  // namespace

DateTime MissionManager::LastDailyMissionRefreshTime() { return LastRefresh(); }

void MissionManager::SetLastDailyMissionRefreshDate(int64_t date) { LastRefresh() = Utils::ToDateTime(date, DateTimeKind::Utc); }

}  // namespace airport
