#pragma once
// Holds one subscription at a time: setting a new one disposes the previous one. Once the holder
// is disposed, anything set is disposed at once. A handle: copies share the same holder.
#include <memory>

#include "rx/Disposable.h"

namespace airport::rx {

class SerialDisposable {
public:
    SerialDisposable();

    Disposable Get() const;
    void Set(const Disposable& item) const;
    // Disposes the held subscription and leaves the holder empty but usable.
    void Clear() const;
    void Dispose() const;
    bool IsDisposed() const;

    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }
    const SerialDisposable& AddTo(CompositeDisposable& composite) const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace airport::rx
