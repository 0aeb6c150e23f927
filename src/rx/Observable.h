#pragma once
// A stream of values: a cheap value type around a shared subscribe function. Cold unless it
// comes from a subject or a published stream: each Subscribe runs the subscribe function again.
//
// Style: operators on one stream are chainable members (`source.Where(f).Select(g)`); factories
// and operators that join several streams are free functions (`rx::Return(1)`,
// `rx::CombineLatest(a, b, f)`, `rx::Merge(list)`).
//
// Errors travel as std::exception_ptr. A Subscribe without an error handler rethrows the error
// from OnError, so it surfaces at the emitter. What a subscriber's OnNext throws travels back to
// whoever emitted. What a function given to an operator throws (a selector, a predicate) becomes
// the stream's error, as in any Rx library.
//
// The operators that need a scheduler, the clock or threads (Delay, Throttle, Timeout, ObserveOn,
// SubscribeOn, Wait, Start, Timer, Interval) are declared here where they are members but defined
// in rx/TimeOperators.h: include that to use them.
#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/TimeSpan.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Errors.h"
#include "rx/Observer.h"
#include "rx/SerialDisposable.h"
#include "rx/SingleAssignmentDisposable.h"
#include "rx/Unit.h"

namespace airport::rx {

class Scheduler;
template <class T>
class Observable;
template <class T>
class ConnectableObservable;
template <class T>
class ReadOnlyReactiveProperty;
template <class T>
class Subject;
template <class T>
class BehaviorSubject;
template <class T>
class ReplaySubject;

// Consecutive values, from Pairwise.
template <class T>
struct Pair {
    T Previous;
    T Current;
    bool operator==(const Pair&) const = default;
};

namespace detail {

template <class T>
struct IsObservableT : std::false_type {};
template <class T>
struct IsObservableT<Observable<T>> : std::true_type {};
template <class T>
concept IsObservable = IsObservableT<std::decay_t<T>>::value;

template <class F, class... Args>
using ResultOf = std::decay_t<std::invoke_result_t<F&, Args...>>;

// The base of the per-subscription objects of operators: keeps the grammar (nothing after a
// terminal notification) and owns the subscription to the source.
template <class T, class U>
class Sink : public Observer<T> {
public:
    explicit Sink(ObserverPtr<U> down) : down_(std::move(down)) {}

    void OnError(std::exception_ptr error) override { Fail(error); }
    void OnCompleted() override { Complete(); }

    void Emit(const U& value) {
        if (!done_) down_->OnNext(value);
    }
    void Fail(std::exception_ptr error) {
        if (done_) return;
        done_ = true;
        upstream_.Dispose();
        down_->OnError(error);
    }
    void Complete() {
        if (done_) return;
        done_ = true;
        upstream_.Dispose();
        down_->OnCompleted();
    }
    bool IsDone() const { return done_; }
    // Runs a user function; what it throws becomes the stream's error. False when it threw.
    template <class F>
    bool Guard(F&& f) {
        try {
            f();
            return true;
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
    }

    void SetUpstream(const Disposable& subscription) { upstream_.Set(subscription); }
    Disposable Upstream() const { return upstream_.AsDisposable(); }
    const ObserverPtr<U>& Down() const { return down_; }

protected:
    bool done_ = false;
    ObserverPtr<U> down_;
    SingleAssignmentDisposable upstream_;
};

struct ForwardCompleted {
    template <class S>
    void operator()(S& sink) const {
        sink.Complete();
    }
};

template <class T, class U, class Next, class Completed>
class FnSink final : public Sink<T, U> {
public:
    FnSink(ObserverPtr<U> down, Next next, Completed completed)
        : Sink<T, U>(std::move(down)), next_(std::move(next)), completed_(std::move(completed)) {}
    void OnNext(const T& value) override {
        if (!this->done_) next_(*this, value);
    }
    void OnCompleted() override {
        if (!this->done_) completed_(*this);
    }

private:
    Next next_;
    Completed completed_;
};

// The observer behind Subscribe(callbacks).
template <class T>
class SubscribeObserver final : public Observer<T> {
public:
    SubscribeObserver(std::function<void(const T&)> next, std::function<void(std::exception_ptr)> error,
                      std::function<void()> completed)
        : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)) {}
    void OnNext(const T& value) override {
        if (!stopped_ && next_) next_(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_) return;
        stopped_ = true;
        if (!error_) std::rethrow_exception(error);
        error_(error);
    }
    void OnCompleted() override {
        if (stopped_) return;
        stopped_ = true;
        if (completed_) completed_();
    }

private:
    bool stopped_ = false;
    std::function<void(const T&)> next_;
    std::function<void(std::exception_ptr)> error_;
    std::function<void()> completed_;
};

// Observable::Create's guard: drops calls after a terminal notification or after the subscriber
// disposed, and disposes the producer's resources once the stream ends.
struct DetachFlag final : IDisposable {
    std::atomic<bool> disposed{false};
    SingleAssignmentDisposable resource;
    void Dispose() override {
        disposed = true;
        resource.Dispose();
    }
    bool IsDisposed() const override { return disposed.load(); }
};

template <class T>
class AutoDetachObserver final : public Observer<T> {
public:
    AutoDetachObserver(ObserverPtr<T> down, std::shared_ptr<DetachFlag> flag)
        : down_(std::move(down)), flag_(std::move(flag)) {}
    void OnNext(const T& value) override {
        if (!stopped_ && !flag_->disposed) down_->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_.exchange(true) || flag_->disposed) return;
        struct Release {
            DetachFlag& flag;
            ~Release() { flag.Dispose(); }
        } release{*flag_};
        down_->OnError(error);
    }
    void OnCompleted() override {
        if (stopped_.exchange(true) || flag_->disposed) return;
        struct Release {
            DetachFlag& flag;
            ~Release() { flag.Dispose(); }
        } release{*flag_};
        down_->OnCompleted();
    }

private:
    ObserverPtr<T> down_;
    std::shared_ptr<DetachFlag> flag_;
    std::atomic<bool> stopped_{false};
};

}  // namespace detail

