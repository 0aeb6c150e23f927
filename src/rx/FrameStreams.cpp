/*
 * Turns the frame loop's callbacks into cold streams: nothing is queued until someone subscribes,
 * and each subscription registers its own callback.
 */
#include "rx/FrameStreams.h"

#include "rx/FrameLoop.h"
#include "rx/detail/FrameHooks.h"

namespace airport::rx {
namespace {

Observable<int64_t> EveryPhase(detail::FramePhase phase) {
    return Observable<int64_t>::Create([phase](const ObserverPtr<int64_t>& down) {
        // The counter lives in the callback, so each subscriber counts from 0.
        return detail::EveryPhase(phase, [down, count = int64_t{0}]() mutable { down->OnNext(count++); });
    });
}

}  // namespace

Observable<int64_t> TimerFrame(int frameCount) {
    return Observable<int64_t>::Create([frameCount](const ObserverPtr<int64_t>& down) {
        // The frame is read at subscription: subscribing in frame 40 with 3 targets 43, and a
        // negative count acts as 0.
        return detail::AtFrame(FrameLoop::Current().frameCount + (frameCount < 0 ? 0 : frameCount), [down] {
            down->OnNext(0);
            down->OnCompleted();
        });
    });
}

Observable<Unit> NextFrame() { return TimerFrame(1).AsUnitObservable(); }

Observable<int64_t> EveryUpdate() { return EveryPhase(detail::FramePhase::Update); }
Observable<int64_t> EveryLateUpdate() { return EveryPhase(detail::FramePhase::LateUpdate); }
Observable<int64_t> EveryEndOfFrame() { return EveryPhase(detail::FramePhase::EndOfFrame); }

}  // namespace airport::rx
