#pragma once
// The analytics service stand-in: it takes events as the real service's client does (a name and
// text parameters, in order) and keeps them in memory for the run, where tests read them back.
// Nothing is uploaded or written to disk. Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace airport::platform {

struct AnalyticsServiceEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The answer of the service's dependency check (0 is the only one that lets it run).
enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2, UnavailableMissing = 3,
                              UnavailablePermission = 4, UnavailableUpdating = 5, UnavailableUpdaterequired = 6, UnavailableOther = 7 };
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService {
public:
    // Checks (and would repair) what the service needs on the device; answers on the main thread on
    // a later frame, never inside the call. This machine has nothing to fetch: Available, unless a
    // test set another answer.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);
    static void SetDependencyAnswer(DependencyStatus status);

    static void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters);
    static const std::vector<AnalyticsServiceEvent>& Events();
};

}  // namespace airport::platform
