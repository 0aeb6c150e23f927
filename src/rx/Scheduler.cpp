#include "rx/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "rx/Clock.h"
#include "rx/SerialDisposable.h"
#include "rx/detail/FrameHooks.h"
#include "rx/detail/TimerQueue.h"

namespace airport::rx {
namespace {

struct Cancellable final : IDisposable {
    std::atomic<bool> disposed{false};
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed.load(); }
};

TimeSpan FromSeconds(double seconds) { return TimeSpan(static_cast<int64_t>(std::llround(seconds * 1e7))); }

class ImmediateScheduler final : public Scheduler {
public:
    TimeSpan Now() const override { return Clock::Now(); }
    Disposable Schedule(std::function<void()> action) override {
        action();
        return Disposable::Empty;
    }
    Disposable Schedule(TimeSpan dueTime, std::function<void()> action) override {
        Clock::SleepFor(dueTime);
        action();
        return Disposable::Empty;
    }
    Disposable SchedulePeriodic(TimeSpan, TimeSpan, std::function<void()>) override {
        throw std::logic_error("periodic work on the immediate scheduler would never return");
    }
};

// The trampoline: the outermost Schedule on a thread runs the queue until it is empty.
class CurrentThreadScheduler final : public Scheduler {
public:
    TimeSpan Now() const override { return Clock::Now(); }
    Disposable Schedule(std::function<void()> action) override { return Schedule(TimeSpan::Zero, std::move(action)); }
    Disposable Schedule(TimeSpan dueTime, std::function<void()> action) override {
        auto& t = Trampoline();
        auto handle = std::make_shared<Cancellable>();
        Item item{Clock::Now() + (dueTime < TimeSpan::Zero ? TimeSpan::Zero : dueTime), handle, std::move(action)};
        // Ordered by due time; equal times keep their order.
        auto it = t.queue.end();
        while (it != t.queue.begin() && std::prev(it)->due > item.due) --it;
        t.queue.insert(it, std::move(item));
        if (t.running) return Disposable(handle);
        t.running = true;
        struct Done {
            Queue& q;
            ~Done() { q.running = false; }
        } done{t};
        while (!t.queue.empty()) {
            Item next = std::move(t.queue.front());
            t.queue.pop_front();
            if (next.handle->disposed) continue;
            Clock::SleepFor(next.due - Clock::Now());
            if (next.handle->disposed) continue;
            next.action();
        }
        return Disposable(handle);
    }
    Disposable SchedulePeriodic(TimeSpan, TimeSpan, std::function<void()>) override {
        throw std::logic_error("periodic work on the current-thread scheduler would never return");
    }

private:
    struct Item {
        TimeSpan due;
        std::shared_ptr<Cancellable> handle;
        std::function<void()> action;
    };
    struct Queue {
        bool running = false;
        std::deque<Item> queue;
    };
    static Queue& Trampoline() {
        thread_local Queue queue;
        return queue;
    }
};

class MainThreadScheduler final : public Scheduler {
public:
    explicit MainThreadScheduler(detail::FrameAxis axis) : axis_(axis) {}
    TimeSpan Now() const override {
        return FromSeconds(detail::AxisNow(axis_ == detail::FrameAxis::EndOfFrame ? detail::FrameAxis::Scaled : axis_));
    }
    Disposable Schedule(std::function<void()> action) override {
        return axis_ == detail::FrameAxis::EndOfFrame ? detail::PostToEndOfFrame(std::move(action))
                                                      : detail::PostToMainThread(std::move(action));
    }
    Disposable Schedule(TimeSpan dueTime, std::function<void()> action) override {
        return detail::AddFrameTimer(axis_, dueTime, std::move(action));
    }
    Disposable SchedulePeriodic(TimeSpan dueTime, TimeSpan period, std::function<void()> action) override {
        return detail::AddFrameTimer(axis_, dueTime, std::move(action), true, period);
    }

private:
    detail::FrameAxis axis_;
};

// Worker threads plus one timer thread; the timer thread only hands due work to the workers.
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workAvailable_.notify_all();
        timerChanged_.notify_all();
        for (auto& worker : workers_) worker.join();
        if (timerThread_.joinable()) timerThread_.join();
        timers_.Clear();
    }

    Disposable Post(std::function<void()> action) {
        auto handle = std::make_shared<Cancellable>();
        if (Clock::IsManual()) {
            RunGuarded(action);
            return Disposable(handle);
        }
        {
            std::lock_guard lock(mutex_);
            Start();
            work_.push_back({handle, std::move(action)});
        }
        workAvailable_.notify_one();
        return Disposable(handle);
    }

    Disposable AddTimer(TimeSpan due, std::function<void()> action, bool periodic, TimeSpan period) {
        if (due < TimeSpan::Zero) due = TimeSpan::Zero;
        if (!periodic && due == TimeSpan::Zero) return Post(std::move(action));
        // A zero period would spin; the pool's finest beat is a millisecond.
        int64_t periodTicks = std::max<int64_t>(period.Ticks(), TimeSpan::TicksPerMillisecond);
        auto fire = [this, action = std::move(action)] {
            if (Clock::IsManual()) {
                RunGuarded(action);
            } else {
                Post(action);
            }
        };
        auto handle = timers_.Add(static_cast<double>((Clock::Now() + due).Ticks()), std::move(fire), periodic,
                                  static_cast<double>(periodTicks));
        {
            std::lock_guard lock(mutex_);
            if (!Clock::IsManual()) Start();
        }
        timerChanged_.notify_all();
        return handle;
    }

    bool RunNextTimer(double untilTicks, const std::function<void(double)>& setNow) {
        return timers_.RunNext(untilTicks, setNow, &detail::ReportWorkerError);
    }

    void Wake() {
        { std::lock_guard lock(mutex_); }  // so a timer thread about to wait cannot miss the wake-up
        timerChanged_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return work_.empty() && running_ == 0; });
    }

    void Quiesce() {
        timers_.Clear();
        std::deque<Work> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(work_);
        }
        WaitIdle();
    }

