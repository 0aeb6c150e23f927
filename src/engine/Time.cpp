/*
 * Keeps the frame clock in one State, which AdvanceFrame moves on and the getters read; real time
 * comes from rx::Clock instead. A runtime reset replaces the whole State, so the time scale and
 * the delta limit return to their defaults too.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/RuntimeRegistry.h"
#include "rx/Clock.h"

namespace airport::engine {
namespace {

struct State {
    int64_t frameCount = 0;
    // Summed as double: near 100000 s a float moves in steps of about 0.008 s and would distort
    // small deltas.
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.Time", [] { S() = State{}; });

}  // namespace

float Time::time() { return static_cast<float>(S().time); }
double Time::TimeAsDouble() { return S().time; }
float Time::UnscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return S().unscaledTime; }
float Time::DeltaTime() { return S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
int Time::FrameCount() { return static_cast<int>(S().frameCount); }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
double Time::RealtimeSinceStartupAsDouble() { return rx::Clock::Now().TotalSeconds(); }
float Time::TimeScale() { return S().timeScale; }

void Time::SetTimeScale(float scale) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f && scale <= 100.0f))
        throw std::invalid_argument("Time scale must be between 0 and 100, got " + std::to_string(scale));
    S().timeScale = scale;
}

float Time::MaximumDeltaTime() { return S().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw std::invalid_argument("Maximum delta time must be positive, got " + std::to_string(seconds));
    S().maximumDeltaTime = seconds;
}

void Time::AdvanceFrame(double unscaledDelta) {
    State& s = S();
    // A negative, NaN or infinite delta counts as 0, but the frame is still counted.
    if (!(unscaledDelta >= 0.0) || !std::isfinite(unscaledDelta)) unscaledDelta = 0.0;
    ++s.frameCount;
    // With the defaults and a scale of 2, a 0.5 s frame adds about 0.667 s to `time` and 0.5 s to
    // `unscaledTime`.
    const double scaled = std::min(unscaledDelta, static_cast<double>(s.maximumDeltaTime)) * s.timeScale;
    s.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    s.deltaTime = static_cast<float>(scaled);
    s.time += scaled;
    s.unscaledTime += unscaledDelta;
}

}  // namespace airport::engine
