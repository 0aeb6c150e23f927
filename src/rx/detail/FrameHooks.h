#pragma once
// What the schedulers and frame streams register with the frame loop.
#include <cstdint>
#include <exception>
#include <functional>

#include "base/TimeSpan.h"
#include "rx/Disposable.h"

namespace airport::rx::detail {

enum class FrameAxis { Scaled, Unscaled, Real, EndOfFrame };
enum class FramePhase { Update, LateUpdate, EndOfFrame };

// Thread-safe: may be called from any thread.
Disposable PostToMainThread(std::function<void()> action);
Disposable PostToEndOfFrame(std::function<void()> action);
Disposable AddFrameTimer(FrameAxis axis, TimeSpan due, std::function<void()> action, bool periodic = false,
                         TimeSpan period = {});
// Runs the action in the Update phase of the first frame whose frameCount >= frame.
Disposable AtFrame(int64_t frame, std::function<void()> action);
// Runs the action every time the phase runs, from the next run of that phase on.
Disposable EveryPhase(FramePhase phase, std::function<void()> action);
double AxisNow(FrameAxis axis);

// Hands an exception from a worker thread to the main thread's error handling (next Update).
void ReportWorkerError(std::exception_ptr error);

}  // namespace airport::rx::detail

namespace airport::rx::detail {

// The thread pool's timers on the manual clock: runs the earliest one due by `untilTicks` (after
// setNow(its due ticks)); false when none is due. Called by Clock::Advance.
bool RunNextPoolTimer(double untilTicks, const std::function<void(double)>& setNow);
// Wakes the pool's timer thread after the clock changed mode.
void WakePoolTimers();
// Drops the pool's queued work and timers and joins its threads (running work finishes; what it
// posts meanwhile is dropped). std::logic_error when called on a pool thread.
void QuiescePool();

}  // namespace airport::rx::detail
