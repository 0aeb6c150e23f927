/*
 * Runs a derived job's CallOnce on a repeating timer. Init reads the period before the first
 * launch, and LaunchIfNeeded and StopIfNeeded then compare the running mark with ShouldRun, so
 * repeated calls change nothing.
 */
#include "game/simulation/core/Cron.h"

#include <cmath>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "rx/TimeOperators.h"

namespace airport {

// The timer's callback holds a plain pointer to this object, so the timer must not outlive it.
Cron::~Cron() { interval.Dispose(); }

void Cron::Init(const CronConfig& config) {
    GetInfoFromConfig(config);
    RegisterListeners();
    LaunchIfNeeded();
}

void Cron::LaunchIfNeeded() {
    if (_isRunning || !ShouldRun()) return;
    LaunchInterval();
    _isRunning = true;
}

void Cron::StopIfNeeded() {
    if (!_isRunning || ShouldRun()) return;
    _isRunning = false;
    interval.Dispose();
}

void Cron::LaunchInterval() {
    interval.Dispose();
    // Written as a negated comparison so that NaN is refused too; infinity is caught by the second
    // test, before the rounding to ticks.
    if (!(_intervalTimer > 0.0f) || !std::isfinite(_intervalTimer)) {
        engine::Debug::LogError("[Cron] No timer started: the period of " + std::to_string(_intervalTimer) +
                                " seconds is not a positive number");
        return;
    }
    const TimeSpan period = TimeSpan::FromTicks(std::llround(static_cast<double>(_intervalTimer) * TimeSpan::TicksPerSecond));
    // Real seconds of the frame clock: unscaled, so a change of the time scale leaves the period as it is.
    interval = rx::Interval(period, rx::Scheduler::MainThreadIgnoreTimeScale()).Subscribe([this](const int64_t& tick) {
        CallForInterval(tick);
    });
    if (owner_) Tinkerholt::AddTo(interval, owner_);
}

void Cron::StopInterval() { interval.Dispose(); }

void Cron::CallForInterval(int64_t /*tick*/) { CallOnce(); }

}  // namespace airport
