/*
 * Keeps a bounded history in a shared core beside the list of live observers. Values from the
 * handle or from AsObserver pass through Push, which stores and then relays them, while errors and
 * completion go straight to the base core and leave the history in place. Subscribing reads a
 * snapshot of that history.
 */
#pragma once
// A subject that replays its past values (all, or the last bufferSize) to each new subscriber,
// then relays the live ones; after completion the replay ends with the terminal notification.
// A handle (copies share the subject).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "rx/Observable.h"
#include "rx/detail/SubjectCore.h"

namespace airport::rx {

template <class T>
class ReplaySubject : public Observable<T> {
    class Core final : public detail::SubjectCore<T> {
    public:
        explicit Core(std::size_t size) : bufferSize(size) {}
        Disposable SubscribeWithReplay(const ObserverPtr<T>& observer) {
            std::deque<T> replay = buffer;  // a copy: replaying may add values
            if (this->IsStopped()) {
                for (auto& value : replay) observer->OnNext(value);
                this->Terminate(*observer);
                return Disposable::Empty;
            }
            // Joins the live list before the replay: a value pushed meanwhile is missing from the
            // copy and can reach this observer only live.
            auto subscription = this->Add(observer);
            try {
                for (auto& value : replay) observer->OnNext(value);
            } catch (...) {
                // A throwing observer must not stay subscribed, since the caller never receives
                // the handle.
                subscription.Dispose();
                throw;
            }
            return subscription;
        }
        void Push(const T& value) {
            // Freezes the history once stopped, so late subscribers replay only what preceded the
            // end.
            if (this->IsStopped()) return;
            if (bufferSize == 0) return this->OnNext(value);
            buffer.push_back(value);
            // One pop is enough, as each push adds one: with size 2, pushing 1, 2, 3 leaves 2, 3.
            if (buffer.size() > bufferSize) buffer.pop_front();
            T delivered = value;
            this->OnNext(delivered);
        }
        std::size_t bufferSize;
        std::deque<T> buffer;
    };

public:
    explicit ReplaySubject(std::size_t bufferSize = SIZE_MAX) : ReplaySubject(std::make_shared<Core>(bufferSize)) {}

    void OnNext(const T& value) {
        // The local pointer keeps the core alive if an observer drops the last handle during
        // delivery.
        auto keep = core_;
        keep->Push(value);
    }
    void OnError(std::exception_ptr error) {
        auto keep = core_;
        keep->OnError(error);
    }
    void OnCompleted() {
        auto keep = core_;
        keep->OnCompleted();
    }
    bool HasObservers() const { return core_->HasObservers(); }
    ObserverPtr<T> AsObserver() const {
        struct Forward final : Observer<T> {
            explicit Forward(std::shared_ptr<Core> c) : core(std::move(c)) {}
            // Calls Push, because the core's OnNext would skip the history.
            void OnNext(const T& value) override { core->Push(value); }
            void OnError(std::exception_ptr error) override { core->OnError(error); }
            void OnCompleted() override { core->OnCompleted(); }
            std::shared_ptr<Core> core;
        };
        return std::make_shared<Forward>(core_);
    }

private:
    explicit ReplaySubject(std::shared_ptr<Core> core)
        : Observable<T>([core](const ObserverPtr<T>& observer) { return core->SubscribeWithReplay(observer); }),
          core_(std::move(core)) {}

    std::shared_ptr<Core> core_;
};

}  // namespace airport::rx
