#include "rx/TimeOperators.h"

namespace airport::rx {

Observable<int64_t> Timer(TimeSpan dueTime, Scheduler& scheduler) {
    Scheduler* on = &scheduler;
    return Observable<int64_t>::Create([dueTime, on](const ObserverPtr<int64_t>& down) {
        return on->Schedule(dueTime, [down] {
            down->OnNext(0);
            down->OnCompleted();
        });
    });
}

Observable<int64_t> Timer(TimeSpan dueTime, TimeSpan period, Scheduler& scheduler) {
    // A slow tick on the pool can still be running when the next one is due on another worker:
    // the count is taken and queued under one lock and the ticks are delivered by one drain.
    struct Ticks {
        std::mutex mutex;
        int64_t next = 0;  // guarded by mutex
        std::shared_ptr<detail::SerialDrain<int64_t>> drain;
    };
    Scheduler* on = &scheduler;
    return Observable<int64_t>::Create([dueTime, period, on](const ObserverPtr<int64_t>& down) {
        auto ticks = std::make_shared<Ticks>();
        ticks->drain = std::make_shared<detail::SerialDrain<int64_t>>(down, *on);
        auto timer = on->SchedulePeriodic(dueTime, period, [ticks] {
            bool own;
            {
                std::lock_guard lock(ticks->mutex);
                own = ticks->drain->Enqueue(detail::Notification<int64_t>::Next(ticks->next++));
            }
            if (own) detail::SerialDrain<int64_t>::Drain(ticks->drain);
        });
        return Disposable::Create([timer, ticks] {
            timer.Dispose();
            ticks->drain->Stop();
        });
    });
}

Observable<int64_t> Interval(TimeSpan period, Scheduler& scheduler) { return Timer(period, period, scheduler); }

}  // namespace airport::rx
