#pragma once
// What the embedded profiler forwards its named spans to. Span names read "Class.Step".
#include <string>

namespace airport {

class IEmbeddedProfilerInstance {
public:
    virtual ~IEmbeddedProfilerInstance() = default;
    virtual void StartMeasure(const std::string& name) = 0;
    virtual void StopMeasure(const std::string& name, bool error) = 0;
};

}  // namespace airport
