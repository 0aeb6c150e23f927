/*
 * Keeps the process clock in one State: a steady start point, plus a flag and a tick count for
 * manual mode. Now picks its source by the flag, and each mode switch wakes the pool timers once
 * the new mode is set. In manual mode SleepFor goes through Advance, which runs due timers on the
 * calling thread.
 */
#include "rx/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "base/RuntimeRegistry.h"
#include "rx/detail/FrameHooks.h"
#include "rx/detail/SaturatingTime.h"

namespace airport::rx {
namespace {

// The longest a thread blocks in one call: a century is "never" in practice, and it stays far
// enough from the clocks' limits that the standard library's own now() + span cannot overflow.
constexpr TimeSpan kLongestBlock = TimeSpan::FromTicks(TimeSpan::TicksPerDay * 36500);

std::chrono::nanoseconds BlockingSpan(TimeSpan span) {
    if (span <= TimeSpan::Zero) return std::chrono::nanoseconds::zero();
    if (span > kLongestBlock) span = kLongestBlock;
    // A tick is 100 ns. The cap above also keeps this product in range: 36500 days are about
    // 3.2e18 ns, below the int64 limit of about 9.2e18.
    return std::chrono::nanoseconds(span.Ticks() * 100);
}

struct State {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<bool> manual{false};
    std::atomic<int64_t> manualTicks{0};
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("rx.Clock", [] { Clock::UseSteady(); });

}  // namespace

TimeSpan Clock::Now() {
    auto& s = S();
    if (s.manual) return TimeSpan(s.manualTicks.load());
    auto elapsed = std::chrono::steady_clock::now() - s.start;
    return TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
}

void Clock::UseManual(TimeSpan start) {
    // Ticks are stored before the flag, so a thread that sees the switch to manual mode also sees
    // the new start time.
    S().manualTicks = start.Ticks();
    S().manual = true;
    detail::WakePoolTimers();
}

void Clock::UseSteady() {
    S().manual = false;
    S().manualTicks = 0;
    detail::WakePoolTimers();
}

bool Clock::IsManual() { return S().manual; }

void Clock::Advance(TimeSpan span) {
    auto& s = S();
    if (!s.manual) throw std::logic_error("Clock::Advance needs the manual clock (Clock::UseManual)");
    if (span < TimeSpan::Zero) throw std::invalid_argument("Clock::Advance with a negative span");
    const int64_t target = detail::SaturatingAdd(TimeSpan(s.manualTicks.load()), span).Ticks();
    auto setNow = [&s](double dueTicks) {
        auto due = detail::TicksToSpan(std::round(dueTicks)).Ticks();
        // Time only moves forward. If a timer due at 40 sleeps for 80 during an advance to 100,
        // the clock already stands at 120, and neither this step nor the final one below pulls it
        // back.
        if (due > s.manualTicks.load()) s.manualTicks = due;
    };
    while (detail::RunNextPoolTimer(static_cast<double>(target), setNow)) {
    }
    if (target > s.manualTicks.load()) s.manualTicks = target;
}

void Clock::SleepFor(TimeSpan span) {
    if (span <= TimeSpan::Zero) return;
    if (IsManual()) {
        Advance(span);
        return;
    }
    std::this_thread::sleep_for(BlockingSpan(span));
}

void Clock::WaitFor(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, TimeSpan span) {
    // The wait may end early or spuriously and the result is dropped, so the caller must check its
    // condition again.
    condition.wait_for(lock, BlockingSpan(span));
}

}  // namespace airport::rx
