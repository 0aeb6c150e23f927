#pragma once
// A read-only property: either a view of a ReactiveProperty, or the latest value of a stream
// (starting from an initial value; only values different from the current one are relayed). A
// handle: copies share the state; the stream subscription ends with the last handle or Dispose.
// The source's completion completes the subscribers; its error reaches them as an error.
#include <concepts>
#include <memory>

#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/detail/ValueCore.h"

namespace airport::rx {

template <class T>
class ReadOnlyReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReadOnlyReactiveProperty()
        requires std::default_initializable<T>
        : IReadOnlyReactiveProperty<T>(std::make_shared<detail::ValueCore<T>>(T{}, true)) {}
    // A view of the same property.
    ReadOnlyReactiveProperty(const IReadOnlyReactiveProperty<T>& property)
        : IReadOnlyReactiveProperty<T>(IReadOnlyReactiveProperty<T>::StateOf(property)) {}
    ReadOnlyReactiveProperty(const Observable<T>& source, T initialValue)
        : IReadOnlyReactiveProperty<T>(std::make_shared<detail::ValueCore<T>>(std::move(initialValue), true)) {
        // The subscription holds the state weakly, so the state ends with its last handle.
        std::weak_ptr<detail::ValueCore<T>> weak = this->state_;
        this->state_->source = source.Subscribe(MakeObserver<T>(
            [weak](const T& value) {
                auto state = weak.lock();
                if (!state) return;
                if constexpr (std::equality_comparable<T>) {
                    if (state->value == value) return;
                }
                state->Set(value);
            },
            [weak](std::exception_ptr error) {
                if (auto state = weak.lock()) state->OnError(error);
            },
            [weak] {
                if (auto state = weak.lock()) state->OnCompleted();
            }));
    }

    // Ends the stream subscription and completes the subscribers.
    void Dispose() {
        auto keep = this->state_;
        keep->source.Dispose();
        keep->OnCompleted();
    }
};

template <class T>
ReadOnlyReactiveProperty<T> IReadOnlyReactiveProperty<T>::ToReadOnlyReactiveProperty() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initialValue) const {
    return ReadOnlyReactiveProperty<T>(*this, std::move(initialValue));
}

}  // namespace airport::rx
