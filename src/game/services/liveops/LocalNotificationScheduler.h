#pragma once
// The local notifications the game leaves with the device. The device's notification service is
// a platform stand-in still to come; the scheduled notifications are held here until it exists.
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace airport {

// A construction-finished notification: the buildable's name key and when (local time) it fires.
struct ConstructionNotification {
    std::string nameKey;
    DateTime fireTime;
};

class LocalNotificationScheduler {
public:
    static constexpr const char* kConstructionIdPrefix = "construction_";

    // Replaces any notification of the uid.
    static void ScheduleConstructionFinished(const std::string& uid, const std::string& nameKey, DateTime localFireTime);
    static void CancelConstructionFinished(const std::string& uid);
    static std::optional<ConstructionNotification> ScheduledConstructionFinished(const std::string& uid);
};

}  // namespace airport
