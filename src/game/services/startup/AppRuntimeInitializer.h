#pragma once
// What runs once per process before the first scene: the "app_started" event. The log's level
// is the command line's choice (--log-level), so the release build's filter to errors only is not
// applied here.
#include "game/services/analytics/Analytics.h"

namespace airport {

class AppRuntimeInitializer {
public:
    static constexpr const char* kAppStartedEvent = "app_started";
    static void OnBeforeSceneLoadRuntimeMethod() { Analytics::LogEvent(kAppStartedEvent, false, false, {}); }
};

}  // namespace airport
