/*
 * Accepts one Set per shared state and decides under the lock whether the item is stored or, when
 * disposal came first, disposed at once.
 */
#include "rx/SingleAssignmentDisposable.h"

#include <mutex>
#include <stdexcept>

#include "rx/CompositeDisposable.h"
#include "rx/detail/DisposableSlot.h"

namespace airport::rx {

class SingleAssignmentDisposable::State final : public detail::DisposableSlot {
public:
    void Set(const Disposable& item) {
        {
            std::lock_guard lock(mutex_);
            if (assigned_) throw std::logic_error("SingleAssignmentDisposable is already assigned");
            // Marked even when the holder is already disposed, so a second Set throws in that case
            // too.
            assigned_ = true;
            if (!disposed_) {
                current_ = item;
                return;
            }
        }
        // Reached only if disposal came first; the lock is released by now, so the item's teardown
        // may call back into this holder.
        item.Dispose();
    }

private:
    bool assigned_ = false;
};

SingleAssignmentDisposable::SingleAssignmentDisposable() : state_(std::make_shared<State>()) {}
void SingleAssignmentDisposable::Set(const Disposable& item) const { state_->Set(item); }
void SingleAssignmentDisposable::Dispose() const { state_->Dispose(); }
bool SingleAssignmentDisposable::IsDisposed() const { return state_->IsDisposed(); }
Disposable SingleAssignmentDisposable::AsDisposable() const { return Disposable(state_); }
const SingleAssignmentDisposable& SingleAssignmentDisposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(AsDisposable());
    return *this;
}

}  // namespace airport::rx
