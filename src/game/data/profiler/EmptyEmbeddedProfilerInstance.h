#pragma once
// The instance the profiler entry point uses: it accepts every span and measures nothing.
#include "game/data/profiler/IEmbeddedProfilerInstance.h"

namespace airport {

class EmptyEmbeddedProfilerInstance final : public IEmbeddedProfilerInstance {
public:
    void StartMeasure(const std::string&) override {}
    void StopMeasure(const std::string&, bool) override {}
};

}  // namespace airport
