#pragma once
// A frame timer: the sum of the frames' elapsed (scaled) time, or each frame's elapsed time, while
// not paused.
#include "rx/Observable.h"

namespace airport::Orvelle {

class ObservableTimer {
public:
    // Each running sum below `duration`, from `startingTime`, once a frame; then `duration` itself
    // once (whatever the last frame overshot) and completion. Clears the paused flag.
    rx::Observable<float> CumulativeTimeObservable(float duration, float startingTime = 0.0f);
    // Each frame's elapsed time.
    rx::Observable<float> IntervalDeltaTimeObservable();
    void Pause() { *paused_ = true; }
    void Resume() { *paused_ = false; }
    bool Paused() const { return *paused_; }

private:
    std::shared_ptr<bool> paused_ = std::make_shared<bool>(false);
};

}  // namespace airport::Orvelle
