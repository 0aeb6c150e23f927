/*
 * Reads the device's memory figures and caches the total and the threshold derived from it, with 0
 * meaning not yet known. The runtime reset replaces the whole cached state, so a reference to the
 * threshold property must not outlive it.
 */
#include "game/data/profiler/MemoryUtils.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "platform/device/DeviceMemory.h"

namespace airport {
namespace {

struct Figures {
    int64_t _totalMemory = 0;
    rx::ReactiveProperty<int64_t> _memoryThreshold{0};
};
std::unique_ptr<Figures>& State() {
    static auto figures = std::make_unique<Figures>();
    return figures;
}
const RuntimeReset kReset("foundation.MemoryUtils", [] { State() = std::make_unique<Figures>(); });

}  // namespace

int64_t MemoryUtils::TotalMemory() {
    if (State()->_totalMemory == 0) State()->_totalMemory = platform::DeviceMemory::TotalMemory();
    return State()->_totalMemory;
}

float MemoryUtils::UsedMemory() {
    // Read afresh on every call, unlike the total.
    const int64_t available = platform::DeviceMemory::AvailableMemory();
    return static_cast<float>(TotalMemory() - available);
}

const rx::ReactiveProperty<int64_t>& MemoryUtils::MemoryThreshold() {
    auto& threshold = State()->_memoryThreshold;
    // With a total of 4000 and a device threshold of 500 the property becomes 3500.
    if (threshold.Value() == 0) threshold.SetValue(TotalMemory() - platform::DeviceMemory::MemoryThreshold());
    return threshold;
}

}  // namespace airport
