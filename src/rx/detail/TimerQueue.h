#pragma once
// Timers ordered by due time (then by the order they were added), on some time axis that the
// owner chooses (seconds of frame time, of real time, or frame numbers). Thread-safe to add to and
// cancel from any thread; actions run outside the lock.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "rx/Disposable.h"

namespace airport::rx::detail {

class TimerQueue {
public:
    // Slack when comparing due times, so that summed frame deltas (0.1 ten times) reach 1.0.
    static constexpr double kEpsilon = 1e-9;

    TimerQueue();
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // period > 0 makes it periodic: the next due time is the previous one plus the period, or now
    // plus the period when that is already past (a long frame gives one tick, not a burst).
    // period == 0 with `periodic` fires once per RunDue call.
    Disposable Add(double due, std::function<void()> action, bool periodic = false, double period = 0);

    // Runs, in order, each timer due at `now` that was waiting when the call began (timers added
    // by the actions wait for the next call). An exception from an action goes to onError, or
    // propagates when onError is empty; the timers not yet run stay queued.
    void RunDue(double now, const std::function<void(std::exception_ptr)>& onError);
    // Runs the one earliest timer if it is due by `until`, after calling setNow(its due time).
    // Returns false when none is due.
    bool RunNext(double until, const std::function<void(double)>& setNow,
                 const std::function<void(std::exception_ptr)>& onError);

    std::optional<double> EarliestDue() const;
    std::size_t Count() const;
    // Drops every timer without running it.
    void Clear();

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace airport::rx::detail
