/*
 * Guards a list of handles and a disposed flag with one mutex, and disposes items only after
 * releasing it. The public methods forward to a shared State, which is itself an IDisposable, so a
 * composite can be nested in another.
 */
#include "rx/CompositeDisposable.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace airport::rx {

class CompositeDisposable::State final : public IDisposable {
public:
    void Add(const Disposable& item) {
        if (item.IsEmpty()) return;
        {
            std::lock_guard lock(mutex_);
            // Flag and list are checked and changed under one lock, so an item added during a
            // Dispose is either in the list that Dispose takes or disposed right here by Add.
            if (!disposed_) {
                items_.push_back(item);
                return;
            }
        }
        item.Dispose();
    }
    bool Remove(const Disposable& item) {
        {
            std::lock_guard lock(mutex_);
            // Handles are equal when they share the same implementation, so any copy of the added
            // handle finds it. An item added twice loses one entry per call.
            auto it = std::find(items_.begin(), items_.end(), item);
            if (it == items_.end()) return false;
            items_.erase(it);
        }
        item.Dispose();
        return true;
    }
    void Clear() { DisposeItems(TakeItems(false)); }
    void Dispose() override { DisposeItems(TakeItems(true)); }
    bool IsDisposed() const override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    // Moving the list out leaves items_ empty, so two concurrent calls never get the same entries.
    // Only Dispose sets the flag; after Clear the composite still accepts items.
    std::vector<Disposable> TakeItems(bool dispose) {
        std::lock_guard lock(mutex_);
        if (dispose) disposed_ = true;
        return std::move(items_);
    }
    // Outside the lock: an item's disposal may add to or remove from this composite.
    static void DisposeItems(std::vector<Disposable> items) {
        for (auto& item : items) item.Dispose();
    }

    mutable std::mutex mutex_;
    bool disposed_ = false;
    std::vector<Disposable> items_;
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}
void CompositeDisposable::Add(const Disposable& item) const { state_->Add(item); }
bool CompositeDisposable::Remove(const Disposable& item) const { return state_->Remove(item); }
void CompositeDisposable::Clear() const { state_->Clear(); }
void CompositeDisposable::Dispose() const { state_->Dispose(); }
bool CompositeDisposable::IsDisposed() const { return state_->IsDisposed(); }
std::size_t CompositeDisposable::Count() const { return state_->Count(); }
// Each handle made here points to the same State, so they compare equal and one can be used to
// remove this composite from a parent.
Disposable CompositeDisposable::AsDisposable() const { return Disposable(state_); }
const CompositeDisposable& CompositeDisposable::AddTo(CompositeDisposable& other) const {
    other.Add(AsDisposable());
    return *this;
}

}  // namespace airport::rx
