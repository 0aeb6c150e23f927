#pragma once
// The operators and streams that need a scheduler, the clock or threads: Delay, Throttle,
// Timeout (and their frame-counting forms), ObserveOn, SubscribeOn, Wait, Start, Timer and
// Interval. Kept apart from rx/Observable.h so that code which only filters, maps and joins
// streams does not compile the thread machinery.
//
// Whatever thread the timers fire on, each subscription gets its notifications one at a time, in
// order, with the terminal one last (detail::SerialDrain).
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/TimeSpan.h"
#include "rx/Errors.h"
#include "rx/FrameLoop.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"
#include "rx/SerialDisposable.h"
#include "rx/SingleAssignmentDisposable.h"
#include "rx/Unit.h"
#include "rx/detail/FrameHooks.h"
#include "rx/detail/SerialDrain.h"

namespace airport::rx {

// One value (0) after dueTime, then completion. The default counts scaled frame time on the main
// thread; pass Scheduler::MainThreadIgnoreTimeScale(), MainThreadRealTime() or ThreadPool() for
// unscaled frame time, real time on the main thread, or real time on the pool.
Observable<int64_t> Timer(TimeSpan dueTime, Scheduler& scheduler = Scheduler::MainThread());
// 0 after dueTime, then 1, 2, ... every period. Never completes.
Observable<int64_t> Timer(TimeSpan dueTime, TimeSpan period, Scheduler& scheduler = Scheduler::MainThread());
// 0, 1, 2, ... every period, the first after one period.
Observable<int64_t> Interval(TimeSpan period, Scheduler& scheduler = Scheduler::MainThread());

// Runs the function on the scheduler (the thread pool by default) and emits its result (Unit
// for a void function), or its exception as the error.
template <class F, class R = std::invoke_result_t<F&>>
auto Start(F function, Scheduler& scheduler = Scheduler::ThreadPool()) {
    using V = std::conditional_t<std::is_void_v<R>, Unit, std::decay_t<R>>;
    Scheduler* on = &scheduler;
    return Observable<V>::Create([function, on](const ObserverPtr<V>& down) mutable {
        return on->Schedule([function, down]() mutable {
            std::optional<V> result;
            try {
                if constexpr (std::is_void_v<R>) {
                    function();
                    result.emplace();
                } else {
                    result.emplace(function());
                }
            } catch (...) {
                down->OnError(std::current_exception());
                return;
            }
            down->OnNext(*result);
            down->OnCompleted();
        });
    });
}

namespace detail {

using ScheduleFn = std::function<Disposable(std::function<void()>)>;

// Work handed to a scheduler and not yet run; everything is cancelled when the subscription ends.
// Thread-safe, since the scheduler may run the work on another thread.
struct PendingWork {
    std::mutex mutex;
    std::map<uint64_t, Disposable> pending;  // guarded by mutex
    uint64_t nextId = 0;                     // guarded by mutex
    bool stopped = false;                    // guarded by mutex

