#pragma once
// A subscription handle. Handles are shared: copies refer to the same subscription, so it can be
// kept in a field, in a composite and in a lambda at once. Dispose is idempotent and thread-safe.
// An empty (default) handle disposes nothing.
#include <functional>
#include <memory>

namespace airport::rx {

class CompositeDisposable;

// What a handle disposes. Implementations make Dispose idempotent.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : impl_(std::move(impl)) {}

    // Runs the action once, on the first Dispose.
    static Disposable Create(std::function<void()> action);
    static const Disposable Empty;

    void Dispose() const {
        if (impl_) impl_->Dispose();
    }
    // An empty handle counts as disposed: there is nothing left to stop.
    bool IsDisposed() const { return !impl_ || impl_->IsDisposed(); }
    bool IsEmpty() const { return !impl_; }

    // Adds this subscription to the composite (disposed at once when the composite already is)
    // and gives the handle back, for `field = stream.Subscribe(...).AddTo(composite);`.
    const Disposable& AddTo(CompositeDisposable& composite) const;

    bool operator==(const Disposable& other) const { return impl_ == other.impl_; }

private:
    std::shared_ptr<IDisposable> impl_;
};

inline const Disposable Disposable::Empty{};

}  // namespace airport::rx
