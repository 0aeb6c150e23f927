/*
 * Keeps the replay's flags, current result and settings in one heap record that the accessors
 * reach through State(). A runtime reset replaces the whole record, so a reference or pointer
 * taken earlier dangles afterwards and has to be fetched again. The result is owned here, while
 * the settings are only borrowed and must outlive their use.
 */
#include "simulation/LightSimulation.h"

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "simulation/SimulationResult.h"

namespace airport {
namespace {

struct Flags {
    rx::ReactiveProperty<bool> simulationIsRunning{false};
    rx::ReactiveProperty<bool> saveAuthorized{false};
    std::unique_ptr<SimulationResult> result;
    const SimulationEngineInfo* config = nullptr;
};
std::unique_ptr<Flags>& State() {
    static std::unique_ptr<Flags> flags = std::make_unique<Flags>();
    return flags;
}
const RuntimeReset kReset("simulation.LightSimulation", [] { State() = std::make_unique<Flags>(); });

}  // namespace

rx::ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() { return State()->simulationIsRunning; }
rx::ReactiveProperty<bool>& LightSimulation::SaveAuthorized() { return State()->saveAuthorized; }

SimulationResult* LightSimulation::GetSimulationResult() { return State()->result.get(); }
// Destroys the previous result, so a pointer from GetSimulationResult does not survive this call.
void LightSimulation::SetSimulationResult(std::unique_ptr<SimulationResult> result) { State()->result = std::move(result); }

void LightSimulation::Init(const SimulationEngineInfo* config) { State()->config = config; }
const SimulationEngineInfo* LightSimulation::Config() { return State()->config; }

void LightSimulation::RunSimulations(int64_t fromGameTime, int64_t toGameTime, std::function<void()> onSimulationCompleted) {
    engine::Debug::LogWarning(std::string(kNotReplayedLog) + std::to_string(fromGameTime) + " to " + std::to_string(toGameTime));
    SimulationIsRunning().SetValue(true);
    SimulationIsRunning().SetValue(false);
    // The flag is already down here, so a completion that reads it finds no replay running.
    if (onSimulationCompleted) onSimulationCompleted();
}

}  // namespace airport