template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFn = std::function<Disposable(const ObserverPtr<T>&)>;

    // An empty stream handle; subscribing to it is an error (std::logic_error).
    Observable() = default;
    // A trusted source that keeps the observer grammar itself (the library's operators). Code
    // outside the library uses Create.
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::make_shared<const SubscribeFn>(std::move(subscribe))) {}
    // A subscribe function owned elsewhere (an aliasing pointer into the object that keeps it).
    struct Shared {};
    Observable(Shared, std::shared_ptr<const SubscribeFn> subscribe) : subscribe_(std::move(subscribe)) {}

    // The subscribe function gets the observer and returns what stops the producer. Calls after
    // OnError/OnCompleted or after the subscriber disposed are dropped, and the returned
    // resource is disposed when the stream ends.
    static Observable Create(SubscribeFn subscribe) {
        return Observable([subscribe = std::move(subscribe)](const ObserverPtr<T>& down) {
            auto flag = std::make_shared<detail::DetachFlag>();
            auto guarded = std::make_shared<detail::AutoDetachObserver<T>>(down, flag);
            flag->resource.Set(subscribe(guarded));
            return Disposable(flag);
        });
    }

    explicit operator bool() const { return static_cast<bool>(subscribe_); }

    Disposable Subscribe(const ObserverPtr<T>& observer) const {
        if (!subscribe_) throw std::logic_error("Subscribe on an empty Observable");
        return (*subscribe_)(observer);
    }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(std::make_shared<detail::SubscribeObserver<T>>(std::move(onNext), nullptr, nullptr));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError) const {
        return Subscribe(std::make_shared<detail::SubscribeObserver<T>>(std::move(onNext), std::move(onError), nullptr));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return Subscribe(
            std::make_shared<detail::SubscribeObserver<T>>(std::move(onNext), nullptr, std::move(onCompleted)));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                         std::function<void()> onCompleted) const {
        return Subscribe(std::make_shared<detail::SubscribeObserver<T>>(std::move(onNext), std::move(onError),
                                                                         std::move(onCompleted)));
    }

    // Hides what the stream is (a subject, a property): only the stream side stays.
    Observable<T> AsObservable() const { return Observable<T>(*this); }

    // Builds an operator: next(sink, value) and completed(sink) run per subscription, on a copy
    // of the given callables (so mutable captures are per-subscription state).
    template <class U, class Next, class Completed = detail::ForwardCompleted>
    Observable<U> Lift(Next next, Completed completed = {}) const {
        auto source = *this;
        return Observable<U>([source, next, completed](const ObserverPtr<U>& down) {
            auto sink = std::make_shared<detail::FnSink<T, U, Next, Completed>>(down, next, completed);
            sink->SetUpstream(source.Subscribe(sink));
            return sink->Upstream();
        });
    }

    // ---- filtering and projection ----

    template <class F>
    Observable<T> Where(F predicate) const {
        return Lift<T>([predicate](auto& sink, const T& value) mutable {
            bool pass = false;
            if (sink.Guard([&] { pass = predicate(value); }) && pass) sink.Emit(value);
        });
    }

    template <class F, class U = detail::ResultOf<F, const T&>>
    Observable<U> Select(F selector) const {
        return Lift<U>([selector](auto& sink, const T& value) mutable {
            std::optional<U> result;
            if (sink.Guard([&] { result.emplace(selector(value)); })) sink.Emit(*result);
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Lift<Unit>([](auto& sink, const T&) { sink.Emit(Unit{}); });
    }

    // Maps each value to a stream and merges them all.
    template <class F, class Inner = detail::ResultOf<F, const T&>>
        requires detail::IsObservable<Inner>
    Observable<typename Inner::ValueType> SelectMany(F selector) const {
        return Select(std::move(selector)).Merge();
    }

    // The first value, then completion; an empty stream fails with EmptySequenceError.
    Observable<T> First() const {
        return Lift<T>(
            [](auto& sink, const T& value) {
                sink.Emit(value);
                sink.Complete();
            },
            [](auto& sink) { sink.Fail(std::make_exception_ptr(EmptySequenceError())); });
    }
    template <class F>
    Observable<T> First(F predicate) const {
        return Where(std::move(predicate)).First();
    }
    // The first value, or defaultValue when the stream completes empty.
    Observable<T> FirstOrDefault(T defaultValue = T{}) const {
        return Lift<T>(
            [](auto& sink, const T& value) {
                sink.Emit(value);
                sink.Complete();
            },
            [defaultValue](auto& sink) {
                sink.Emit(defaultValue);
                sink.Complete();
            });
    }
    // The last value at completion; an empty stream fails with EmptySequenceError.
    Observable<T> Last() const {
        auto source = *this;
        return Observable<T>([source](const ObserverPtr<T>& down) {
            struct LastSink final : detail::Sink<T, T> {
                using detail::Sink<T, T>::Sink;
                std::optional<T> last;
                void OnNext(const T& value) override { last = value; }
                void OnCompleted() override {
                    if (this->done_) return;
                    if (!last) return this->Fail(std::make_exception_ptr(EmptySequenceError()));
                    this->Emit(*last);
                    this->Complete();
                }
            };
            auto sink = std::make_shared<LastSink>(down);
            sink->SetUpstream(source.Subscribe(sink));
            return sink->Upstream();
        });
    }

    Observable<T> Take(int count) const {
        if (count <= 0) {
            return Observable<T>([](const ObserverPtr<T>& down) {
                down->OnCompleted();
                return Disposable::Empty;
            });
        }
        return Lift<T>([count, seen = 0](auto& sink, const T& value) mutable {
            sink.Emit(value);
            if (++seen >= count) sink.Complete();
        });
    }
    template <class F>
    Observable<T> TakeWhile(F predicate) const {
        return Lift<T>([predicate](auto& sink, const T& value) mutable {
            bool keep = false;
            if (!sink.Guard([&] { keep = predicate(value); })) return;
            if (keep) {
                sink.Emit(value);
            } else {
                sink.Complete();
            }
        });
    }
    // Relays values until `other` emits its first value, then completes.
    template <class U>
    Observable<T> TakeUntil(const Observable<U>& other) const;

    Observable<T> Skip(int count) const {
        return Lift<T>([count, seen = 0](auto& sink, const T& value) mutable {
            if (seen >= count) {
                sink.Emit(value);
            } else {
                ++seen;
            }
        });
    }
    template <class F>
    Observable<T> SkipWhile(F predicate) const {
        return Lift<T>([predicate, skipping = true](auto& sink, const T& value) mutable {
            if (skipping && !sink.Guard([&] { skipping = predicate(value); })) return;
            if (!skipping) sink.Emit(value);
        });
    }

    // (previous, current) for each value after the first.
    Observable<Pair<T>> Pairwise() const {
        return Lift<Pair<T>>([previous = std::optional<T>()](auto& sink, const T& value) mutable {
            if (previous) {
                Pair<T> pair{*previous, value};
                previous = value;
                sink.Emit(pair);
            } else {
                previous = value;
            }
        });
    }

    // Drops values equal (==) to the one before.
    Observable<T> DistinctUntilChanged() const {
        return Lift<T>([last = std::optional<T>()](auto& sink, const T& value) mutable {
            if (last && *last == value) return;
            last = value;
            sink.Emit(value);
        });
    }
    template <class F>
    Observable<T> DistinctUntilChanged(F keySelector) const {
        using Key = detail::ResultOf<F, const T&>;
        return Lift<T>([keySelector, last = std::optional<Key>()](auto& sink, const T& value) mutable {
            std::optional<Key> key;
            if (!sink.Guard([&] { key.emplace(keySelector(value)); })) return;
            if (last && *last == *key) return;
            last = std::move(key);
            sink.Emit(value);
        });
    }

    template <class... Us>
    Observable<T> StartWith(Us&&... values) const {
        return StartWithList(std::vector<T>{T(std::forward<Us>(values))...});
    }
    Observable<T> StartWithList(std::vector<T> values) const {
        auto source = *this;
        return Observable<T>([source, values](const ObserverPtr<T>& down) {
            for (auto& value : values) down->OnNext(value);
            return source.Subscribe(down);
        });
    }

    // Running accumulation: seed, f(seed, v1), f(that, v2), ... (the seed itself is not emitted).
    template <class A, class F>
    Observable<A> Scan(A seed, F accumulator) const {
        return Lift<A>([accumulator, acc = std::move(seed)](auto& sink, const T& value) mutable {
            if (sink.Guard([&] { acc = accumulator(acc, value); })) sink.Emit(acc);
        });
    }

    // All values as one list at completion.
    Observable<std::vector<T>> ToList() const {
        auto source = *this;
        return Observable<std::vector<T>>([source](const ObserverPtr<std::vector<T>>& down) {
            struct ListSink final : detail::Sink<T, std::vector<T>> {
                using detail::Sink<T, std::vector<T>>::Sink;
                std::vector<T> values;
                void OnNext(const T& value) override { values.push_back(value); }
                void OnCompleted() override {
                    if (this->done_) return;
                    this->Emit(values);
                    this->Complete();
                }
            };
            auto sink = std::make_shared<ListSink>(down);
            sink->SetUpstream(source.Subscribe(sink));
            return sink->Upstream();
        });
    }

    Observable<T> IgnoreElements() const {
        return Lift<T>([](auto&, const T&) {});
    }

    // ---- side effects ----

    template <class F>
    Observable<T> Do(F onNext) const {
        return Lift<T>([onNext](auto& sink, const T& value) mutable {
            if (sink.Guard([&] { onNext(value); })) sink.Emit(value);
        });
    }
    template <class F>
    Observable<T> DoOnError(F onError) const;
    template <class F>
    Observable<T> DoOnCompleted(F onCompleted) const {
        return Lift<T>([](auto& sink, const T& value) { sink.Emit(value); },
                       [onCompleted](auto& sink) mutable {
                           if (sink.Guard([&] { onCompleted(); })) sink.Complete();
                       });
    }
    // Before OnError or OnCompleted.
    template <class F>
    Observable<T> DoOnTerminate(F onTerminate) const;
    template <class F>
    Observable<T> DoOnSubscribe(F onSubscribe) const {
        auto source = *this;
        return Observable<T>([source, onSubscribe](const ObserverPtr<T>& down) mutable {
            onSubscribe();
            return source.Subscribe(down);
        });
    }
    // When the subscriber disposes before the stream ended.
    template <class F>
    Observable<T> DoOnCancel(F onCancel) const;
    // Once: after OnError or OnCompleted has been delivered, or when the subscriber disposes.
    template <class F>
    Observable<T> Finally(F action) const;

    // ---- errors and repetition ----

    // On error, continues with handler(error) (a function exception_ptr -> Observable<T>).
    template <class F>
        requires std::invocable<F&, std::exception_ptr>
    Observable<T> Catch(F handler) const;
    // Only errors of type E (or derived) are handled, by handler(const E&); others pass on.
    template <class E, class F>
        requires std::invocable<F&, const E&>
    Observable<T> Catch(F handler) const;
    // Turns any error into completion.
    Observable<T> CatchIgnore() const;

    // Subscribes again each time the stream completes (forever, or `count` times in all).
    Observable<T> Repeat() const { return RepeatCore(-1); }
    Observable<T> Repeat(int count) const { return RepeatCore(count); }

    // ---- joining ----

    Observable<T> Merge(const Observable<T>& other) const;
    Observable<T> Concat(const Observable<T>& other) const;

    // On a stream of streams: merge them, at most maxConcurrent subscribed at once (waiting
    // streams start in arrival order as running ones end); maxConcurrent <= 0 means no limit.
    auto Merge(int maxConcurrent = 0) const
        requires detail::IsObservable<T>;
    // On a stream of streams: one after another.
    auto Concat() const
        requires detail::IsObservable<T>;
    // On a stream of streams: relays the latest inner stream only.
    auto Switch() const
        requires detail::IsObservable<T>;

    template <class U, class F>
    auto CombineLatest(const Observable<U>& other, F selector) const;
    template <class U, class F>
    auto Zip(const Observable<U>& other, F selector) const;

    // ---- sharing (ConnectableObservable.h) ----

    ConnectableObservable<T> Publish() const;
    // Late subscribers get the latest value (initialValue before the first).
    ConnectableObservable<T> Publish(T initialValue) const;
    // Late subscribers get every value so far (or the last bufferSize of them).
    ConnectableObservable<T> Replay(std::size_t bufferSize = SIZE_MAX) const;
    // Publish().RefCount(): one source subscription while anyone listens.
    Observable<T> Share() const;

    // ---- time and threads (defined in rx/TimeOperators.h) ----
    // Without a scheduler they count scaled frame time on the main thread.

    // Each value and the completion come dueTime later; an error passes at once.
    Observable<T> Delay(TimeSpan dueTime) const;
    Observable<T> Delay(TimeSpan dueTime, Scheduler& scheduler) const;
    // Each value and the completion are delivered in the Update phase `frameCount` frames later.
    Observable<T> DelayFrame(int frameCount) const;
    // A value is relayed once no newer one came for dueTime (the latest wins).
    Observable<T> Throttle(TimeSpan dueTime) const;
    Observable<T> Throttle(TimeSpan dueTime, Scheduler& scheduler) const;
    // A value is relayed once no newer one came for `frameCount` frames.
    Observable<T> ThrottleFrame(int frameCount) const;
    // Fails with TimeoutError when no value (or end) comes within dueTime of the subscription or
    // of the previous value. The time-out ends the source's subscription from the scheduler's
    // thread, so on the pool the source must allow being unsubscribed from a worker; a subject's
    // observer list is main-thread only, so time a subject out on a main-thread scheduler.
    Observable<T> Timeout(TimeSpan dueTime) const;
    Observable<T> Timeout(TimeSpan dueTime, Scheduler& scheduler) const;

    // Delivers every notification through the scheduler, in order.
    Observable<T> ObserveOn(Scheduler& scheduler) const;
    // Delivery moves to the main-thread queue (drained in FrameLoop::Update).
    Observable<T> ObserveOnMainThread() const;
    // The subscription itself happens through the scheduler.
    Observable<T> SubscribeOn(Scheduler& scheduler) const;
    Observable<T> SubscribeOnMainThread() const;

    // Blocks the caller until the stream completes; returns the last value or rethrows the
    // stream's error; EmptySequenceError when it completed without a value. Never call it on the
    // main thread for a stream that needs the frame loop to progress.
    T Wait() const;

    // A property that always holds the latest value (initialValue first); include
    // rx/ReadOnlyReactiveProperty.h to use it.
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initialValue = T{}) const;

private:
    Observable<T> RepeatCore(int count) const;

    std::shared_ptr<const SubscribeFn> subscribe_;
};

