/*
 * These operators move an Observable's notifications in time or onto another thread. The delay and
 * throttle pairs share one implementation each and differ only in the ScheduleFn they pass, which
 * turns a piece of work into a cancellable entry on a scheduler or a frame count. Each
 * subscription builds its own shared state, captured by the observer callbacks, so two subscribers
 * to one result do not share timers or queues. Where callbacks and timers can meet on different
 * threads, a mutex guards the state, and downstream calls and disposals happen after it is
 * released. Wait is the exception in kind: it turns the stream back into a blocking call.
 */
#pragma once
// Observable's time- and thread-related operators (included at the end of Observable.h).
#include "rx/FrameLoop.h"
#include "rx/Observable.h"
#include "rx/detail/FrameHooks.h"

namespace airport::rx {
namespace detail {

using ScheduleFn = std::function<Disposable(std::function<void()>)>;

// Work handed to a scheduler and not yet run; everything is cancelled when the subscription ends.
// Thread-safe, since the scheduler may run the work on another thread.
struct PendingWork {
    // Guards pending, nextId and stopped. It is not held while work runs or handles are disposed,
    // because either may come back into this object.
    std::mutex mutex;
    std::map<uint64_t, Disposable> pending;
    uint64_t nextId = 0;
    bool stopped = false;

