/*
 * Turns a due time into a one-shot timer, after ruling out the cases that must stay silent.
 */
#include "game/data/tinkerholt/ReactiveExtensions.h"

#include "engine/Clock.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace Tinkerholt::ReactiveExtensions {

Observable<Unit> DueTimeObservable(const airport::DateTime& dueTime, std::optional<airport::DateTime> nowTime,
                                   bool skipIfPast) {
    const airport::DateTime now = nowTime ? *nowTime : airport::engine::Clock::Now();
    // Strictly earlier: a due time equal to now still fires with skipIfPast.
    if (skipIfPast && dueTime < now) return airport::rx::Never<Unit>();
    const airport::TimeSpan span = dueTime - now;
    // The limit is inclusive: 45 days 23 hours starts a timer, exactly 46 days does not.
    if (span.Ticks() >= kDueTimeLimitDays * airport::TimeSpan::TicksPerDay) return airport::rx::Never<Unit>();
    return airport::rx::Timer(span, airport::rx::Scheduler::ThreadPool())
        .Select([](const int64_t&) { return Unit{}; })
        .ObserveOnMainThread();
}

}  // namespace Tinkerholt::ReactiveExtensions
