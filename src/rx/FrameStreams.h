#pragma once
// Streams driven by the frame loop: frame counts and phases. The streams that count time
// (Timer, Interval) are in rx/TimeOperators.h.
#include <cstdint>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport::rx {

// One value (0) in the Update phase `frameCount` frames after the current one, then completion.
Observable<int64_t> TimerFrame(int frameCount);
// One signal in the next frame's Update phase.
Observable<Unit> NextFrame();

// 0, 1, 2, ... once per run of the frame phase, from the next run on. Never complete.
Observable<int64_t> EveryUpdate();
Observable<int64_t> EveryLateUpdate();
Observable<int64_t> EveryEndOfFrame();

}  // namespace airport::rx
