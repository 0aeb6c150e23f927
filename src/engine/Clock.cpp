#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

// Atomics: the log reads the clock from any thread.
std::atomic<bool> gManual{false};
std::atomic<int64_t> gManualTicks{0};

const RuntimeReset kReset("engine.Clock", [] { Clock::UseSystem(); });
// Texts parsed without a date fall on today: the base layer asks this clock, so device time has
// one source.
const bool kTodayInstalled = (DateTime::InstallDeviceTodaySource([] { return Clock::Now(); }), true);

}  // namespace

int64_t Clock::UtcNowTicks() {
    if (gManual.load(std::memory_order_acquire)) return gManualTicks.load(std::memory_order_acquire);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

DateTime Clock::UtcNow() { return DateTime(UtcNowTicks(), DateTimeKind::Utc); }

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetManual(DateTime utc) {
    SetManualTicks(utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime().Ticks() : utc.Ticks());
}

void Clock::SetManualTicks(int64_t utcTicks) {
    gManualTicks.store(utcTicks, std::memory_order_release);
    gManual.store(true, std::memory_order_release);
}

void Clock::Advance(TimeSpan delta) {
    if (!IsManual()) throw std::logic_error("Clock::Advance needs the manual clock (Clock::SetManual)");
    gManualTicks.fetch_add(delta.Ticks(), std::memory_order_acq_rel);
}

bool Clock::IsManual() { return gManual.load(std::memory_order_acquire); }

void Clock::UseSystem() { gManual.store(false, std::memory_order_release); }

}  // namespace airport::engine
