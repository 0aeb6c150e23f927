#pragma once
// The read side of a reactive property: its current value, and a stream that gives a new
// subscriber the current value at once and then each change. The type to expose a property
// through read-only (`const IReadOnlyReactiveProperty<bool>& GameReady()`). A handle: it shares
// the property's state, so a copy stays valid and current.
#include <memory>

#include "rx/Observable.h"
#include "rx/detail/ValueCore.h"

namespace airport::rx {

template <class T>
class IReadOnlyReactiveProperty : public Observable<T> {
public:
    const T& Value() const { return state_->value; }
    // A read-only view of the same property.
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const;

protected:
    explicit IReadOnlyReactiveProperty(std::shared_ptr<detail::ValueCore<T>> state)
        : Observable<T>(typename Observable<T>::Shared{},
                        std::shared_ptr<const typename Observable<T>::SubscribeFn>(state, &state->subscribeWithCurrent)),
          state_(std::move(state)) {}

    static const std::shared_ptr<detail::ValueCore<T>>& StateOf(const IReadOnlyReactiveProperty& property) {
        return property.state_;
    }

    std::shared_ptr<detail::ValueCore<T>> state_;
};

}  // namespace airport::rx
