#pragma once
// The analytics service stand-in: it takes events as the real service's client does (a name and
// text parameters, in order) and keeps them in memory for the run, where tests read them back.
// Nothing is uploaded or written to disk. Main thread only.
#include <string>
#include <utility>
#include <vector>

namespace airport::platform {

struct AnalyticsServiceEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class AnalyticsService {
public:
    static void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters);
    static const std::vector<AnalyticsServiceEvent>& Events();
};

}  // namespace airport::platform