// ======================================================================================
// Factories
// ======================================================================================

template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>([value = V(std::forward<T>(value))](const ObserverPtr<V>& down) {
        down->OnNext(value);
        down->OnCompleted();
        return Disposable::Empty;
    });
}
inline Observable<Unit> ReturnUnit() { return Return(Unit{}); }

template <class T>
Observable<T> Empty() {
    return Observable<T>([](const ObserverPtr<T>& down) {
        down->OnCompleted();
        return Disposable::Empty;
    });
}

template <class T>
Observable<T> Never() {
    return Observable<T>([](const ObserverPtr<T>&) { return Disposable::Empty; });
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>([error](const ObserverPtr<T>& down) {
        down->OnError(error);
        return Disposable::Empty;
    });
}
template <class T, class E>
    requires std::derived_from<std::decay_t<E>, std::exception>
Observable<T> Throw(E&& error) {
    return Throw<T>(std::make_exception_ptr(std::forward<E>(error)));
}

// Calls the factory at each subscription; what it throws becomes the stream's error.
template <class F, class O = detail::ResultOf<F>>
    requires detail::IsObservable<O>
O Defer(F factory) {
    using T = typename O::ValueType;
    return O([factory](const ObserverPtr<T>& down) mutable {
        O source;
        try {
            source = factory();
        } catch (...) {
            down->OnError(std::current_exception());
            return Disposable::Empty;
        }
        return source.Subscribe(down);
    });
}

