#pragma once
// Named stopwatches that long steps (the save load's restores, a ramp's restore) mark by name.
// This build registers no watch, so a mark records nothing and nothing may rely on one: the
// calls stay where the steps are, for a build that measures them.
#include <string>

namespace airport {

class StopwatchManager {
public:
    static void StartWatch(const std::string& name);
    static void StopWatch(const std::string& name);
    static void StopCurrentWatchAndStartWatch(const std::string& name);
    static void ShowWatchReport();
    static void ShowWatchReport(const std::string& watchId);
    // No watch is ever registered: false for every name.
    static bool HasWatch(const std::string& name);
};

}  // namespace airport
