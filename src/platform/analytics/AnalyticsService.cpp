#include "platform/analytics/AnalyticsService.h"

#include "base/RuntimeRegistry.h"

namespace airport::platform {
namespace {

std::vector<AnalyticsServiceEvent>& Logged() {
    static std::vector<AnalyticsServiceEvent> events;
    return events;
}
const RuntimeReset kReset("platform.AnalyticsService", [] { Logged().clear(); });

}  // namespace

void AnalyticsService::LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    Logged().push_back({std::move(name), std::move(parameters)});
}

const std::vector<AnalyticsServiceEvent>& AnalyticsService::Events() { return Logged(); }

}  // namespace airport::platform
