/*
 * Turns frame updates into time streams that share one pause flag, so Pause and Resume act on all
 * streams of a timer at once.
 */
#include "game/data/orvelle/ObservableTimer.h"

#include "engine/Time.h"
#include "rx/FrameStreams.h"

namespace airport::Orvelle {

// The flag is cleared by this call, not by subscribing, which also resumes the timer's other
// streams.
rx::Observable<float> ObservableTimer::CumulativeTimeObservable(float duration, float startingTime) {
    *paused_ = false;
    auto paused = paused_;
    return rx::Observable<float>::Create([paused, duration, startingTime](const rx::ObserverPtr<float>& observer) {
        // Made per subscription, so each subscriber counts from startingTime.
        auto sum = std::make_shared<float>(startingTime);
        auto done = std::make_shared<bool>(false);
        return rx::EveryUpdate().Subscribe([observer, paused, duration, sum, done](const int64_t&) {
            if (*done || *paused) return;
            *sum += engine::Time::DeltaTime();
            // With duration 1 and a sum of 0.9, a frame of 0.2 emits 1, not 1.1.
            if (*sum < duration) {
                observer->OnNext(*sum);
                return;
            }
            *done = true;
            observer->OnNext(duration);
            observer->OnCompleted();
        });
    });
}

rx::Observable<float> ObservableTimer::IntervalDeltaTimeObservable() {
    auto paused = paused_;
    return rx::EveryUpdate().Where([paused](const int64_t&) { return !*paused; }).Select([](const int64_t&) { return engine::Time::DeltaTime(); });
}

}  // namespace airport::Orvelle
