#pragma once
// How late an aircraft's current step started, and the delay marker shown above it. The delay is
// the aircraft's start time of its current step minus the flight's planned start of that step.
#include <functional>
#include <cstdint>

#include "game/simulation/aircraft/AircraftStatus.h"

namespace airport {

class EngineAircraft;
class IEngineAircraft;

class AircraftFlowDelay {
public:
    // A delay above this (game seconds) is notable in the steps where the player can act on it.
    static constexpr int64_t kNotableDelaySeconds = 60;

    // The passenger aircraft's delay by status (the general-aviation kind answers 0 itself).
    // None (or any value outside Approaching..Gone) is refused with std::out_of_range.
    static int64_t GetCurrentDelay(const EngineAircraft& aircraft);
    // More than 60 s late in Parking, Disembarking, BeingInspected, Boarding or TaxiwayOut.
    static bool DelayIsNotable(const IEngineAircraft& aircraft);
    // Shows the marker with the delay in Parking, Disembarking, BeingInspected, Boarding, Pushback
    // or TaxiwayOut when the delay is at least the flow settings' MinimumSecondsToShowDelayWarning,
    // else hides it. A fresh aircraft (None) has no step to be late on: the marker is hidden.
    static void ShowDelayWarningIfNeeded(IEngineAircraft& aircraft);
    static void RemoveDelayWarning(IEngineAircraft& aircraft);
    // Where the delay marker goes (aircraft, delay in game seconds, shown): the HUD sets it once
    // per program (UIElementsDisplayer.cpp); unset, no marker is kept.
    static std::function<void(const IEngineAircraft*, int64_t, bool)>& DelayMarker();
    static void PrintCurrentDelay(IEngineAircraft& aircraft);
    // Logs "[Aircraft Flow Delay] Aircraft <status> process started <delay> seconds (= <delay / 60>
    // minutes) late".
    static void PrintDelay(AircraftStatus status, int64_t delay);
};

}  // namespace airport
