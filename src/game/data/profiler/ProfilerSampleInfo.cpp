/*
 * Times one span on the engine's real-time clock, from construction to the first stop.
 */
#include "game/data/profiler/ProfilerSampleInfo.h"

#include "engine/Time.h"

namespace airport {

ProfilerSampleInfo::ProfilerSampleInfo(std::string name, float startTime)
    : Name(std::move(name)), StartTime(startTime), _startedAt(engine::Time::RealtimeSinceStartupAsDouble()) {}

void ProfilerSampleInfo::Stop(bool onError) {
    // Set before the running check, so a repeated stop can still change the flag but not the end
    // time.
    _error = onError;
    if (!_running) return;
    _running = false;
    _stoppedAt = engine::Time::RealtimeSinceStartupAsDouble();
}

double ProfilerSampleInfo::ElapsedTime() const {
    return (_running ? engine::Time::RealtimeSinceStartupAsDouble() : _stoppedAt) - _startedAt;
}

}  // namespace airport
