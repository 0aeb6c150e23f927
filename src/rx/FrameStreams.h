#pragma once
// Streams driven by time and by the frame loop.
#include <cstdint>

#include "base/TimeSpan.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"

namespace airport::rx {

// One value (0) after dueTime, then completion. The default counts scaled frame time on the main
// thread; pass Scheduler::MainThreadIgnoreTimeScale(), MainThreadRealTime() or ThreadPool() for
// unscaled frame time, real time on the main thread, or real time on the pool.
Observable<int64_t> Timer(TimeSpan dueTime, Scheduler& scheduler = Scheduler::MainThread());
// 0 after dueTime, then 1, 2, ... every period. Never completes.
Observable<int64_t> Timer(TimeSpan dueTime, TimeSpan period, Scheduler& scheduler = Scheduler::MainThread());
// 0, 1, 2, ... every period, the first after one period.
Observable<int64_t> Interval(TimeSpan period, Scheduler& scheduler = Scheduler::MainThread());

// One value (0) in the Update phase `frameCount` frames after the current one, then completion.
Observable<int64_t> TimerFrame(int frameCount);
// One signal in the next frame's Update phase.
Observable<Unit> NextFrame();

// 0, 1, 2, ... once per run of the frame phase, from the next run on. Never complete.
Observable<int64_t> EveryUpdate();
Observable<int64_t> EveryLateUpdate();
Observable<int64_t> EveryEndOfFrame();

}  // namespace airport::rx
