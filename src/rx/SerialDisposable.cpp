/*
 * Swaps subscriptions in one mutex-guarded state shared by the handle copies, and disposes
 * whatever Set or Clear takes out only after releasing the lock, so a teardown that calls back
 * into the holder does not deadlock on it.
 */
#include "rx/SerialDisposable.h"

#include <mutex>

#include "rx/CompositeDisposable.h"
#include "rx/detail/DisposableSlot.h"

namespace airport::rx {

class SerialDisposable::State final : public detail::DisposableSlot {
public:
    Disposable Get() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    void Set(const Disposable& item) {
        Disposable old;
        bool disposeItem = false;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) {
                disposeItem = true;
            } else if (!(current_ == item)) {
                // Skipped when the item equals the one already held, which would otherwise be
                // disposed as the old one while still current.
                old = std::move(current_);
                current_ = item;
            }
        }
        if (disposeItem) item.Dispose();
        // Still default-constructed here if the holder was already disposed or the item was
        // unchanged.
        old.Dispose();
    }
    void Clear() {
        Disposable old;
        {
            std::lock_guard lock(mutex_);
            old = Take();
        }
        old.Dispose();
    }
};

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}
Disposable SerialDisposable::Get() const { return state_->Get(); }
void SerialDisposable::Set(const Disposable& item) const { state_->Set(item); }
void SerialDisposable::Clear() const { state_->Clear(); }
void SerialDisposable::Dispose() const { state_->Dispose(); }
bool SerialDisposable::IsDisposed() const { return state_->IsDisposed(); }
Disposable SerialDisposable::AsDisposable() const { return Disposable(state_); }
const SerialDisposable& SerialDisposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(AsDisposable());
    return *this;
}

}  // namespace airport::rx
