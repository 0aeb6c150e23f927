/*
 * Accepts every stopwatch call and does nothing; no name is stored, so a lookup gives false even
 * for a name just started.
 */
#include "game/data/profiler/StopwatchManager.h"

namespace airport {

void StopwatchManager::StartWatch(const std::string& /*name*/) {}
void StopwatchManager::StopWatch(const std::string& /*name*/) {}
void StopwatchManager::StopCurrentWatchAndStartWatch(const std::string& /*name*/) {}
void StopwatchManager::ShowWatchReport() {}
void StopwatchManager::ShowWatchReport(const std::string& /*watchId*/) {}
bool StopwatchManager::HasWatch(const std::string& /*name*/) { return false; }

}  // namespace airport
