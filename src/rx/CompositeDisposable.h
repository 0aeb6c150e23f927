#pragma once
// A group of subscriptions disposed together. A handle: copies share the same group.
// Adding to a disposed composite disposes the item at once; Clear disposes the items and keeps
// the composite usable.
#include <cstddef>
#include <memory>

#include "rx/Disposable.h"

namespace airport::rx {

class CompositeDisposable {
public:
    CompositeDisposable();

    void Add(const Disposable& item) const;
    // Removes the item and disposes it; false when the composite does not hold it.
    bool Remove(const Disposable& item) const;
    void Clear() const;
    void Dispose() const;
    bool IsDisposed() const;
    std::size_t Count() const;

    // The composite as a plain subscription handle (disposing it disposes the composite).
    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }
    const CompositeDisposable& AddTo(CompositeDisposable& other) const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace airport::rx
