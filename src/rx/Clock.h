#pragma once
// The one monotonic real-time source of the process. By default it reads the steady clock (time
// since the process started); tests switch to a manual clock and advance it by hand, which fires
// every due thread-pool timer synchronously on the advancing thread, in due order.
#include <condition_variable>
#include <mutex>

#include "base/TimeSpan.h"

namespace airport::rx {

class Clock {
public:
    static TimeSpan Now();
    static void UseManual(TimeSpan start = {});
    // Back to the steady clock (also what the runtime reset does).
    static void UseSteady();
    static bool IsManual();
    // Manual clock only (std::logic_error otherwise); a negative span is an error too. Time is
    // moved to each due timer in turn, so a timer sees Now() equal to its due time. The clock
    // stops at TimeSpan::MaxValue instead of overflowing.
    static void Advance(TimeSpan span);

    // Blocks the calling thread for the span. With the manual clock the thread does not block:
    // the span passes on the manual clock instead, as if the thread had slept. A real sleep or
    // wait lasts at most a century per call, however long the span (spans up to
    // TimeSpan::MaxValue are accepted).
    static void SleepFor(TimeSpan span);
    // Waits on the condition at most the span of real time (the steady clock, in either mode).
    static void WaitFor(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, TimeSpan span);
};

}  // namespace airport::rx