// The values of a list, then completion. Stops early when the subscriber disposes.
template <class T>
Observable<T> FromList(std::vector<T> values) {
    return Observable<T>::Create([values](const ObserverPtr<T>& down) {
        for (auto& value : values) down->OnNext(value);
        down->OnCompleted();
        return Disposable::Empty;
    });
}

// ======================================================================================
// Joining streams
// ======================================================================================

namespace detail {

// State shared by the inner subscriptions of a multi-source operator.
template <class U>
struct JoinState {
    explicit JoinState(ObserverPtr<U> d) : down(std::move(d)) {}
    ObserverPtr<U> down;
    CompositeDisposable subscriptions;
    bool done = false;
    void Fail(std::exception_ptr error) {
        if (done) return;
        done = true;
        subscriptions.Dispose();
        down->OnError(error);
    }
    void Complete() {
        if (done) return;
        done = true;
        subscriptions.Dispose();
        down->OnCompleted();
    }
};

template <class T>
struct MergeState : JoinState<T> {
    using JoinState<T>::JoinState;
    int maxConcurrent = 0;
    int active = 0;
    bool outerDone = false;
    bool draining = false;
    std::deque<Observable<T>> waiting;

    void TryComplete() {
        if (outerDone && active == 0 && waiting.empty()) this->Complete();
    }
    // Starts waiting streams while there is room; a loop, not recursion, so a long queue of
    // streams that complete at once does not grow the stack.
    static void Drain(const std::shared_ptr<MergeState>& self) {
        if (self->draining) return;
        self->draining = true;
        struct Reset {
            MergeState& s;
            ~Reset() { s.draining = false; }
        } reset{*self};
        while (!self->done && !self->waiting.empty() &&
               (self->maxConcurrent <= 0 || self->active < self->maxConcurrent)) {
            auto next = std::move(self->waiting.front());
            self->waiting.pop_front();
            ++self->active;
            SubscribeInner(self, next);
        }
    }
    static void SubscribeInner(const std::shared_ptr<MergeState>& self, const Observable<T>& inner) {
        SingleAssignmentDisposable slot;
        self->subscriptions.Add(slot);
        std::weak_ptr<MergeState> weak = self;
        auto finished = std::make_shared<bool>(false);
        auto observer = MakeObserver<T>(
            [self](const T& value) {
                if (!self->done) self->down->OnNext(value);
            },
            [self](std::exception_ptr error) { self->Fail(error); },
            [self, slot, finished] {
                if (*finished || self->done) return;
                *finished = true;
                self->subscriptions.Remove(slot);
                --self->active;
                if (!self->draining) {
                    Drain(self);
                    self->TryComplete();
                }
            });
        slot.Set(inner.Subscribe(observer));
    }
};

}  // namespace detail

