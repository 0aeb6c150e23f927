/*
 * Formats load, fill and ramp name for the bubble, taking the names through a callback so that
 * this code needs no knowledge of placed ramps.
 */
#include "game/scene/views/vehicles/VehicleBubble.h"

#include <cmath>

#include "game/data/core/SpriteAtlas.h"

namespace airport {

std::string VehicleBubble::LoadText(float currentLoad, int serviceIcon) {
    // For example 2.5 gives 2 and 3.5 gives 4.
    const long rounded = std::lrint(static_cast<double>(currentLoad));  // halves to even
    return std::to_string(rounded) + " " + SpriteAtlasExtensions::ToSpriteTag(serviceIcon, true);
}

// Not clamped: a load of 15 over a capacity of 10 gives 1.5.
float VehicleBubble::LoadFill(float currentLoad, int capacity) { return capacity > 0 ? currentLoad / static_cast<float>(capacity) : 0.0f; }

std::string VehicleBubble::RampText(const IEngineRamp* ramp) {
    if (!ramp) return kAvailable;
    // Calling an empty std::function throws, hence the test.
    return RampName() ? RampName()(*ramp) : std::string();
}

std::function<std::string(const IEngineRamp&)>& VehicleBubble::RampName() {
    static std::function<std::string(const IEngineRamp&)> name;
    return name;
}

}  // namespace airport
