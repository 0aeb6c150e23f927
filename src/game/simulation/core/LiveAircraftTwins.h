#pragma once
// Owns the aircraft twins that play runs: those landed live and those the offline replay left on
// the airport. The registry (SimulationEngine::EngineAircraftList) only lists them; a twin that has
// left it is freed at the next sweep, never inside the frame step that took it out (a twin removes
// itself at the end of its take-off, from its own step). Main thread only.
#include <cstddef>
#include <memory>

namespace airport {

class IEngineAircraft;

class LiveAircraftTwins {
public:
    // Keeps the twin; gives it (null for none). Sweeps first.
    static IEngineAircraft* Adopt(std::unique_ptr<IEngineAircraft> twin);
    // Frees every kept twin that is no longer in the registry.
    static void FreeGone();
    static size_t Count();
    static bool Holds(const IEngineAircraft* twin);
};

}  // namespace airport