// Streams of a stream merged; at most maxConcurrent subscribed at once (<= 0: no limit).
template <class T>
Observable<T> Merge(const Observable<Observable<T>>& sources, int maxConcurrent = 0) {
    return Observable<T>([sources, maxConcurrent](const ObserverPtr<T>& down) {
        auto state = std::make_shared<detail::MergeState<T>>(down);
        state->maxConcurrent = maxConcurrent;
        SingleAssignmentDisposable outer;
        state->subscriptions.Add(outer);
        outer.Set(sources.Subscribe(MakeObserver<Observable<T>>(
            [state](const Observable<T>& inner) {
                if (state->done) return;
                state->waiting.push_back(inner);
                detail::MergeState<T>::Drain(state);
                state->TryComplete();
            },
            [state](std::exception_ptr error) { state->Fail(error); },
            [state] {
                state->outerDone = true;
                state->TryComplete();
            })));
        return state->subscriptions.AsDisposable();
    });
}
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Merge(FromList(std::move(sources)));
}
template <class T, class... More>
    requires(std::same_as<More, Observable<T>> && ...)
Observable<T> Merge(const Observable<T>& first, const Observable<T>& second, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, second, more...});
}

template <class T>
Observable<T> Concat(const Observable<Observable<T>>& sources) {
    return Merge(sources, 1);
}
template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
    return Merge(FromList(std::move(sources)), 1);
}
template <class T, class... More>
    requires(std::same_as<More, Observable<T>> && ...)