    // Registers the work under a fresh id, schedules it, then stores the returned handle under
    // that id so that Stop can cancel it. After Stop it schedules nothing.
    static void Post(const std::shared_ptr<PendingWork>& self, const ScheduleFn& schedule, std::function<void()> work) {
        uint64_t id;
        {
            std::lock_guard lock(self->mutex);
            if (self->stopped) return;
            id = self->nextId++;
            self->pending.emplace(id, Disposable());  // placeholder: the work may run before Schedule returns
        }
        // The wrapper holds self, so the bookkeeping lives as long as the scheduled work does. It
        // removes its own id before running, which keeps the map limited to work still waiting.
        auto handle = schedule([self, id, work = std::move(work)] {
            {
                std::lock_guard lock(self->mutex);
                if (self->stopped) return;
                self->pending.erase(id);
            }
            work();
        });
        // Three outcomes are possible here. If Stop ran while schedule was executing, it saw only
        // the placeholder, so the real handle must be cancelled below. If the id is still present,
        // the handle is stored. If the id is gone, the work has already begun and the handle is
        // not needed.
        bool cancel = false;
        {
            std::lock_guard lock(self->mutex);
            if (self->stopped) {
                cancel = true;
            } else if (auto it = self->pending.find(id); it != self->pending.end()) {
                it->second = handle;
            }
        }
        if (cancel) handle.Dispose();
    }
    // Sets the flag and empties the map in one locked step, so work that reaches its own check
    // later returns without running. The handles are disposed from a local map, outside the lock.
    void Stop() {
        std::map<uint64_t, Disposable> dropped;
        {
            std::lock_guard lock(mutex);
            stopped = true;
            dropped.swap(pending);
        }
        for (auto& [id, handle] : dropped) handle.Dispose();
    }
};

// Schedules each value and the completion separately, so completion is held back as long as the
// values are. An error is not delayed and overtakes them: with a delay of 100 ms, a value at 0 and
// an error at 40 ms, the subscriber gets just the error, at about 40 ms.
template <class T>
Observable<T> DelayWith(const Observable<T>& source, ScheduleFn schedule) {
    return Observable<T>([source, schedule](const ObserverPtr<T>& down) {
        auto work = std::make_shared<PendingWork>();
        auto upstream = source.Subscribe(MakeObserver<T>(
            [work, schedule, down](const T& value) {
                PendingWork::Post(work, schedule, [down, value] { down->OnNext(value); });
            },
            [work, down](std::exception_ptr error) {
                // Waiting values are cancelled before the error goes down, so that none of them
                // follows it.
                work->Stop();
                down->OnError(error);
            },
            [work, schedule, down] { PendingWork::Post(work, schedule, [down] { down->OnCompleted(); }); }));
        // The source is cut off first, so that it stops producing new work before the waiting work
        // is dropped.
        return Disposable::Create([upstream, work] {
            upstream.Dispose();
            work->Stop();
        });
    });
}

// Passes on a value only after the source has been quiet for the scheduled time, since each new
// value replaces the last and restarts the timer. With 100 ms and values at 0 and 50 ms, the first
// is dropped and the second goes out at about 150 ms. Completion flushes a waiting value first; an
// error discards it.
template <class T>
Observable<T> ThrottleWith(const Observable<T>& source, ScheduleFn schedule) {
    struct State {
        std::mutex mutex;
        std::optional<T> latest;
        uint64_t id = 0;
        SerialDisposable timer;
        ObserverPtr<T> down;
        // Takes the pending value if it is still the one armed with `expected`.
        std::optional<T> Take(uint64_t expected) {
            std::lock_guard lock(mutex);
            if (id != expected || !latest) return std::nullopt;
            std::optional<T> value = std::move(latest);
            // Moving from an optional leaves it engaged, so the reset is what marks the value as
            // taken. Without it, the timer and the completion path could both deliver the same
            // value.
            latest.reset();
            return value;
        }
    };
    return Observable<T>([source, schedule](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->down = down;
        auto upstream = source.Subscribe(MakeObserver<T>(
            [state, schedule](const T& value) {
                uint64_t armed;
                {
                    std::lock_guard lock(state->mutex);
                    state->latest = value;
                    // The new id invalidates the earlier timer even if its action has already
                    // started and is waiting for the mutex: its Take compares the old id and gets
                    // nothing.
                    armed = ++state->id;
                }
                state->timer.Set(schedule([state, armed] {
                    if (auto pending = state->Take(armed)) state->down->OnNext(*pending);
                }));
            },
            [state](std::exception_ptr error) {
                state->timer.Dispose();
                state->down->OnError(error);
            },
            [state] {
                state->timer.Dispose();
                // The timer may have fired just before it was disposed. Going through Take with
                // the current id means that either that action or this one gets the value, not
                // both.
                uint64_t current;
                {
                    std::lock_guard lock(state->mutex);
                    current = state->id;
                }
                if (auto pending = state->Take(current)) state->down->OnNext(*pending);
                state->down->OnCompleted();
            }));
        return Disposable::Create([upstream, state] {
            upstream.Dispose();
            state->timer.Dispose();
        });
    });
}

// Keeps only a pointer to the scheduler, so the scheduler must outlive the streams built with it
// and their subscriptions.
inline ScheduleFn OnScheduler(Scheduler& scheduler, TimeSpan dueTime) {
    Scheduler* on = &scheduler;
    return [on, dueTime](std::function<void()> work) { return on->Schedule(dueTime, std::move(work)); };
}
// The target frame is computed when the work is scheduled, not when the operator is created. A
// value arriving in frame 100 with a count of 3 is due at frame 103; a negative count is treated
// as 0 and gives frame 100.
inline ScheduleFn AfterFrames(int frameCount) {
    return [frameCount](std::function<void()> work) {
        return AtFrame(FrameLoop::Current().frameCount + (frameCount < 0 ? 0 : frameCount), std::move(work));
    };
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Delay(TimeSpan dueTime, Scheduler& scheduler) const {
    return detail::DelayWith(*this, detail::OnScheduler(scheduler, dueTime));
}
template <class T>
Observable<T> Observable<T>::DelayFrame(int frameCount) const {
    return detail::DelayWith(*this, detail::AfterFrames(frameCount));
}
template <class T>
Observable<T> Observable<T>::Throttle(TimeSpan dueTime, Scheduler& scheduler) const {
    return detail::ThrottleWith(*this, detail::OnScheduler(scheduler, dueTime));
}
template <class T>
Observable<T> Observable<T>::ThrottleFrame(int frameCount) const {
    return detail::ThrottleWith(*this, detail::AfterFrames(frameCount));
}

// Fails with TimeoutError when no value arrives within dueTime of the subscription or of the
// previous value. Timer, source and disposal compete to set done under the mutex, and the one that
// sets it decides how the stream ends.
template <class T>
Observable<T> Observable<T>::Timeout(TimeSpan dueTime, Scheduler& scheduler) const {
    struct State {
        std::mutex mutex;
        uint64_t id = 0;
        bool done = false;
        SerialDisposable timer;
        SingleAssignmentDisposable upstream;
        ObserverPtr<T> down;
        // False once the stream ended (by itself or by the time-out).
        bool Finish() {
            std::lock_guard lock(mutex);
            if (done) return false;
            done = true;
            return true;
        }
    };
    auto source = *this;
    Scheduler* on = &scheduler;
    return Observable<T>([source, dueTime, on](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->down = down;
        auto arm = [state, dueTime, on] {
            uint64_t armed;
            {
                std::lock_guard lock(state->mutex);
                if (state->done) return;
                armed = ++state->id;
            }
            // Weak, so a timer still waiting in the scheduler does not keep the subscription's
            // state alive.
            std::weak_ptr<State> weak = state;
            state->timer.Set(on->Schedule(dueTime, [weak, armed] {
                auto s = weak.lock();
                if (!s) return;
                {
                    std::lock_guard lock(s->mutex);
                    // A mismatched id means a value arrived and armed a newer timer while this
                    // action was already on its way, so it must not end the stream.
                    if (s->done || s->id != armed) return;
                    s->done = true;
                }
                s->upstream.Dispose();
                s->down->OnError(std::make_exception_ptr(TimeoutError()));
            }));
        };
        // Armed before subscribing, so the wait for the first value is limited too, and a value
        // sent during Subscribe finds a timer to replace.
        arm();
        state->upstream.Set(source.Subscribe(MakeObserver<T>(
            [state, arm](const T& value) {
                {
                    std::lock_guard lock(state->mutex);
                    if (state->done) return;
                }
                // Restarted before delivery, so the time the subscriber spends in OnNext counts
                // towards the next limit.
                arm();
                state->down->OnNext(value);
            },
            [state](std::exception_ptr error) {
                if (!state->Finish()) return;
                state->timer.Dispose();
                state->down->OnError(error);
            },
            [state] {
                if (!state->Finish()) return;
                state->timer.Dispose();
                state->down->OnCompleted();
            })));
        return Disposable::Create([state] {
            // Marking the stream as done first makes a timer action that has already started
            // return without sending an error.
            state->Finish();
            state->upstream.Dispose();
            state->timer.Dispose();
        });
    });
}

// Delivers the source's notifications on the given scheduler, in the order they were queued,
// whatever thread they came from.
template <class T>
Observable<T> Observable<T>::ObserveOn(Scheduler& scheduler) const {
    // Notifications queue up and one scheduled drain delivers them in order, so a pool with many
    // workers cannot reorder them and the main-thread queue gets one entry per burst.
    struct State {
        struct Item {
            std::optional<T> value;
            std::exception_ptr error;  // with no value and no error: completion
        };
        std::mutex mutex;
        std::deque<Item> queue;
        bool scheduled = false;
        std::atomic<bool> disposed{false};
        ObserverPtr<T> down;
        Scheduler* on = nullptr;
        SingleAssignmentDisposable upstream;
        SerialDisposable drainHandle;

        // Only the push that finds no drain scheduled starts one. If three values arrive before
        // the drain runs, the first schedules it and the other two just join the queue.
        static void Push(const std::shared_ptr<State>& self, Item item) {
            {
                std::lock_guard lock(self->mutex);
                self->queue.push_back(std::move(item));
                if (self->scheduled) return;
                self->scheduled = true;
            }
            self->drainHandle.Set(self->on->Schedule([self] { Drain(self); }));
        }
        static void Drain(const std::shared_ptr<State>& self) {
            for (;;) {
                Item item;
                {
                    std::lock_guard lock(self->mutex);
                    // The empty check and the clearing of scheduled share one lock with Push. An
                    // item is therefore either seen by this drain or makes its Push schedule a new
                    // one.
                    if (self->queue.empty() || self->disposed) {
                        self->scheduled = false;
                        return;
                    }
                    item = std::move(self->queue.front());
                    self->queue.pop_front();
                }
                try {
                    if (item.value) {
                        self->down->OnNext(*item.value);
                    } else if (item.error) {
                        // Set before the call, so nothing queued behind the terminal notification
                        // is delivered, even if the observer throws.
                        self->disposed = true;
                        self->down->OnError(item.error);
                    } else {
                        self->disposed = true;
                        self->down->OnCompleted();
                    }
                } catch (...) {
                    // The rest still gets delivered, in a later turn of the scheduler.
                    bool more;
                    {
                        // With 1 and 2 queued and OnNext(1) throwing, scheduled stays true and a
                        // new drain delivers 2. With nothing left it becomes false, so the next
                        // Push can schedule again. The exception still reaches the scheduler.
                        std::lock_guard lock(self->mutex);
                        more = !self->queue.empty() && !self->disposed;
                        self->scheduled = more;
                    }
                    if (more) self->drainHandle.Set(self->on->Schedule([self] { Drain(self); }));
                    throw;
                }
            }
        }
    };
    auto source = *this;
    Scheduler* on = &scheduler;
    return Observable<T>([source, on](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->down = down;
        state->on = on;
        state->upstream.Set(source.Subscribe(MakeObserver<T>(
            [state](const T& value) { State::Push(state, typename State::Item{value, nullptr}); },
            [state](std::exception_ptr error) { State::Push(state, typename State::Item{std::nullopt, error}); },
            [state] { State::Push(state, typename State::Item{}); })));
        // The returned handle holds the state weakly, so keeping the handle does not keep the
        // queue alive. The upstream handle is captured separately and can be disposed even when
        // the state is gone.
        std::weak_ptr<State> weak = state;
        return Disposable::Create([weak, upstream = state->upstream] {
            upstream.Dispose();
            if (auto s = weak.lock()) {
                s->disposed = true;
                s->drainHandle.Dispose();
                std::lock_guard lock(s->mutex);
                s->queue.clear();
            }
        });
    });
}

// Moves the act of subscribing to the scheduler; notifications arrive on whatever thread the
// source uses. The composite covers both stages: the queued subscribe call and the subscription it
// creates.
template <class T>
Observable<T> Observable<T>::SubscribeOn(Scheduler& scheduler) const {
    auto source = *this;
    Scheduler* on = &scheduler;
    return Observable<T>([source, on](const ObserverPtr<T>& down) {
        CompositeDisposable both;
        SingleAssignmentDisposable scheduled, inner;
        both.Add(scheduled);
        both.Add(inner);
        scheduled.Set(on->Schedule([source, down, inner] { inner.Set(source.Subscribe(down)); }));
        return both.AsDisposable();
    });
}

// Blocks until the stream ends, then returns its last value, rethrows its error, or throws
// EmptySequenceError if it completed without a value. The terminal notification must come during
// Subscribe or from another thread, since this one is blocked; a stream that never ends never
// returns.
template <class T>
T Observable<T>::Wait() const {
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
        std::optional<T> last;
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>();
    auto subscription = Subscribe(
        [state](const T& value) {
            std::lock_guard lock(state->mutex);
            state->last = value;
        },
        [state](std::exception_ptr error) {
            std::lock_guard lock(state->mutex);
            state->error = error;
            state->done = true;
            state->changed.notify_all();
        },
        [state] {
            std::lock_guard lock(state->mutex);
            state->done = true;
            state->changed.notify_all();
        });
    std::unique_lock lock(state->mutex);
    // The predicate covers a stream that finished inside Subscribe, before the wait began, as well
    // as spurious wake-ups.
    state->changed.wait(lock, [&] { return state->done; });
    lock.unlock();
    subscription.Dispose();
    if (state->error) std::rethrow_exception(state->error);
    if (!state->last) throw EmptySequenceError();
    return std::move(*state->last);
}

}  // namespace airport::rx
