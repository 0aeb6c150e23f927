/*
 * Turns start and stop calls into entries on the current board, with a static map from span name
 * to sample that lets a stop find its entry. The map is shared by all instances and emptied by the
 * runtime reset.
 */
#include "game/data/profiler/EmbeddedProfilerInstance.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "game/data/profiler/EmbeddedProfilerBoard.h"
#include "game/data/profiler/ProfilerSampleInfo.h"

namespace airport {
namespace {

const RuntimeReset kReset("foundation.EmbeddedProfilerInstance", [] { EmbeddedProfilerInstance::InfoPerNames().clear(); });

}  // namespace

std::map<std::string, std::shared_ptr<ProfilerSampleInfo>>& EmbeddedProfilerInstance::InfoPerNames() {
    static std::map<std::string, std::shared_ptr<ProfilerSampleInfo>> infos;
    return infos;
}

void EmbeddedProfilerInstance::StartMeasure(const std::string& name) {
    EmbeddedProfilerBoard* board = EmbeddedProfilerBoard::Instance();
    // A stopped name stays in the map, so starting it again is ignored and its first measurement
    // stands.
    if (!board || InfoPerNames().count(name)) return;
    InfoPerNames()[name] = board->AddProfilerEntry(name, engine::Time::RealtimeSinceStartup());
}

void EmbeddedProfilerInstance::StopMeasure(const std::string& name, bool error) {
    // Tested before the lookup, so without a board an unknown name logs no error.
    if (!EmbeddedProfilerBoard::Instance()) return;
    auto found = InfoPerNames().find(name);
    if (found == InfoPerNames().end()) {
        engine::Debug::LogError(std::string(kUnknownKeyLog) + name + ").");
        return;
    }
    found->second->Stop(error);
}

}  // namespace airport
