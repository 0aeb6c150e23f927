#pragma once
// One subscription's deliveries, one at a time and in the order they were queued, with nothing
// after the terminal notification. Threads that produce notifications (pool workers running
// timers, the source's thread) queue them; whoever finds the drain idle owns it and delivers
// everything queued, including what others queue meanwhile. So a pool with several workers can
// neither overlap two deliveries of one subscription nor reorder them, and completion comes last.
//
// The owner either drains on its own thread (Drain: the time operators, whose timers already run
// on their scheduler) or hands the drain to the scheduler (ScheduleDrain: ObserveOn). When a
// delivery throws, the exception goes on to whoever drained (the emitter or the scheduler's error
// handling) and what is still queued is delivered in a later turn of the scheduler.
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "rx/Observer.h"
#include "rx/Scheduler.h"
#include "rx/SerialDisposable.h"

namespace airport::rx::detail {

template <class T>
struct Notification {
    std::optional<T> value;
    std::exception_ptr error;  // with no value and no error: completion

    static Notification Next(T v) { return Notification{std::move(v), nullptr}; }
    static Notification Error(std::exception_ptr e) { return Notification{std::nullopt, e}; }
    static Notification Completed() { return Notification{}; }
    bool IsTerminal() const { return !value; }
};

template <class T>
class SerialDrain {
public:
    SerialDrain(ObserverPtr<T> down, Scheduler& scheduler) : down_(std::move(down)), scheduler_(&scheduler) {}

    // Queues the notification. True when the caller now owns the drain and must call Drain or
    // ScheduleDrain, outside any lock of its own (a delivery may call back into the operator).
    bool Enqueue(Notification<T> item) {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        queue_.push_back(std::move(item));
        if (active_) return false;
        active_ = true;
        return true;
    }

    // Delivers on this thread until the queue is empty.
    static void Drain(const std::shared_ptr<SerialDrain>& self) {
        for (;;) {
            Notification<T> item;
            {
                std::lock_guard lock(self->mutex_);
                if (self->queue_.empty() || self->stopped_) {
                    self->active_ = false;
                    return;
                }
                item = std::move(self->queue_.front());
                self->queue_.pop_front();
                if (item.IsTerminal()) self->stopped_ = true;  // nothing after the terminal one
            }
            try {
                if (item.value) {
                    self->down_->OnNext(*item.value);
                } else if (item.error) {
                    self->down_->OnError(item.error);
                } else {
                    self->down_->OnCompleted();
                }
            } catch (...) {
                bool more;
                {
                    std::lock_guard lock(self->mutex_);
                    more = !self->queue_.empty() && !self->stopped_;
                    self->active_ = more;
                }
                if (more) ScheduleDrain(self);
                throw;
            }
        }
    }

    // Hands the owned drain to the scheduler.
    static void ScheduleDrain(const std::shared_ptr<SerialDrain>& self) {
        self->handle_.Set(self->scheduler_->Schedule([self] { Drain(self); }));
    }

    // Queue and drain here when idle.
    static void Run(const std::shared_ptr<SerialDrain>& self, Notification<T> item) {
        if (self->Enqueue(std::move(item))) Drain(self);
    }
    // Queue and drain through the scheduler when idle.
    static void Post(const std::shared_ptr<SerialDrain>& self, Notification<T> item) {
        if (self->Enqueue(std::move(item))) ScheduleDrain(self);
    }

    // Drops what is queued; nothing more is delivered after a delivery already running ends.
    void Stop() {
        std::deque<Notification<T>> dropped;
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
            dropped.swap(queue_);
        }
        handle_.Dispose();
    }

private:
    std::mutex mutex_;
    std::deque<Notification<T>> queue_;  // guarded by mutex_
    bool active_ = false;                // guarded by mutex_: someone owns the drain
    bool stopped_ = false;               // guarded by mutex_
    ObserverPtr<T> down_;
    Scheduler* scheduler_;
    SerialDisposable handle_;  // the scheduled drain, if any
};

}  // namespace airport::rx::detail
