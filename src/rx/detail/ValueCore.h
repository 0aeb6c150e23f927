#pragma once
// A subject core that keeps a current value and gives it to each new subscriber at once
// (behaviour subjects and reactive properties).
#include <functional>

#include "rx/detail/SubjectCore.h"

namespace airport::rx::detail {

template <class T>
class ValueCore : public SubjectCore<T> {
public:
    // replayAfterStop: after completion a new subscriber still gets the value before completion
    // (properties); otherwise only the terminal notification (behaviour subjects).
    ValueCore(T initial, bool replayAfterStop) : value(std::move(initial)), replayAfterStop_(replayAfterStop) {}
    ~ValueCore() override { source.Dispose(); }
    ValueCore(const ValueCore&) = delete;
    ValueCore& operator=(const ValueCore&) = delete;

    Disposable SubscribeWithCurrent(const ObserverPtr<T>& observer) {
        if (this->IsStopped()) {
            if (replayAfterStop_ && !this->Error()) observer->OnNext(value);
            this->Terminate(*observer);
            return Disposable::Empty;
        }
        // Added first, so a value set while the subscriber handles the current one reaches it too.
        auto subscription = this->Add(observer);
        try {
            T current = value;
            observer->OnNext(current);
        } catch (...) {
            subscription.Dispose();
            throw;
        }
        return subscription;
    }
    void Set(const T& next) {
        value = next;
        if (this->IsStopped()) return;
        // Delivered from a copy: a subscriber that sets a newer value must not change what the
        // later subscribers of this round receive.
        T delivered = value;
        this->OnNext(delivered);
    }

    T value;
    Disposable source;  // what feeds a read-only property built from a stream
    // The property's stream, kept in the core: a property's Observable shares the core through it
    // instead of allocating a subscribe function of its own (a property is one allocation).
    const std::function<Disposable(const ObserverPtr<T>&)> subscribeWithCurrent{
        [this](const ObserverPtr<T>& observer) { return SubscribeWithCurrent(observer); }};

private:
    bool replayAfterStop_;
};

}  // namespace airport::rx::detail
