#pragma once
// The board-backed profiler instance: each name is measured once per run of the program, on the
// board in use; without a board every call is ignored.
#include <map>
#include <memory>
#include <string>

#include "game/data/profiler/IEmbeddedProfilerInstance.h"

namespace airport {

class ProfilerSampleInfo;

class EmbeddedProfilerInstance final : public IEmbeddedProfilerInstance {
public:
    static constexpr const char* kUnknownKeyLog = "Trying to stop a Key in the LoadingMeasureAdapter that doesn't exist (key:";

    void StartMeasure(const std::string& name) override;
    void StopMeasure(const std::string& name, bool error) override;

    static std::map<std::string, std::shared_ptr<ProfilerSampleInfo>>& InfoPerNames();
};

}  // namespace airport
