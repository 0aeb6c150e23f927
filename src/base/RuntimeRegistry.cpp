/*
 * Keeps named reset functions in one mutex-guarded list and runs them from last to first;
 * registering a known name swaps its function but keeps its place in that order.
 */
#include "base/RuntimeRegistry.h"

#include <mutex>
#include <utility>
#include <vector>

namespace airport {
namespace {

struct Entry {
    std::string name;
    RuntimeRegistry::ResetFn reset;
};

// Function-local statics: registrations happen during static initialisation of other files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace

void RuntimeRegistry::Register(const std::string& name, ResetFn reset) {
    std::lock_guard lock(Mutex());
    for (auto& entry : Entries()) {
        if (entry.name == name) {
            entry.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({name, std::move(reset)});
}

void RuntimeRegistry::ResetAll() {
    std::vector<ResetFn> resets;
    {
        std::lock_guard lock(Mutex());
        // The functions are copied under the lock and run after its release, so a reset that calls
        // Register cannot disturb this walk.
        for (auto it = Entries().rbegin(); it != Entries().rend(); ++it) resets.push_back(it->reset);
    }
    for (auto& reset : resets) reset();
}

}  // namespace airport
