#pragma once
// Where and when work runs. The schedulers are process-wide singletons:
//  Immediate                 runs at once on the calling thread (a delay blocks the thread, see
//                            Clock::SleepFor);
//  CurrentThread             a trampoline: work scheduled while other work runs on this thread
//                            waits until that work is done, in order;
//  MainThread                the frame loop's queue, drained in FrameLoop::Update (thread-safe to
//                            post into); delays count scaled frame time;
//  MainThreadIgnoreTimeScale as MainThread, delays count unscaled frame time;
//  MainThreadRealTime        as MainThread, delays count real time (Clock);
//  MainThreadEndOfFrame      runs in FrameLoop::EndOfFrame; delays count scaled frame time;
//  ThreadPool                a small fixed pool of worker threads; delays count real time.
//                            With the manual clock the pool runs work at once on the calling
//                            thread and its timers fire inside Clock::Advance, so tests are
//                            deterministic. A periodic run that outlasts its period may overlap
//                            the next on another worker (all runs share one action, so one
//                            state); the library's streams serialise their deliveries. A runtime
//                            reset joins the pool's threads and drops all work and timers, even
//                            what running work posts meanwhile; new work starts them again.
#include <functional>

#include "base/TimeSpan.h"
#include "rx/Disposable.h"

namespace airport::rx {

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // The scheduler's own clock (frame time for the main-thread schedulers).
    virtual TimeSpan Now() const = 0;
    virtual Disposable Schedule(std::function<void()> action) = 0;
    // A negative delay counts as zero.
    virtual Disposable Schedule(TimeSpan dueTime, std::function<void()> action) = 0;
    // First run after dueTime, then every period. The main-thread and pool schedulers keep the
    // beat (no drift) but never run one timer twice in the same frame or burst to catch up.
    virtual Disposable SchedulePeriodic(TimeSpan dueTime, TimeSpan period, std::function<void()> action);

    static Scheduler& Immediate();
    static Scheduler& CurrentThread();
    static Scheduler& MainThread();
    static Scheduler& MainThreadIgnoreTimeScale();
    static Scheduler& MainThreadRealTime();
    static Scheduler& MainThreadEndOfFrame();
    static Scheduler& ThreadPool();

    // Blocks until the pool has no queued or running work (real threads only; with the manual
    // clock the pool never has any). For tests and shutdown.
    static void WaitForThreadPoolIdle();
    static constexpr int kThreadPoolSize = 4;
};

}  // namespace airport::rx