Observable<T> Concat(const Observable<T>& first, const Observable<T>& second, const More&... more) {
    return Concat(std::vector<Observable<T>>{first, second, more...});
}

// The latest inner stream only: a new one replaces (disposes) the one before.
template <class T>
Observable<T> Switch(const Observable<Observable<T>>& sources) {
    struct State : detail::JoinState<T> {
        using detail::JoinState<T>::JoinState;
        SerialDisposable inner;
        uint64_t latest = 0;
        bool hasInner = false;
        bool outerDone = false;
    };
    return Observable<T>([sources](const ObserverPtr<T>& down) {
        auto state = std::make_shared<State>(down);
        state->subscriptions.Add(state->inner);
        SingleAssignmentDisposable outer;
        state->subscriptions.Add(outer);
        outer.Set(sources.Subscribe(MakeObserver<Observable<T>>(
            [state](const Observable<T>& next) {
                if (state->done) return;
                const uint64_t id = ++state->latest;
                state->hasInner = true;
                state->inner.Set(Disposable());  // the previous inner ends before the next starts
                state->inner.Set(next.Subscribe(MakeObserver<T>(
                    [state, id](const T& value) {
                        if (!state->done && state->latest == id) state->down->OnNext(value);
                    },
                    [state, id](std::exception_ptr error) {
                        if (state->latest == id) state->Fail(error);
                    },
                    [state, id] {
                        if (state->latest != id) return;
                        state->hasInner = false;
                        if (state->outerDone) state->Complete();
                    })));
            },
            [state](std::exception_ptr error) { state->Fail(error); },
            [state] {
                state->outerDone = true;
                if (!state->hasInner) state->Complete();
            })));
        return state->subscriptions.AsDisposable();
    });
}

// Emits a tuple of the latest values whenever any source emits, once every source has a value.
// Completes when all sources have completed, or at once when one completes without a value.
template <class T, class... Ts>
Observable<std::tuple<T, Ts...>> CombineLatest(const Observable<T>& first, const Observable<Ts>&... rest) {
    using Tuple = std::tuple<T, Ts...>;
    constexpr std::size_t N = 1 + sizeof...(Ts);
    struct State : detail::JoinState<Tuple> {
        using detail::JoinState<Tuple>::JoinState;
        std::tuple<std::optional<T>, std::optional<Ts>...> latest;
        std::size_t withValue = 0;
        std::size_t completed = 0;
    };
    auto sources = std::make_tuple(first, rest...);
    return Observable<Tuple>([sources](const ObserverPtr<Tuple>& down) {
        auto state = std::make_shared<State>(down);
        auto subscribeOne = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
            using V = std::tuple_element_t<I, Tuple>;
            if (state->done) return;
            SingleAssignmentDisposable slot;
            state->subscriptions.Add(slot);
            slot.Set(std::get<I>(sources).Subscribe(MakeObserver<V>(
                [state](const V& value) {
                    if (state->done) return;
                    auto& cell = std::get<I>(state->latest);
                    if (!cell) ++state->withValue;
                    cell = value;
                    if (state->withValue == N) {
                        Tuple snapshot = std::apply([](auto&... cells) { return Tuple(*cells...); }, state->latest);
                        state->down->OnNext(snapshot);
                    }
                },
                [state](std::exception_ptr error) { state->Fail(error); },
                [state] {
                    if (!std::get<I>(state->latest) || ++state->completed == N) state->Complete();
                })));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<std::size_t, I>{}), ...);
        }(std::make_index_sequence<N>{});
        return state->subscriptions.AsDisposable();
    });
}

template <class A, class B, class F>
    requires std::invocable<F&, const A&, const B&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F selector) {
    return CombineLatest(a, b).Select([selector](const std::tuple<A, B>& t) mutable { return std::apply(selector, t); });
}
template <class A, class B, class C, class F>
    requires std::invocable<F&, const A&, const B&, const C&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F selector) {
    return CombineLatest(a, b, c).Select(
        [selector](const std::tuple<A, B, C>& t) mutable { return std::apply(selector, t); });
}
template <class A, class B, class C, class D, class F>
    requires std::invocable<F&, const A&, const B&, const C&, const D&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, const Observable<D>& d,
                   F selector) {
    return CombineLatest(a, b, c, d).Select(
        [selector](const std::tuple<A, B, C, D>& t) mutable { return std::apply(selector, t); });
}

// The latest value of every source as a list (in source order). An empty list completes at once.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    struct State : detail::JoinState<std::vector<T>> {
        using detail::JoinState<std::vector<T>>::JoinState;
        std::vector<std::optional<T>> latest;
        std::size_t withValue = 0;
        std::size_t completed = 0;
    };
    return Observable<std::vector<T>>([sources](const ObserverPtr<std::vector<T>>& down) {
        auto state = std::make_shared<State>(down);
        const std::size_t n = sources.size();
        state->latest.resize(n);
        if (n == 0) {
            state->Complete();
            return Disposable::Empty;
        }
        for (std::size_t i = 0; i < n && !state->done; ++i) {
            SingleAssignmentDisposable slot;
            state->subscriptions.Add(slot);
            slot.Set(sources[i].Subscribe(MakeObserver<T>(
                [state, i, n](const T& value) {
                    if (state->done) return;
                    if (!state->latest[i]) ++state->withValue;
                    state->latest[i] = value;
                    if (state->withValue == n) {
                        std::vector<T> snapshot;
                        snapshot.reserve(n);
                        for (auto& cell : state->latest) snapshot.push_back(*cell);
                        state->down->OnNext(snapshot);
                    }
                },
                [state](std::exception_ptr error) { state->Fail(error); },
                [state, i, n] {
                    if (!state->latest[i] || ++state->completed == n) state->Complete();
                })));
        }
        return state->subscriptions.AsDisposable();
    });
}

