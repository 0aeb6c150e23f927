#pragma once
// The device's memory figures, as the phone plug-in would report them ("totalMemory",
// "availableMemory", "memoryThreshold"), in megabytes. This desktop stand-in reports configured
// figures rather than reading the host: the offline replay sizes its chunks by them, and the same
// save must replay the same way on every machine. A figure is never 0 (0 means "ask again" to the
// callers and would make every chunk empty); configuring 0 or less keeps the previous figure.
// Main thread only.
#include <cstdint>

namespace airport::platform {

class DeviceMemory {
public:
    static constexpr int64_t kDefaultTotalMemory = 4096;
    static constexpr int64_t kDefaultAvailableMemory = 2048;
    static constexpr int64_t kDefaultMemoryThreshold = 512;

    static int64_t TotalMemory();
    static int64_t AvailableMemory();
    static int64_t MemoryThreshold();

    // Each returns false (and changes nothing) for a figure of 0 or less. The available memory
    // and the threshold are capped at the total when read.
    static bool SetTotalMemory(int64_t megabytes);
    static bool SetAvailableMemory(int64_t megabytes);
    static bool SetMemoryThreshold(int64_t megabytes);
};

}  // namespace airport::platform
