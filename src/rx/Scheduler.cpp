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
#include "rx/detail/SaturatingTime.h"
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
        Item item{detail::SaturatingAdd(Clock::Now(), dueTime < TimeSpan::Zero ? TimeSpan::Zero : dueTime), handle,
                  std::move(action)};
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
// The threads start with the first real work and stop at a reset (Quiesce), which is a barrier:
// once it returns no pool thread runs, and nothing queued or posted before it ever runs.
class Pool {
public:
    ~Pool() { StopThreads(); }

    Disposable Post(std::function<void()> action) {
        auto handle = std::make_shared<Cancellable>();
        if (Clock::IsManual()) {
            RunGuarded(action);
            return Disposable(handle);
        }
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                handle->Dispose();  // posted during a reset: dropped with the rest
                return Disposable(handle);
            }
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
        // Shared, so that every run of a periodic action sees the state the previous runs left.
        auto shared = std::make_shared<std::function<void()>>(std::move(action));
        auto fire = [this, shared] {
            if (Clock::IsManual()) {
                RunGuarded(*shared);
            } else {
                Post([shared] { (*shared)(); });
            }
        };
        const double dueTicks = static_cast<double>(detail::SaturatingAdd(Clock::Now(), due).Ticks());
        Disposable handle;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return Disposable::Empty;
            // Added under the pool's lock, so a reset cannot miss a timer added while it runs.
            handle = timers_.Add(dueTicks, std::move(fire), periodic, static_cast<double>(periodTicks));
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

    // Drops the queued work and the timers and joins the threads: work running on a worker
    // finishes, but what it posts is dropped. The next work starts the threads again.
    void Quiesce() {
        if (t_poolThread) throw std::logic_error("the thread pool cannot be reset from one of its own threads");
        std::lock_guard quiescing(quiesceMutex_);
        StopThreads();
        std::lock_guard lock(mutex_);
        stopping_ = false;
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

    // Leaves `stopping_` set: Post and AddTimer drop what they get until the caller clears it.
    void StopThreads() {
        std::vector<std::thread> workers;
        std::thread timerThread;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            workers.swap(workers_);
            timerThread.swap(timerThread_);
            started_ = false;
        }
        workAvailable_.notify_all();
        timerChanged_.notify_all();
        for (auto& worker : workers) worker.join();
        if (timerThread.joinable()) timerThread.join();
        timers_.Clear();
        std::deque<Work> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(work_);
        }
        idle_.notify_all();
        // `dropped` is destroyed here, outside the lock: an action's captures may post or cancel.
    }

    // Called with the mutex held.
    void Start() {
        if (started_) return;
        started_ = true;
        for (int i = 0; i < Scheduler::kThreadPoolSize; ++i) workers_.emplace_back([this] { WorkerLoop(); });
        timerThread_ = std::thread([this] { TimerLoop(); });
    }

    void WorkerLoop() {
        t_poolThread = true;
        std::unique_lock lock(mutex_);
        for (;;) {
            workAvailable_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (stopping_) return;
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
        t_poolThread = true;
        std::unique_lock lock(mutex_);
        while (!stopping_) {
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
            Clock::WaitFor(timerChanged_, lock, detail::TicksToSpan(*due - now));
        }
    }

    static thread_local bool t_poolThread;

    std::mutex quiesceMutex_;  // one reset at a time
    std::mutex mutex_;
    std::condition_variable workAvailable_, idle_, timerChanged_;
    std::deque<Work> work_;     // guarded by mutex_
    int running_ = 0;           // guarded by mutex_
    bool stopping_ = false;     // guarded by mutex_
    bool started_ = false;      // guarded by mutex_
    std::vector<std::thread> workers_;  // guarded by mutex_
    std::thread timerThread_;           // guarded by mutex_
    detail::TimerQueue timers_;  // axis: Clock ticks
};

thread_local bool Pool::t_poolThread = false;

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
