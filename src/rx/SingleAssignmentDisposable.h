#pragma once
// A placeholder for a subscription that is known only later: it can be disposed before the
// subscription arrives, which then is disposed as soon as it is set. Setting twice is an error
// (std::logic_error). A handle: copies share the same placeholder.
#include <memory>

#include "rx/Disposable.h"

namespace airport::rx {

class SingleAssignmentDisposable {
public:
    SingleAssignmentDisposable();

    void Set(const Disposable& item) const;
    void Dispose() const;
    bool IsDisposed() const;

    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }
    const SingleAssignmentDisposable& AddTo(CompositeDisposable& composite) const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace airport::rx
