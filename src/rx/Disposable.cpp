/*
 * Turns a function into a subscription handle that runs it at most once. The mutex decides which
 * Dispose call takes the action; later or concurrent calls return without waiting for it to
 * finish.
 */
#include "rx/Disposable.h"

#include <atomic>
#include <mutex>

#include "rx/CompositeDisposable.h"

namespace airport::rx {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            disposed_ = true;
            // Swapping the action out means its captures are released when this call ends, not
            // when the last handle goes. IsDisposed is already true while the action runs.
            action.swap(action_);
        }
        // Run outside the lock: the action may dispose other things, even this handle again.
        if (action) action();
    }
    bool IsDisposed() const override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

private:
    mutable std::mutex mutex_;
    bool disposed_ = false;
    std::function<void()> action_;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

const Disposable& Disposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(*this);
    return *this;
}

}  // namespace airport::rx
