/*
 * Forwards each named span to one process-wide instance held in a function-local slot. The
 * instance is made by the first call that needs it, and the runtime reset empties the slot, so the
 * next call builds a fresh one.
 */
#include "game/data/profiler/EmbeddedProfiler.h"

#include "base/RuntimeRegistry.h"
#include "game/data/profiler/EmptyEmbeddedProfilerInstance.h"

namespace airport {
namespace {

std::unique_ptr<IEmbeddedProfilerInstance>& InstanceSlot() {
    static std::unique_ptr<IEmbeddedProfilerInstance> instance;
    return instance;
}
const RuntimeReset kReset("foundation.EmbeddedProfiler", [] { InstanceSlot().reset(); });

}  // namespace

void EmbeddedProfiler::StartMeasure(const std::string& name) { Instance().StartMeasure(name); }
void EmbeddedProfiler::StopMeasure(const std::string& name, bool error) { Instance().StopMeasure(name, error); }

IEmbeddedProfilerInstance& EmbeddedProfiler::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = CreateInstance();
    // The reference ends with the slot's reset, so don't keep it across one.
    return *slot;
}

std::unique_ptr<IEmbeddedProfilerInstance> EmbeddedProfiler::CreateInstance() {
    return std::make_unique<EmptyEmbeddedProfilerInstance>();
}

}  // namespace airport
