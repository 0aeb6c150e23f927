#pragma once
// A value with a change stream. SetValue notifies only when the new value differs (==);
// SetValueAndForceNotify always does. A new subscriber gets the current value at once. Delivery
// is synchronous, inside the setter, in subscription order. A handle: copies share the property
// (like a reference in the game's original language). Main-thread objects.
#include <concepts>
#include <memory>

#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/detail/ValueCore.h"

namespace airport::rx {

template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty()
        requires std::default_initializable<T>
        : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue)
        : IReadOnlyReactiveProperty<T>(std::make_shared<detail::ValueCore<T>>(std::move(initialValue), true)) {}

    void SetValue(const T& value) {
        if (this->state_->value == value) return;
        SetValueAndForceNotify(value);
    }
    void SetValueAndForceNotify(const T& value) {
        auto keep = this->state_;
        keep->Set(value);
    }
    bool HasObservers() const { return this->state_->HasObservers(); }
    // Completes the subscribers; later values are kept but not delivered.
    void Dispose() {
        auto keep = this->state_;
        keep->OnCompleted();
    }
};

}  // namespace airport::rx

#include "rx/ReadOnlyReactiveProperty.h"