    static void Post(const std::shared_ptr<PendingWork>& self, const ScheduleFn& schedule, std::function<void()> work) {
        uint64_t id;
        {
            std::lock_guard lock(self->mutex);
            if (self->stopped) return;
            id = self->nextId++;
            self->pending.emplace(id, Disposable());  // placeholder: the work may run before Schedule returns
        }
        auto handle = schedule([self, id, work = std::move(work)] {
            {
                std::lock_guard lock(self->mutex);
                if (self->stopped) return;
                self->pending.erase(id);
            }
            work();
        });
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

// Each notification gets its own timer, but the timers only release notifications, in arrival
// order, into the subscription's drain: a timer releases its own notification and any earlier
// one still held, so timers firing on several workers at once cannot reorder them.
template <class T>
Observable<T> DelayWith(const Observable<T>& source, ScheduleFn schedule, Scheduler& drainOn) {
    struct State {
        std::mutex mutex;
        std::deque<std::pair<uint64_t, Notification<T>>> held;  // guarded by mutex, in arrival order
        uint64_t nextSeq = 0;                                    // guarded by mutex
        std::shared_ptr<PendingWork> timers = std::make_shared<PendingWork>();
        std::shared_ptr<SerialDrain<T>> drain;

        uint64_t Hold(Notification<T> item) {
            std::lock_guard lock(mutex);
            held.emplace_back(nextSeq, std::move(item));
            return nextSeq++;
        }
        void ReleaseThrough(uint64_t seq) {
            bool own = false;
            {
                std::lock_guard lock(mutex);
                while (!held.empty() && held.front().first <= seq) {
                    own = drain->Enqueue(std::move(held.front().second)) || own;
                    held.pop_front();
                }
            }
            if (own) SerialDrain<T>::Drain(drain);
        }
        void Arm(const std::shared_ptr<State>& self, const ScheduleFn& schedule, Notification<T> item) {
            const uint64_t seq = Hold(std::move(item));
            // A pending timer keeps the subscription's state alive, as a pending value would.
            PendingWork::Post(timers, schedule, [self, seq] { self->ReleaseThrough(seq); });
        }
    };
    Scheduler* on = &drainOn;
    return Observable<T>([source, schedule, on](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->drain = std::make_shared<SerialDrain<T>>(down, *on);
        auto upstream = source.Subscribe(MakeObserver<T>(
            [state, schedule](const T& value) { state->Arm(state, schedule, Notification<T>::Next(value)); },
            [state](std::exception_ptr error) {
                // An error passes at once: what is still held is dropped.
                state->timers->Stop();
                {
                    std::lock_guard lock(state->mutex);
                    state->held.clear();
                }
                SerialDrain<T>::Run(state->drain, Notification<T>::Error(error));
            },
            [state, schedule] { state->Arm(state, schedule, Notification<T>::Completed()); }));
        return Disposable::Create([upstream, state] {
            upstream.Dispose();
            state->timers->Stop();
            state->drain->Stop();
        });
    });
}

template <class T>
Observable<T> ThrottleWith(const Observable<T>& source, ScheduleFn schedule, Scheduler& drainOn) {
    struct State {
        std::mutex mutex;
        std::optional<T> latest;  // guarded by mutex
        uint64_t id = 0;          // guarded by mutex: which timer may release `latest`
        SerialDisposable timer;
        std::shared_ptr<SerialDrain<T>> drain;
    };
    Scheduler* on = &drainOn;
    return Observable<T>([source, schedule, on](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->drain = std::make_shared<SerialDrain<T>>(down, *on);
        auto upstream = source.Subscribe(MakeObserver<T>(
            [state, schedule](const T& value) {
                uint64_t armed;
                {
                    std::lock_guard lock(state->mutex);
                    state->latest = value;
                    armed = ++state->id;
                }
                state->timer.Set(schedule([s = state, armed] {
                    bool own = false;
                    {
                        // Taken and queued under one lock, so a newer value cannot overtake it.
                        std::lock_guard lock(s->mutex);
                        if (s->id != armed || !s->latest) return;
                        own = s->drain->Enqueue(Notification<T>::Next(std::move(*s->latest)));
                        s->latest.reset();
                    }
                    if (own) SerialDrain<T>::Drain(s->drain);
                }));
            },
            [state](std::exception_ptr error) {
                state->timer.Dispose();
                bool own;
                {
                    std::lock_guard lock(state->mutex);
                    state->latest.reset();
                    own = state->drain->Enqueue(Notification<T>::Error(error));
                }
                if (own) SerialDrain<T>::Drain(state->drain);
            },
            [state] {
                state->timer.Dispose();
                bool own = false;
                {
                    // The pending value, then completion, behind anything a timer already queued.
                    std::lock_guard lock(state->mutex);
                    if (state->latest) {
                        own = state->drain->Enqueue(Notification<T>::Next(std::move(*state->latest)));
                        state->latest.reset();
                    }
                    own = state->drain->Enqueue(Notification<T>::Completed()) || own;
                }
                if (own) SerialDrain<T>::Drain(state->drain);
            }));
        return Disposable::Create([upstream, state] {
            upstream.Dispose();
            state->timer.Dispose();
            state->drain->Stop();
        });
    });
}

inline ScheduleFn OnScheduler(Scheduler& scheduler, TimeSpan dueTime) {
    Scheduler* on = &scheduler;
    return [on, dueTime](std::function<void()> work) { return on->Schedule(dueTime, std::move(work)); };
}
inline ScheduleFn AfterFrames(int frameCount) {
    return [frameCount](std::function<void()> work) {
        return AtFrame(FrameLoop::Current().frameCount + (frameCount < 0 ? 0 : frameCount), std::move(work));
    };
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Delay(TimeSpan dueTime) const {
    return Delay(dueTime, Scheduler::MainThread());
}
template <class T>
Observable<T> Observable<T>::Delay(TimeSpan dueTime, Scheduler& scheduler) const {
    return detail::DelayWith(*this, detail::OnScheduler(scheduler, dueTime), scheduler);
}
template <class T>
Observable<T> Observable<T>::DelayFrame(int frameCount) const {
    return detail::DelayWith(*this, detail::AfterFrames(frameCount), Scheduler::MainThread());
}
template <class T>
Observable<T> Observable<T>::Throttle(TimeSpan dueTime) const {
    return Throttle(dueTime, Scheduler::MainThread());
}
template <class T>
Observable<T> Observable<T>::Throttle(TimeSpan dueTime, Scheduler& scheduler) const {
    return detail::ThrottleWith(*this, detail::OnScheduler(scheduler, dueTime), scheduler);
}
template <class T>
Observable<T> Observable<T>::ThrottleFrame(int frameCount) const {
    return detail::ThrottleWith(*this, detail::AfterFrames(frameCount), Scheduler::MainThread());
}

template <class T>
Observable<T> Observable<T>::Timeout(TimeSpan dueTime) const {
    return Timeout(dueTime, Scheduler::MainThread());
}
template <class T>
Observable<T> Observable<T>::Timeout(TimeSpan dueTime, Scheduler& scheduler) const {
    struct State {
        std::mutex mutex;
        uint64_t id = 0;    // guarded by mutex: which timer may fire
        bool done = false;  // guarded by mutex: ended by itself or by the time-out
        SerialDisposable timer;
        SingleAssignmentDisposable upstream;
        std::shared_ptr<detail::SerialDrain<T>> drain;

        // Queues the notification unless the stream already ended; a terminal one ends it. Gives
        // the id a new timer must carry (0 when nothing was queued) and whether the caller owns
        // the drain.
        std::pair<uint64_t, bool> Queue(detail::Notification<T> item) {
            std::lock_guard lock(mutex);
            if (done) return {0, false};
            if (item.IsTerminal()) done = true;
            const uint64_t armed = ++id;
            return {armed, drain->Enqueue(std::move(item))};
        }
    };
    auto source = *this;
    Scheduler* on = &scheduler;
    return Observable<T>([source, dueTime, on](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>();
        state->drain = std::make_shared<detail::SerialDrain<T>>(down, *on);
        std::weak_ptr<State> weak = state;
        // The time-out counts from the subscription and again from each value.
        auto arm = [weak, dueTime, on](uint64_t armed) {
            auto s = weak.lock();
            if (!s) return;
            s->timer.Set(on->Schedule(dueTime, [fired = s, armed] {
                bool own;
                {
                    std::lock_guard lock(fired->mutex);
                    if (fired->done || fired->id != armed) return;
                    fired->done = true;
                    auto error = std::make_exception_ptr(TimeoutError());
                    own = fired->drain->Enqueue(detail::Notification<T>::Error(error));
                }
                fired->upstream.Dispose();
                if (own) detail::SerialDrain<T>::Drain(fired->drain);
            }));
        };
        uint64_t first;
        {
            std::lock_guard lock(state->mutex);
            first = ++state->id;
        }
        arm(first);
        state->upstream.Set(source.Subscribe(MakeObserver<T>(
            [state, arm](const T& value) {
                auto [armed, own] = state->Queue(detail::Notification<T>::Next(value));
                if (armed == 0) return;
                arm(armed);
                if (own) detail::SerialDrain<T>::Drain(state->drain);
            },
            [state](std::exception_ptr error) {
                auto [armed, own] = state->Queue(detail::Notification<T>::Error(error));
                if (armed == 0) return;
                state->timer.Dispose();
                if (own) detail::SerialDrain<T>::Drain(state->drain);
            },
            [state] {
                auto [armed, own] = state->Queue(detail::Notification<T>::Completed());
                if (armed == 0) return;
                state->timer.Dispose();
                if (own) detail::SerialDrain<T>::Drain(state->drain);
            })));
        return Disposable::Create([state] {
            {
                std::lock_guard lock(state->mutex);
                state->done = true;
            }
            state->upstream.Dispose();
            state->timer.Dispose();
            state->drain->Stop();
        });
    });
}

template <class T>
Observable<T> Observable<T>::ObserveOn(Scheduler& scheduler) const {
    // One scheduled drain delivers the queued notifications in order, so a pool with many workers
    // cannot reorder them and the main-thread queue gets one entry per burst.
    auto source = *this;
    Scheduler* on = &scheduler;
    return Observable<T>([source, on](const ObserverPtr<T>& down) {
        auto drain = std::make_shared<detail::SerialDrain<T>>(down, *on);
        auto upstream = source.Subscribe(MakeObserver<T>(
            [drain](const T& value) { detail::SerialDrain<T>::Post(drain, detail::Notification<T>::Next(value)); },
            [drain](std::exception_ptr error) {
                detail::SerialDrain<T>::Post(drain, detail::Notification<T>::Error(error));
            },
            [drain] { detail::SerialDrain<T>::Post(drain, detail::Notification<T>::Completed()); }));
        std::weak_ptr<detail::SerialDrain<T>> weak = drain;
        return Disposable::Create([weak, upstream] {
            upstream.Dispose();
            if (auto d = weak.lock()) d->Stop();
        });
    });
}
template <class T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
    return ObserveOn(Scheduler::MainThread());
}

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
template <class T>
Observable<T> Observable<T>::SubscribeOnMainThread() const {
    return SubscribeOn(Scheduler::MainThread());
}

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
    state->changed.wait(lock, [&] { return state->done; });
    lock.unlock();
    subscription.Dispose();
    if (state->error) std::rethrow_exception(state->error);
    if (!state->last) throw EmptySequenceError();
    return std::move(*state->last);
}

}  // namespace airport::rx
