#pragma once
// A thread-safe holder of one subscription that disposes what it holds when it is disposed; the
// common core of the serial and single-assignment handles.
#include <mutex>

#include "rx/Disposable.h"

namespace airport::rx::detail {

class DisposableSlot : public IDisposable {
public:
    void Dispose() override {
        Disposable old;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            disposed_ = true;
            old = Take();
        }
        old.Dispose();
    }
    bool IsDisposed() const override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

protected:
    // Empties the slot; call with mutex_ held.
    Disposable Take() {
        Disposable old = std::move(current_);
        current_ = Disposable();
        return old;
    }

    mutable std::mutex mutex_;
    bool disposed_ = false;
    Disposable current_;
};

}  // namespace airport::rx::detail
