/*
 * Collects callbacks posted from various threads and runs them inside the phase calls. BeginFrame
 * stores the frame's times; Update, LateUpdate and EndOfFrame then copy them and run what has come
 * due against that copy, so BeginFrame has to come first in a frame. All queues live in one shared
 * State, whose mutex covers just the frame times and the error handler. The detail functions at
 * the end are how other code adds work to these queues.
 */
#include "rx/FrameLoop.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "base/RuntimeRegistry.h"
#include "rx/Clock.h"
#include "rx/detail/FrameHooks.h"
#include "rx/detail/TimerQueue.h"

namespace airport::rx {
namespace {

using ErrorHandler = std::function<void(std::exception_ptr)>;

// One piece of work posted to a queue; cancelling it keeps its place but skips it.
struct Posted final : IDisposable {
    explicit Posted(std::function<void()> a) : action(std::move(a)) {}
    std::function<void()> action;  // touched only by the draining thread after posting
    // Set by a cancelling handle and also by Drain as it takes the item, so the handle reads as
    // disposed from just before the action starts.
    std::atomic<bool> disposed{false};
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed.load(); }
};

class WorkQueue {
public:
    Disposable Post(std::function<void()> action) {
        auto item = std::make_shared<Posted>(std::move(action));
        std::lock_guard lock(mutex_);
        items_.push_back(item);
        return Disposable(item);
    }
    // Runs what was queued when the drain began; on a propagating exception the rest stays.
    void Drain(const ErrorHandler& onError) {
        // Fixing the count up front bounds the drain: with 3 items queued and the first posting a
        // fourth, the loop still ends after 3, so an action that reposts itself cannot hold up the
        // frame.
        std::size_t count;
        {
            std::lock_guard lock(mutex_);
            count = items_.size();
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Posted> item;
            {
                // Locked for each pop and released before the action runs, because an action may
                // post to this same queue and the mutex is not recursive.
                std::lock_guard lock(mutex_);
                // An action may have cleared the queue, leaving fewer items than were counted.
                if (items_.empty()) return;
                item = std::move(items_.front());
                items_.pop_front();
            }
            if (item->disposed) continue;
            // Held in a local so that what the action captured is released after this turn, even
            // if the poster keeps its handle.
            auto action = std::move(item->action);
            item->disposed = true;
            // With no handler the exception leaves Drain; the item that threw is already popped,
            // so it is not retried.
            if (!onError) {
                action();
                continue;
            }
            try {
                action();
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }
    bool Pending() {
        std::lock_guard lock(mutex_);
        // Cancelled items stay in the deque until a drain, so its size alone would report work
        // that will be skipped.
        for (const auto& item : items_)
            if (!item->disposed) return true;
        return false;
    }
    void Clear() {
        std::deque<std::shared_ptr<Posted>> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(items_);
        }
        // The posters' handles may outlive the queue: release the actions (and what they hold)
        // now, outside the lock, since destroying one may post or cancel other work.
        for (auto& item : dropped) {
            item->disposed = true;
            item->action = nullptr;
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::shared_ptr<Posted>> items_;
};

struct State {
    std::mutex mutex;  // guards `current` and `errorHandler`
    FrameInfo current;
    ErrorHandler errorHandler;

    // Due values here and in `frames` are frame numbers; the four timer queues between them use
    // seconds.
    detail::TimerQueue updateTicks, lateTicks, endTicks;
    detail::TimerQueue scaled, unscaled, real, endOfFrameTimers;
    detail::TimerQueue frames;
    WorkQueue mainQueue, endQueue;

    void Reset() {
        // Pool work still running could post here after the queues are cleared; stop it first.
        detail::QuiescePool();
        updateTicks.Clear();
        lateTicks.Clear();
        endTicks.Clear();
        scaled.Clear();
        unscaled.Clear();
        real.Clear();
        endOfFrameTimers.Clear();
        frames.Clear();
        mainQueue.Clear();
        endQueue.Clear();
        // Taken only after the clears: destroying a dropped action can run code that reads the
        // frame times, which would deadlock on this mutex.
        std::lock_guard lock(mutex);
        current = FrameInfo{};
        errorHandler = nullptr;
    }
};

State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("rx.FrameLoop", [] { S().Reset(); });

// Returns a copy so the handler is called without the lock. A phase keeps the copy it took, so a
// replacement set by a callback applies from the next phase call.
ErrorHandler Handler() {
    std::lock_guard lock(S().mutex);
    return S().errorHandler;
}
FrameInfo Snapshot() {
    std::lock_guard lock(S().mutex);
    return S().current;
}
// A double holds whole numbers exactly up to 2^53, so frame numbers can share the timer queues'
// axis type.
double Frame(const FrameInfo& info) { return static_cast<double>(info.frameCount); }

}  // namespace

void FrameLoop::BeginFrame(const FrameInfo& info) {
    std::lock_guard lock(S().mutex);
    S().current = info;
}

void FrameLoop::Update() {
    auto onError = Handler();
    auto info = Snapshot();
    auto& s = S();
    s.updateTicks.RunDue(Frame(info), onError);
    s.scaled.RunDue(info.time, onError);
    s.unscaled.RunDue(info.unscaledTime, onError);
    // Read from the clock now, as AxisNow does for this axis, so start and due times share one
    // source.
    s.real.RunDue(Clock::Now().TotalSeconds(), onError);
    s.frames.RunDue(Frame(info), onError);
    // Drained last, so work posted by the ticks and timers above still runs in this Update.
    s.mainQueue.Drain(onError);
}

void FrameLoop::LateUpdate() {
    auto info = Snapshot();
    S().lateTicks.RunDue(Frame(info), Handler());
}

void FrameLoop::EndOfFrame() {
    auto onError = Handler();
    auto info = Snapshot();
    auto& s = S();
    // Drained first, so what the timers and ticks below post here waits for the next EndOfFrame.
    s.endQueue.Drain(onError);
    s.endOfFrameTimers.RunDue(info.time, onError);
    s.endTicks.RunDue(Frame(info), onError);
}

FrameInfo FrameLoop::Current() { return Snapshot(); }

// Phase ticks and time-based timers are left out: ticks recur with every run and timers depend on
// time, so neither is a reason to start a frame early.
bool FrameLoop::HasWorkForFrame(int64_t frame) {
    auto& s = S();
    const std::optional<double> due = s.frames.EarliestDue();
    if (due && *due <= static_cast<double>(frame) + detail::TimerQueue::kEpsilon) return true;
    return s.mainQueue.Pending() || s.endQueue.Pending();
}

void FrameLoop::SetErrorHandler(std::function<void(std::exception_ptr)> handler) {
    std::lock_guard lock(S().mutex);
    S().errorHandler = std::move(handler);
}

namespace detail {

Disposable PostToMainThread(std::function<void()> action) { return S().mainQueue.Post(std::move(action)); }
Disposable PostToEndOfFrame(std::function<void()> action) { return S().endQueue.Post(std::move(action)); }

// Except on the real axis, time moves only with BeginFrame, so two calls in one frame get the same
// value. EndOfFrame falls through to scaled time.
double AxisNow(FrameAxis axis) {
    if (axis == FrameAxis::Real) return Clock::Now().TotalSeconds();
    auto info = Snapshot();
    return axis == FrameAxis::Unscaled ? info.unscaledTime : info.time;
}

Disposable AddFrameTimer(FrameAxis axis, TimeSpan due, std::function<void()> action, bool periodic, TimeSpan period) {
    auto& s = S();
    auto& queue = axis == FrameAxis::Scaled     ? s.scaled
                  : axis == FrameAxis::Unscaled ? s.unscaled
                  : axis == FrameAxis::Real     ? s.real
                                                : s.endOfFrameTimers;
    double delay = due < TimeSpan::Zero ? 0.0 : due.TotalSeconds();
    double start = axis == FrameAxis::EndOfFrame ? AxisNow(FrameAxis::Scaled) : AxisNow(axis);
    // Periodic timers cannot take this path because a posted item runs once, and end-of-frame ones
    // must not run in Update, where the main queue is drained.
    if (delay == 0.0 && !periodic && axis != FrameAxis::EndOfFrame) {
        // A zero delay still waits for the next main-thread turn, never runs inside the caller.
        return PostToMainThread(std::move(action));
    }
    // At scaled time 10.0 a due of 2.5 s is queued for 12.5; a negative due counts as 0 and so
    // does a negative period.
    return queue.Add(start + delay, std::move(action), periodic, period < TimeSpan::Zero ? 0 : period.TotalSeconds());
}

Disposable AtFrame(int64_t frame, std::function<void()> action) {
    return S().frames.Add(static_cast<double>(frame), std::move(action));
}

Disposable EveryPhase(FramePhase phase, std::function<void()> action) {
    auto& s = S();
    auto& queue = phase == FramePhase::Update ? s.updateTicks : phase == FramePhase::LateUpdate ? s.lateTicks : s.endTicks;
    // Periodic with period 0 on the frame-number axis: once per run of the phase.
    return queue.Add(Frame(Snapshot()), std::move(action), true, 0);
}

void ReportWorkerError(std::exception_ptr error) {
    // Rethrowing inside the main queue's drain sends a worker's error to the same handler as other
    // main-thread exceptions, or out of Update when there is none.
    PostToMainThread([error] { std::rethrow_exception(error); });
}

}  // namespace detail
}  // namespace airport::rx
