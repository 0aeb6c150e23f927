#include "engine/ScriptableObject.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace airport::engine {
namespace {

// Runs one lifecycle callback the way the engine does: an exception is logged, never passed on.
template <typename Fn>
void Guarded(const ScriptableObject* self, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Debug::LogException(std::current_exception(), self);
    }
}

}  // namespace

void ScriptableObject::FromJson(const nlohmann::json&) {}

void ScriptableObject::RunAwakeAndEnable() {
    Guarded(this, [this] { Awake(); });
    enabled_ = true;
    Guarded(this, [this] { OnEnable(); });
}

void ScriptableObject::OnObjectDestroyed() {
    if (enabled_) {
        enabled_ = false;
        Guarded(this, [this] { OnDisable(); });
    }
    Guarded(this, [this] { OnDestroy(); });
}

}  // namespace airport::engine
