#pragma once
// The texts of the bubble over a selected vehicle, and the ramp names they show.
#include <functional>
#include <string>

namespace airport {

class IEngineRamp;

class VehicleBubble {
public:
    static constexpr const char* kAvailable = "Available";
    // A service vehicle's load rounded half to even, a space, then its service icon's tinted tag.
    static std::string LoadText(float currentLoad, int serviceIcon);
    // The load over the capacity; 0 without a capacity.
    static float LoadFill(float currentLoad, int capacity);
    // A stand-side vehicle: "Available" without a ramp, else the placed ramp's name.
    static std::string RampText(const IEngineRamp* ramp);
    // The name of the placed ramp whose twin that is; set by the placed ramps, which stand above
    // the vehicles (Ramp.cpp). Unset or for a ramp not placed: empty.
    static std::function<std::string(const IEngineRamp&)>& RampName();
};

}  // namespace airport
