/*
 * Drives EngineLoop::RunFrame in two loops, one paced by sleeping and one running back to back
 * with a fixed delta. Both run a frame, call the after-frame hook and only then test for a stop,
 * so even a time limit of zero gives one frame. The stop flag is shared by all runners and is
 * cleared when a loop ends, not when it starts.
 */
#include "engine/HeadlessRunner.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "rx/Clock.h"

namespace airport::engine {
namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

const RuntimeReset kReset("engine.HeadlessRunner", [] { g_stopRequested.store(false); });

}  // namespace

HeadlessRunner::HeadlessRunner(double targetFrameRate) : targetFrameRate_(targetFrameRate) {
    // Negating the comparison also rejects NaN.
    if (!(targetFrameRate > 0.0) || !std::isfinite(targetFrameRate))
        throw std::invalid_argument("HeadlessRunner needs a positive target frame rate");
}

void HeadlessRunner::RequestStop() { g_stopRequested.store(true); }
bool HeadlessRunner::StopRequested() { return g_stopRequested.load(); }

int64_t HeadlessRunner::Run(std::optional<double> maxSeconds) {
    const double interval = 1.0 / targetFrameRate_;
    const TimeSpan intervalSpan = TimeSpan::FromTicks(std::llround(interval * TimeSpan::TicksPerSecond));
    const bool wasPlaying = Application::IsPlaying();
    Application::SetIsPlaying(true);
    // Being a destructor, the clean-up also runs when a frame or the hook throws.
    struct Restore {
        bool playing;
        ~Restore() {
            Application::SetIsPlaying(playing);
            g_stopRequested.store(false);
        }
    } restore{wasPlaying};

    const TimeSpan start = rx::Clock::Now();
    TimeSpan previous = start;
    int64_t frames = 0;
    for (;;) {
        const TimeSpan frameStart = rx::Clock::Now();
        const double delta = frames == 0 ? interval : (frameStart - previous).TotalSeconds();
        previous = frameStart;
        // A clock that stepped backwards gives a negative difference, passed on as 0.
        EngineLoop::RunFrame(delta < 0 ? 0 : delta);
        ++frames;
        if (afterFrame_) afterFrame_();
        if (g_stopRequested.load() || Application::IsQuitting()) break;
        const TimeSpan nextFrame = frameStart + intervalSpan;
        // Stops when the next frame would begin at or past the limit: at 10 frames per second with
        // a limit of 0.3, frames starting at 0, 0.1 and 0.2 run and the count is 3.
        if (maxSeconds && (nextFrame - start).TotalSeconds() >= *maxSeconds - 1e-9) break;
        const TimeSpan now = rx::Clock::Now();
        // A late frame skips the sleep, and as each deadline counts from its own frame's start,
        // lost time is not caught up.
        if (now < nextFrame) rx::Clock::SleepFor(nextFrame - now);
    }
    return frames;
}

int64_t HeadlessRunner::RunUnthrottled(const std::function<bool()>& done, std::optional<double> maxSeconds) {
    const double interval = 1.0 / targetFrameRate_;
    const bool wasPlaying = Application::IsPlaying();
    Application::SetIsPlaying(true);
    struct Restore {
        bool playing;
        ~Restore() {
            Application::SetIsPlaying(playing);
            g_stopRequested.store(false);
        }
    } restore{wasPlaying};

    const TimeSpan start = rx::Clock::Now();
    int64_t frames = 0;
    for (;;) {
        EngineLoop::RunFrame(interval);
        ++frames;
        if (afterFrame_) afterFrame_();
        if (g_stopRequested.load() || Application::IsQuitting()) break;
        // An empty `done` is allowed and leaves the other conditions to end the loop.
        if (done && done()) break;
        if (maxSeconds && (rx::Clock::Now() - start).TotalSeconds() >= *maxSeconds - 1e-9) break;
    }
    return frames;
}

}  // namespace airport::engine