// Pairs values by position: the n-th of each source, through the selector. Completes when a
// completed source has no queued values left.
template <class A, class B, class F>
    requires std::invocable<F&, const A&, const B&>
auto Zip(const Observable<A>& a, const Observable<B>& b, F selector) {
    using R = detail::ResultOf<F, const A&, const B&>;
    struct State : detail::JoinState<R> {
        State(ObserverPtr<R> d, F f) : detail::JoinState<R>(std::move(d)), selector(std::move(f)) {}
        F selector;
        std::deque<A> left;
        std::deque<B> right;
        bool leftDone = false, rightDone = false;
        void Pump() {
            while (!this->done && !left.empty() && !right.empty()) {
                std::optional<R> result;
                try {
                    result.emplace(selector(left.front(), right.front()));
                } catch (...) {
                    this->Fail(std::current_exception());
                    return;
                }
                left.pop_front();
                right.pop_front();
                this->down->OnNext(*result);
            }
            if ((leftDone && left.empty()) || (rightDone && right.empty())) this->Complete();
        }
    };
    return Observable<R>([a, b, selector](const ObserverPtr<R>& down) {
        auto state = std::make_shared<State>(down, selector);
        SingleAssignmentDisposable first, second;
        state->subscriptions.Add(first);
        state->subscriptions.Add(second);
        first.Set(a.Subscribe(MakeObserver<A>(
            [state](const A& value) {
                state->left.push_back(value);
                state->Pump();
            },
            [state](std::exception_ptr error) { state->Fail(error); },
            [state] {
                state->leftDone = true;
                state->Pump();
            })));
        second.Set(b.Subscribe(MakeObserver<B>(
            [state](const B& value) {
                state->right.push_back(value);
                state->Pump();
            },
            [state](std::exception_ptr error) { state->Fail(error); },
            [state] {
                state->rightDone = true;
                state->Pump();
            })));
        return state->subscriptions.AsDisposable();
    });
}