private:
    struct Work {
        std::shared_ptr<Cancellable> handle;
        std::function<void()> action;
    };

    static void RunGuarded(const std::function<void()>& action) {
        try {
            action();
        } catch (...) {
            detail::ReportWorkerError(std::current_exception());
        }
    }

    // Called with the mutex held.
    void Start() {
        if (started_) return;
        started_ = true;
        for (int i = 0; i < Scheduler::kThreadPoolSize; ++i) workers_.emplace_back([this] { WorkerLoop(); });
        timerThread_ = std::thread([this] { TimerLoop(); });
    }

    void WorkerLoop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            workAvailable_.wait(lock, [this] { return stop_ || !work_.empty(); });
            if (stop_) return;
            Work item = std::move(work_.front());
            work_.pop_front();
            ++running_;
            lock.unlock();
            if (!item.handle->disposed) RunGuarded(item.action);
            item = Work{};
            lock.lock();
            --running_;
            if (work_.empty() && running_ == 0) idle_.notify_all();
        }
    }

    void TimerLoop() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            auto due = timers_.EarliestDue();
            if (Clock::IsManual() || !due) {
                timerChanged_.wait(lock);
                continue;
            }
            double now = static_cast<double>(Clock::Now().Ticks());
            if (*due <= now) {
                lock.unlock();
                timers_.RunDue(now, &detail::ReportWorkerError);
                lock.lock();
                continue;
            }
            Clock::WaitFor(timerChanged_, lock, TimeSpan(static_cast<int64_t>(*due - now)));
        }
    }

    std::mutex mutex_;
    std::condition_variable workAvailable_, idle_, timerChanged_;
    std::deque<Work> work_;
    int running_ = 0;
    bool stop_ = false;
    bool started_ = false;
    std::vector<std::thread> workers_;
    std::thread timerThread_;
    detail::TimerQueue timers_;  // axis: Clock ticks
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

class ThreadPoolScheduler final : public Scheduler {
public:
    TimeSpan Now() const override { return Clock::Now(); }
    Disposable Schedule(std::function<void()> action) override { return ThePool().Post(std::move(action)); }
    Disposable Schedule(TimeSpan dueTime, std::function<void()> action) override {
        return ThePool().AddTimer(dueTime, std::move(action), false, {});
    }
    Disposable SchedulePeriodic(TimeSpan dueTime, TimeSpan period, std::function<void()> action) override {
        return ThePool().AddTimer(dueTime, std::move(action), true, period);
    }
};

const RuntimeReset kReset("rx.ThreadPool", [] { ThePool().Quiesce(); });

}  // namespace

Disposable Scheduler::SchedulePeriodic(TimeSpan dueTime, TimeSpan period, std::function<void()> action) {
    // Generic fallback: each run schedules the next one.
    SerialDisposable serial;
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    auto step = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakStep = step;
    *step = [this, serial, shared, weakStep, period] {
        (*shared)();
        if (auto next = weakStep.lock()) serial.Set(Schedule(period, [next] { (*next)(); }));
    };
    serial.Set(Schedule(dueTime, [step] { (*step)(); }));
    return serial.AsDisposable();
}

Scheduler& Scheduler::Immediate() {
    static ImmediateScheduler scheduler;
    return scheduler;
}
Scheduler& Scheduler::CurrentThread() {
    static CurrentThreadScheduler scheduler;
    return scheduler;
}
Scheduler& Scheduler::MainThread() {
    static MainThreadScheduler scheduler(detail::FrameAxis::Scaled);
    return scheduler;
}
Scheduler& Scheduler::MainThreadIgnoreTimeScale() {
    static MainThreadScheduler scheduler(detail::FrameAxis::Unscaled);
    return scheduler;
}
Scheduler& Scheduler::MainThreadRealTime() {
    static MainThreadScheduler scheduler(detail::FrameAxis::Real);
    return scheduler;
}
Scheduler& Scheduler::MainThreadEndOfFrame() {
    static MainThreadScheduler scheduler(detail::FrameAxis::EndOfFrame);
    return scheduler;
}
Scheduler& Scheduler::ThreadPool() {
    static ThreadPoolScheduler scheduler;
    return scheduler;
}

void Scheduler::WaitForThreadPoolIdle() { ThePool().WaitIdle(); }

namespace detail {
bool RunNextPoolTimer(double untilTicks, const std::function<void(double)>& setNow) {
    return ThePool().RunNextTimer(untilTicks, setNow);
}
void WakePoolTimers() { ThePool().Wake(); }
void QuiescePool() { ThePool().Quiesce(); }
}  // namespace detail

}  // namespace airport::rx
