/*
 * Keeps the logged analytics events and the dependency-check answer in two function-local statics
 * that the static methods of AnalyticsService share. LogEvent appends to the list, Events hands it
 * out, and SetDependencyAnswer changes what later checks report. The function registered for a
 * reset empties the list and puts the answer back to Available.
 */
#include "platform/analytics/AnalyticsService.h"

#include "base/RuntimeRegistry.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

std::vector<AnalyticsServiceEvent>& Logged() {
    static std::vector<AnalyticsServiceEvent> events;
    return events;
}
DependencyStatus& Answer() {
    static DependencyStatus answer = DependencyStatus::Available;
    return answer;
}
const RuntimeReset kReset("platform.AnalyticsService", [] {
    Logged().clear();
    Answer() = DependencyStatus::Available;
});

}  // namespace

void AnalyticsService::LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    Logged().push_back({std::move(name), std::move(parameters)});
}

// The live list, not a copy: it shows later events too, and a LogEvent may reallocate it, which
// invalidates references to its elements.
const std::vector<AnalyticsServiceEvent>& AnalyticsService::Events() { return Logged(); }

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // Read at the call, so a SetDependencyAnswer made before the scheduled callback runs does not
    // change that callback's result.
    const DependencyStatus answer = Answer();
    rx::Scheduler::MainThread().Schedule([answer, onDone = std::move(onDone)] {
        // Invoking an empty std::function would throw std::bad_function_call.
        if (onDone) onDone(answer);
    });
}

void AnalyticsService::SetDependencyAnswer(DependencyStatus status) { Answer() = status; }

}  // namespace airport::platform