// ======================================================================================
// Member definitions
// ======================================================================================

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    auto source = *this;
    return Observable<T>([source, other](const ObserverPtr<T>& down) {
        auto state = std::make_shared<detail::JoinState<T>>(down);
        SingleAssignmentDisposable trigger, main;
        state->subscriptions.Add(trigger);
        state->subscriptions.Add(main);
        trigger.Set(other.Subscribe(MakeObserver<U>([state](const U&) { state->Complete(); },
                                                    [state](std::exception_ptr error) { state->Fail(error); },
                                                    [] {})));
        if (state->done) return Disposable::Empty;
        main.Set(source.Subscribe(MakeObserver<T>(
            [state](const T& value) {
                if (!state->done) state->down->OnNext(value);
            },
            [state](std::exception_ptr error) { state->Fail(error); }, [state] { state->Complete(); })));
        return state->subscriptions.AsDisposable();
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::DoOnError(F onError) const {
    auto source = *this;
    return Observable<T>([source, onError](const ObserverPtr<T>& down) {
        auto action = std::make_shared<F>(onError);
        return source.Subscribe(MakeObserver<T>([down](const T& value) { down->OnNext(value); },
                                                [down, action](std::exception_ptr error) {
                                                    try {
                                                        (*action)(error);
                                                    } catch (...) {
                                                        error = std::current_exception();
                                                    }
                                                    down->OnError(error);
                                                },
                                                [down] { down->OnCompleted(); }));
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::DoOnTerminate(F onTerminate) const {
    auto source = *this;
    return Observable<T>([source, onTerminate](const ObserverPtr<T>& down) {
        auto action = std::make_shared<F>(onTerminate);
        return source.Subscribe(MakeObserver<T>([down](const T& value) { down->OnNext(value); },
                                                [down, action](std::exception_ptr error) {
                                                    try {
                                                        (*action)();
                                                    } catch (...) {
                                                        error = std::current_exception();
                                                    }
                                                    down->OnError(error);
                                                },
                                                [down, action] {
                                                    std::exception_ptr error;
                                                    try {
                                                        (*action)();
                                                    } catch (...) {
                                                        error = std::current_exception();
                                                    }
                                                    if (error) {
                                                        down->OnError(error);
                                                    } else {
                                                        down->OnCompleted();
                                                    }
                                                }));
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::DoOnCancel(F onCancel) const {
    auto source = *this;
    return Observable<T>([source, onCancel](const ObserverPtr<T>& down) {
        auto ended = std::make_shared<std::atomic<bool>>(false);
        auto subscription = source.Subscribe(MakeObserver<T>([down](const T& value) { down->OnNext(value); },
                                                             [down, ended](std::exception_ptr error) {
                                                                 ended->store(true);
                                                                 down->OnError(error);
                                                             },
                                                             [down, ended] {
                                                                 ended->store(true);
                                                                 down->OnCompleted();
                                                             }));
        return Disposable::Create([subscription, ended, onCancel]() mutable {
            subscription.Dispose();
            if (!ended->exchange(true)) onCancel();
        });
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::Finally(F action) const {
    auto source = *this;
    return Observable<T>([source, action](const ObserverPtr<T>& down) {
        struct Latch {
            explicit Latch(F f) : action(std::move(f)) {}
            F action;
            std::atomic<bool> ran{false};
            void Run() {
                if (!ran.exchange(true)) action();
            }
        };
        auto latch = std::make_shared<Latch>(action);
        auto subscription = source.Subscribe(MakeObserver<T>([down](const T& value) { down->OnNext(value); },
                                                             [down, latch](std::exception_ptr error) {
                                                                 try {
                                                                     down->OnError(error);
                                                                 } catch (...) {
                                                                     latch->Run();
                                                                     throw;
                                                                 }
                                                                 latch->Run();
                                                             },
                                                             [down, latch] {
                                                                 try {
                                                                     down->OnCompleted();
                                                                 } catch (...) {
                                                                     latch->Run();
                                                                     throw;
                                                                 }
                                                                 latch->Run();
                                                             }));
        return Disposable::Create([subscription, latch] {
            subscription.Dispose();
            latch->Run();
        });
    });
}

template <class T>
template <class F>
    requires std::invocable<F&, std::exception_ptr>
Observable<T> Observable<T>::Catch(F handler) const {
    auto source = *this;
    return Observable<T>([source, handler](const ObserverPtr<T>& down) mutable {
        SerialDisposable serial;
        auto caught = std::make_shared<bool>(false);
        serial.Set(source.Subscribe(MakeObserver<T>(
            [down](const T& value) { down->OnNext(value); },
            [down, serial, handler, caught](std::exception_ptr error) mutable {
                if (*caught) return;
                *caught = true;
                Observable<T> next;
                try {
                    next = handler(error);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                serial.Set(next.Subscribe(down));
            },
            [down] { down->OnCompleted(); })));
        return serial.AsDisposable();
    });
}

template <class T>
template <class E, class F>
    requires std::invocable<F&, const E&>
Observable<T> Observable<T>::Catch(F handler) const {
    return Catch([handler](std::exception_ptr error) mutable -> Observable<T> {
        try {
            std::rethrow_exception(error);
        } catch (const E& typed) {
            return handler(typed);
        } catch (...) {
            return Throw<T>(error);
        }
    });
}

template <class T>
Observable<T> Observable<T>::CatchIgnore() const {
    return Catch([](std::exception_ptr) { return Empty<T>(); });
}

template <class T>
Observable<T> Observable<T>::RepeatCore(int count) const {
    if (count == 0) return Empty<T>();
    auto source = *this;
    return Observable<T>([source, count](const ObserverPtr<T>& down) {
        struct State {
            ObserverPtr<T> down;
            Observable<T> source;
            SerialDisposable current;
            int remaining = 0;
            bool subscribing = false;
            bool again = false;
        };
        auto state = std::make_shared<State>();
        state->down = down;
        state->source = source;
        state->remaining = count;
        std::weak_ptr<State> weak = state;
        // Completion during a synchronous subscribe asks the loop to go again instead of recursing.
        auto loop = std::make_shared<std::function<void()>>();
        *loop = [weak, loop = std::weak_ptr<std::function<void()>>(loop)] {
            auto s = weak.lock();
            if (!s) return;
            do {
                s->again = false;
                if (s->current.IsDisposed()) return;
                s->subscribing = true;
                auto self = loop.lock();
                s->current.Set(s->source.Subscribe(MakeObserver<T>(
                    [s](const T& value) { s->down->OnNext(value); },
                    [s](std::exception_ptr error) { s->down->OnError(error); },
                    [s, self] {
                        if (s->remaining > 0 && --s->remaining == 0) {
                            s->down->OnCompleted();
                            return;
                        }
                        if (s->subscribing) {
                            s->again = true;
                        } else if (self) {
                            (*self)();
                        }
                    })));
                s->subscribing = false;
            } while (s->again);
        };
        (*loop)();
        return Disposable::Create([state, loop] { state->current.Dispose(); });
    });
}

template <class T>
Observable<T> Observable<T>::Merge(const Observable<T>& other) const {
    return rx::Merge(*this, other);
}
template <class T>
Observable<T> Observable<T>::Concat(const Observable<T>& other) const {
    return rx::Concat(*this, other);
}
template <class T>
auto Observable<T>::Merge(int maxConcurrent) const
    requires detail::IsObservable<T>
{
    return rx::Merge(*this, maxConcurrent);
}
template <class T>
auto Observable<T>::Concat() const
    requires detail::IsObservable<T>
{
    return rx::Concat(*this);
}
template <class T>
auto Observable<T>::Switch() const
    requires detail::IsObservable<T>
{
    return rx::Switch(*this);
}
template <class T>
template <class U, class F>
auto Observable<T>::CombineLatest(const Observable<U>& other, F selector) const {
    return rx::CombineLatest(*this, other, std::move(selector));
}
template <class T>
template <class U, class F>
auto Observable<T>::Zip(const Observable<U>& other, F selector) const {
    return rx::Zip(*this, other, std::move(selector));
}

}  // namespace airport::rx

#include "rx/ConnectableObservable.h"
