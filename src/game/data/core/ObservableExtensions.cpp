/*
 * Builds funnel-aware and one-shot streams from rx operators; the WhereTrueOnce variants share one
 * filter that passes the first true and completes.
 */
#include "game/data/core/ObservableExtensions.h"

#include "rx/Scheduler.h"
#include "game/data/core/FunnelProgressSource.h"

namespace airport {

rx::Observable<bool> ObservableExtensions::AndNoFunnelIsInProgress(const rx::Observable<bool>& conditions) {
    // Defer looks the funnel source up at each subscription, not when the stream is built, so a
    // source that appears in between is still used.
    return rx::Defer([conditions] {
        const rx::IReadOnlyReactiveProperty<bool>* funnel = FunnelProgressSource::Current();
        rx::Observable<bool> inProgress = funnel ? funnel->AsObservable() : rx::Return(false);
        return rx::CombineLatest(conditions, inProgress, [](bool met, bool funnel) { return met && !funnel; });
    });
}

rx::Observable<bool> ObservableExtensions::WhereTrueOnce(const rx::Observable<bool>& source) {
    return source.Where([](bool v) { return v; }).Take(1);
}

rx::Disposable ObservableExtensions::WhereTrueOnceSubscribe(const rx::Observable<bool>& source,
                                                            std::function<void()> action) {
    return WhereTrueOnce(source).Subscribe([action](const bool&) { action(); });
}

void ObservableExtensions::WhereTrueOnceSubscribeAtEndOfFrame(const rx::Observable<bool>& source,
                                                              std::function<void()> action) {
    // The first true only queues the action; it runs when the end-of-frame scheduler reaches it.
    WhereTrueOnce(source).Subscribe(
        [action](const bool&) { rx::Scheduler::MainThreadEndOfFrame().Schedule(action); });
}

}  // namespace airport
