/*
 * Hands values, errors and completion to one shared ValueCore. The base Observable's subscribe
 * function, the subject's own calls and the observer from AsObserver all hold that same core, so
 * they act on the same state whichever handle is used.
 */
#pragma once
// A subject with a current value: a new subscriber gets it at once. A handle (copies share the
// subject). After completion new subscribers get only the completion.
#include <memory>

#include "rx/Observable.h"
#include "rx/detail/ValueCore.h"

namespace airport::rx {

template <class T>
class BehaviorSubject : public Observable<T> {
public:
    explicit BehaviorSubject(T initialValue = T{})
        : BehaviorSubject(std::make_shared<detail::ValueCore<T>>(std::move(initialValue), false)) {}

    const T& Value() const { return core_->value; }
    void OnNext(const T& value) {
        // The local copy keeps the core alive until the call returns, even if an observer destroys
        // this subject meanwhile.
        auto keep = core_;
        keep->Set(value);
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
    // The observer owns a share of the core, so it still works after this handle is gone.
    ObserverPtr<T> AsObserver() const {
        struct Forward final : Observer<T> {
            explicit Forward(std::shared_ptr<detail::ValueCore<T>> c) : core(std::move(c)) {}
            void OnNext(const T& value) override { core->Set(value); }
            void OnError(std::exception_ptr error) override { core->OnError(error); }
            void OnCompleted() override { core->OnCompleted(); }
            std::shared_ptr<detail::ValueCore<T>> core;
        };
        return std::make_shared<Forward>(core_);
    }

private:
    // The base is initialised before core_, so its lambda copies the pointer before the move
    // empties it.
    explicit BehaviorSubject(std::shared_ptr<detail::ValueCore<T>> core)
        : Observable<T>([core](const ObserverPtr<T>& observer) { return core->SubscribeWithCurrent(observer); }),
          core_(std::move(core)) {}

    std::shared_ptr<detail::ValueCore<T>> core_;
};

}  // namespace airport::rx
