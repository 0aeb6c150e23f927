#pragma once
// The base of the catalogue's events: a name, whether the event always goes to the backend, and
// its own parameters, built when the event is logged (Analytics::LogEvent appends the mandatory ones).
#include <string>
#include <vector>

#include "game/services/analytics/Analytics.h"

namespace airport {

class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual bool SendToPlayFab() const { return true; }
    virtual std::vector<AnalyticsParameter> FormatParameters() const { return {}; }
};

}  // namespace airport
