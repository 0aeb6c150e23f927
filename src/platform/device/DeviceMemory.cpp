/*
 * Keeps three configurable memory figures in one function-local static, which a runtime reset puts
 * back to the defaults; the setters refuse non-positive values and the getters apply the cap.
 */
#include "platform/device/DeviceMemory.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"

namespace airport::platform {
namespace {

struct Figures {
    int64_t total = DeviceMemory::kDefaultTotalMemory;
    int64_t available = DeviceMemory::kDefaultAvailableMemory;
    int64_t threshold = DeviceMemory::kDefaultMemoryThreshold;
};
Figures& State() {
    static Figures figures;
    return figures;
}
const RuntimeReset kReset("platform.DeviceMemory", [] { State() = Figures{}; });

bool SetPositive(int64_t& field, int64_t value) {
    if (value <= 0) return false;
    field = value;
    return true;
}

}  // namespace

int64_t DeviceMemory::TotalMemory() { return State().total; }
// Capped on reading rather than on setting, so the figures may be set in either order: 4096
// available under a total of 1024 reads as 1024, and as 4096 again once the total is raised.
int64_t DeviceMemory::AvailableMemory() { return std::min(State().available, State().total); }
int64_t DeviceMemory::MemoryThreshold() { return std::min(State().threshold, State().total); }

bool DeviceMemory::SetTotalMemory(int64_t megabytes) { return SetPositive(State().total, megabytes); }
bool DeviceMemory::SetAvailableMemory(int64_t megabytes) { return SetPositive(State().available, megabytes); }
bool DeviceMemory::SetMemoryThreshold(int64_t megabytes) { return SetPositive(State().threshold, megabytes); }

}  // namespace airport::platform
