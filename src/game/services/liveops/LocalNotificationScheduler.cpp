#include "game/services/liveops/LocalNotificationScheduler.h"

#include <map>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::map<std::string, ConstructionNotification>& Scheduled() {
    static std::map<std::string, ConstructionNotification> scheduled;
    return scheduled;
}
const RuntimeReset kReset("liveops.LocalNotificationScheduler", [] { Scheduled().clear(); });

std::string IdOf(const std::string& uid) { return LocalNotificationScheduler::kConstructionIdPrefix + uid; }

}  // namespace

void LocalNotificationScheduler::ScheduleConstructionFinished(const std::string& uid, const std::string& nameKey, DateTime localFireTime) {
    Scheduled()[IdOf(uid)] = ConstructionNotification{nameKey, localFireTime};
}

void LocalNotificationScheduler::CancelConstructionFinished(const std::string& uid) { Scheduled().erase(IdOf(uid)); }

std::optional<ConstructionNotification> LocalNotificationScheduler::ScheduledConstructionFinished(const std::string& uid) {
    const auto found = Scheduled().find(IdOf(uid));
    if (found == Scheduled().end()) return std::nullopt;
    return found->second;
}

}  // namespace airport
