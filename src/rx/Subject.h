#pragma once
// A hot stream that the owner pushes values into. A handle: copies refer to the same subject
// (like a reference in the game's original language), so it can live in a field and in lambdas.
// Delivery is synchronous, in subscription order; see detail/SubjectCore.h for what happens when
// observers come and go during delivery. After OnError/OnCompleted, new subscribers get that
// terminal notification at once. Main-thread objects (not for concurrent use).
#include <memory>

#include "rx/Observable.h"
#include "rx/detail/SubjectCore.h"

namespace airport::rx {

template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}

    void OnNext(const T& value) {
        auto keep = core_;  // an observer may drop the last other handle during delivery
        keep->OnNext(value);
    }
    // For signal subjects: OnNext(Unit{}).
    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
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
    bool IsStopped() const { return core_->IsStopped(); }
    // The subject as an observer, to subscribe it to another stream.
    ObserverPtr<T> AsObserver() const { return std::make_shared<detail::CoreObserver<T>>(core_); }

private:
    explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>([core](const ObserverPtr<T>& observer) { return core->Subscribe(observer); }),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace airport::rx
