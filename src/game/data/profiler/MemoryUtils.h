#pragma once
// The device's memory figures (megabytes), as the offline replay sizes its chunks by them. Read
// through the platform layer's device figures, which stand in for the phone plug-in.
#include <cstdint>

#include "rx/ReactiveProperty.h"

namespace airport {

class MemoryUtils {
public:
    // Read once and kept; a device reporting 0 is asked again on the next read.
    static int64_t TotalMemory();
    // Total minus the memory still available.
    static float UsedMemory();
    // Total minus the device's threshold, computed on the first read and kept thereafter.
    static const rx::ReactiveProperty<int64_t>& MemoryThreshold();
};

}  // namespace airport
