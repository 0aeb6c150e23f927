#pragma once
// Frame time, as the engine exposes it. All values are those of the current frame (read between
// frames: of the last frame), except RealtimeSinceStartup, which reads the real-time clock.
//
// Frames are counted from 1 (the first frame's callbacks see FrameCount() == 1). Each frame the
// unscaled delta is the measured (or stepped) time since the previous frame; the scaled delta is
// min(unscaled, MaximumDeltaTime) * TimeScale. time() sums the scaled deltas, UnscaledTime() the
// unscaled ones.
#include <cstdint>

namespace airport::engine {

class Time {
public:
    // The engine's `time` (a method cannot share the class's name, hence lower case here).
    static float time();
    static double TimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static int FrameCount();
    // Seconds of real time (rx::Clock, monotonic, manual in tests) since start-up.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();

    static float TimeScale();
    // 0..100; anything else (or NaN) throws std::invalid_argument. 0 freezes scaled time.
    static void SetTimeScale(float scale);
    // Upper bound of one frame's (unscaled) delta before scaling; default 1/3 s.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);  // must be > 0 (std::invalid_argument)

private:
    friend class EngineLoop;
    // Starts a new frame whose real duration was `unscaledDelta` seconds.
    static void AdvanceFrame(double unscaledDelta);
};

}  // namespace airport::engine
