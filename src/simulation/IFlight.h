#pragma once
// A planned flight, as far as the simulation host reads it: whether it is cancelled and its
// landing and take-off times in game seconds (a real time is 0 until the stage happens). The
// passenger and general-aviation flights come with their own Part.
#include <cstdint>
#include <string>

namespace airport {

class IFlight {
public:
    virtual ~IFlight() = default;
    virtual const std::string& Id() const = 0;
    virtual bool Cancelled() const = 0;
    virtual int64_t TheoreticalLandingStartTime() const = 0;
    virtual int64_t RealTakeOffEndTime() const = 0;
};

}  // namespace airport
