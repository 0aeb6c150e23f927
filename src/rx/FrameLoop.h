#pragma once
// The frame phases the engine drives. Everything the library does "on the main thread" (frame-time
// timers, EveryUpdate, DelayFrame, the main-thread queue, the end-of-frame queue) runs inside
// these calls, so tests step frames explicitly and deterministically.
#include <cstdint>
#include <exception>
#include <functional>

namespace airport::rx {

struct FrameInfo {
    int64_t frameCount = 0;
    double time = 0;                  // scaled frame time since start, seconds
    double unscaledTime = 0;          // unscaled frame time since start, seconds
    double realtimeSinceStartup = 0;  // real time, seconds
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
};

class FrameLoop {
public:
    // Before the components' Update: records the frame's times.
    static void BeginFrame(const FrameInfo& info);
    // After the components' Update: EveryUpdate ticks, the frame-time timers (scaled, unscaled,
    // real time), DelayFrame/ThrottleFrame, then the main-thread queue as it stood when the drain
    // began (work posted during the drain runs next frame).
    static void Update();
    // After the components' LateUpdate: EveryLateUpdate ticks.
    static void LateUpdate();
    // The end-of-frame phase: the end-of-frame scheduler's queue and timers, then EveryEndOfFrame.
    static void EndOfFrame();
    // A copy of the current frame's times: safe to read from any thread.
    static FrameInfo Current();
    // Whether the frame numbered `frame` has work waiting for it regardless of time: a frame-count
    // timer (NextFrame, DelayFrame) due by then, or posted main-thread or end-of-frame work. A loop
    // that waits for the next frame's time can run that frame at once.
    static bool HasWorkForFrame(int64_t frame);

    // Exceptions escaping a scheduled action, timer callback or frame tick are passed here (the
    // engine logs them and goes on); with no handler (the default) they propagate out of the
    // phase call, and the work not yet run stays queued.
    static void SetErrorHandler(std::function<void(std::exception_ptr)> handler);
};

}  // namespace airport::rx
