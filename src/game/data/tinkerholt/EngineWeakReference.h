#pragma once
// A weak reference to an engine object whose liveness uses the engine's test: a destroyed object
// counts as dead even while the C++ object still exists.
#include "engine/Object.h"

namespace Tinkerholt {

template <class T>
class EngineWeakReference {
public:
    EngineWeakReference() = default;
    explicit EngineWeakReference(airport::engine::Object* target) { SetTarget(target); }

    bool IsAlive() const { return static_cast<bool>(target_); }
    // The target as T; null when it is dead or not a T.
    T* Target() const { return target_.template As<T>().Get(); }
    void SetTarget(airport::engine::Object* target) { target_ = airport::engine::Ref<airport::engine::Object>(target); }
    // The target as T, and whether it is alive (a live target that is not a T gives false too).
    bool TryGetTarget(T*& target) const {
        target = Target();
        return target != nullptr;
    }

private:
    airport::engine::Ref<airport::engine::Object> target_;
};

}  // namespace Tinkerholt
