#pragma once
// Frames in which only unscaled time passes, long enough for a rewarded ad of the ad SDK's local
// stand-in to load, show, and complete one second after it closes (its timers count unscaled
// time). The device clock, the real-time clock and scaled time stay where they were, so a test
// that measures game or device time around an ad sees only what the ad did.
#include <cmath>

#include "engine/EngineLoop.h"
#include "engine/Time.h"

namespace airport::engine::testing {

inline void StepAdTime(double seconds = 2.0) {
    const float scale = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    const int frames = static_cast<int>(std::ceil(seconds / 0.25));
    for (int i = 0; i < frames; ++i) EngineLoop::RunFrame(0.25);
    Time::SetTimeScale(scale);
}

}  // namespace airport::engine::testing
