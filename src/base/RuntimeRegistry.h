#pragma once
// Process-wide state (static classes, singletons, caches) registers how to return to a fresh
// start here; one call resets them all. Tests call ResetAll before every test.
#include <functional>
#include <string>

namespace airport {

class RuntimeRegistry {
public:
    using ResetFn = std::function<void()>;

    // Registers a reset under a unique name; registering the same name again replaces it.
    // Resets run in reverse order of first registration, so later layers reset before the
    // layers they stand on.
    static void Register(const std::string& name, ResetFn reset);
    static void ResetAll();
};

// Registers a reset at static-initialisation time:
//   static const airport::RuntimeReset kReset("rx.MainThread", [] { ... });
struct RuntimeReset {
    RuntimeReset(const std::string& name, RuntimeRegistry::ResetFn reset) {
        RuntimeRegistry::Register(name, std::move(reset));
    }
};

}  // namespace airport
