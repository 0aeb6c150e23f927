#pragma once
// What runs once per process before the first scene: the "app_started" event. The log's level
// is the command line's choice (--log-level), so the release build's filter to errors only is not
// applied here.
#include "game/services/analytics/AnalyticsEvents.h"

namespace airport {

class AppRuntimeInitializer {
public:
    static void OnBeforeSceneLoadRuntimeMethod() { Analytics::LogEvent(AppStartedEvent()); }
};

}  // namespace airport
