#pragma once
// One span of the board-backed profiler: its name, its start (seconds since the program started)
// and a stopwatch started when the span is made. The stopwatch reads the engine's real time since
// start-up, so tests drive it with the frame loop.
#include <string>

namespace airport {

class ProfilerSampleInfo {
public:
    ProfilerSampleInfo(std::string name, float startTime);

    const std::string Name;
    const float StartTime;

    // Keeps the error flag; the first stop fixes the elapsed time.
    void Stop(bool onError);
    double ElapsedTime() const;  // seconds
    bool IsRunning() const { return _running; }
    bool Error() const { return _error; }

private:
    double _startedAt = 0;
    double _stoppedAt = 0;
    bool _running = true;
    bool _error = false;
};

}  // namespace airport
