#pragma once
// The offline replay of an absence, as far as it exists today. Its flags are read by the live
// mechanisms and the save's write path: SimulationIsRunning while a replay runs (game time stands
// still), SaveAuthorized while it writes its batched results. The current SimulationResult is what
// the replay collects into.
//
// The event-based replay itself comes with its own Parts. Until then RunSimulations simulates
// nothing: it logs that the interval was not replayed, raises and lowers SimulationIsRunning (so
// that everything waiting for the end of a replay goes on) and calls the completion.
#include <cstdint>
#include <functional>
#include <memory>

#include "rx/ReactiveProperty.h"

namespace airport {

class SimulationEngineInfo;
class SimulationResult;

class LightSimulation {
public:
    static rx::ReactiveProperty<bool>& SimulationIsRunning();
    static rx::ReactiveProperty<bool>& SaveAuthorized();

    static SimulationResult* GetSimulationResult();
    static void SetSimulationResult(std::unique_ptr<SimulationResult> result);

    // The settings of the replay (handed over by the game engine at its creation).
    static void Init(const SimulationEngineInfo* config);
    static const SimulationEngineInfo* Config();

    static void RunSimulations(int64_t fromGameTime, int64_t toGameTime, std::function<void()> onSimulationCompleted);
    static constexpr const char* kNotReplayedLog = "[LightSimulation] The offline replay is not available yet; nothing was simulated from ";
};

}  // namespace airport
