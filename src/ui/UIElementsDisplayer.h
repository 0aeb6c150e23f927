#pragma once
// The HUD markers shown over world objects. The aircraft delay markers are held here, one per
// aircraft while it is shown; the HUD draws them from this state.
#include <cstdint>
#include <optional>

namespace airport {

class IEngineAircraft;

class UIElementsDisplayer {
public:
    // Shows (enable) the delay marker above the aircraft with the delay in game seconds, or hides it.
    static void UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable);
    // The delay the aircraft's marker shows; none while it is hidden.
    static std::optional<int64_t> AircraftDelayShown(const IEngineAircraft* aircraft);
};

}  // namespace airport
