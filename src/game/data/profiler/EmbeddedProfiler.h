#pragma once
// Entry point of the embedded profiler. Long steps (asset loading, save loading, game-data set-up)
// open and close named spans here; the instance in use is always the empty one, so nothing is
// measured, but the calls stay in place for a build that selects the board-backed instance.
#include <memory>
#include <string>

namespace airport {

class IEmbeddedProfilerInstance;

class EmbeddedProfiler {
public:
    static void StartMeasure(const std::string& name);
    static void StopMeasure(const std::string& name, bool error = false);

    // The instance in use, made (empty) on first use.
    static IEmbeddedProfilerInstance& Instance();
    static std::unique_ptr<IEmbeddedProfilerInstance> CreateInstance();
};

}  // namespace airport
