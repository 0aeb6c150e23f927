#pragma once
// The game's own stream helpers: tutorial-aware filters and one-shot subscriptions.
#include <functional>

#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {

class ObservableExtensions {
public:
    // True when the conditions are met and no tutorial funnel runs (FunnelManager's
    // AFunnelIsInProgress; with no funnel manager in the scene, none runs). Recomputed when either changes.
    static rx::Observable<bool> AndNoFunnelIsInProgress(const rx::Observable<bool>& conditions);
    // The first true value, then completion.
    static rx::Observable<bool> WhereTrueOnce(const rx::Observable<bool>& source);
    static rx::Disposable WhereTrueOnceSubscribe(const rx::Observable<bool>& source, std::function<void()> action);
    // Runs the action once, at the end of the frame in which the first true value arrived. Cannot be cancelled.
    static void WhereTrueOnceSubscribeAtEndOfFrame(const rx::Observable<bool>& source, std::function<void()> action);

    template <class T>
    static rx::Observable<T> TakeFirst(const rx::Observable<T>& source) {
        return source.Take(1);
    }
};

// Profiling hooks of streams. Measuring streams is switched off: each gives the stream back unchanged.
class InstrumentsReactiveExtensions {
public:
    template <class T, class Name>
    static rx::Observable<T> MeasureObservable(const rx::Observable<T>& source, const Name&) {
        return source;
    }
    template <class T, class Name>
    static rx::Observable<T> StartMeasureOnDo(const rx::Observable<T>& source, const Name&) {
        return source;
    }
    template <class T, class Name>
    static rx::Observable<T> StartMeasureOnSubscribe(const rx::Observable<T>& source, const Name&) {
        return source;
    }
    template <class T, class Name>
    static rx::Observable<T> StopMeasureOnDo(const rx::Observable<T>& source, const Name&) {
        return source;
    }
    template <class T, class Name>
    static rx::Observable<T> StopMeasureOnEnd(const rx::Observable<T>& source, const Name&) {
        return source;
    }
};

}  // namespace airport
