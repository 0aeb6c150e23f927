#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Debug.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {
namespace {

// Names a context in a log line. The log calls it while reporting an exception that escaped a
// callback, so it must not throw itself: a name that cannot be had is logged as such.
std::string ContextName(const Object* obj) noexcept {
    if (!obj) return std::string();
    try {
        return obj->ToString();
    } catch (...) {
    }
    try {
        return "(no name) (" + obj->TypeName() + ")";
    } catch (...) {
        return "(no name)";
    }
}

void InstallContextNames() {
    static const bool installed = [] {
        Debug::SetContextNameHook(&ContextName);
        return true;
    }();
    (void)installed;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : life_(std::make_shared<detail::ObjectLife>()), name_(std::move(name)), instanceId_(detail::Lifecycle::NextInstanceId()) {
    life_->object = this;
    InstallContextNames();
}

Object::~Object() {
    life_->destroyed = true;
    life_->object = nullptr;
}

bool Object::MarkDestroyed() {
    if (life_->destroyed) return false;
    life_->destroyed = true;
    return true;
}

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces (but not template arguments' qualifiers).
    const auto angle = full.find('<');
    const auto colon = full.rfind("::", angle);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string Object::ToString() const { return Name() + " (" + TypeName() + ")"; }

void Object::Destroy(Object* obj, float delay) { detail::Lifecycle::ScheduleDestroy(obj, delay); }
void Object::DestroyImmediate(Object* obj) {
    detail::Lifecycle::DestroyNow(obj);
    if (detail::Lifecycle::DispatchDepth() == 0) detail::Lifecycle::FlushGraveyard();
}
void Object::DontDestroyOnLoad(Object* obj) { detail::Lifecycle::DontDestroyOnLoad(obj); }

}  // namespace airport::engine
