#include "simulation/LightSimulation.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

struct Flags {
    rx::ReactiveProperty<bool> simulationIsRunning{false};
    rx::ReactiveProperty<bool> saveAuthorized{false};
};
std::unique_ptr<Flags>& State() {
    static std::unique_ptr<Flags> flags = std::make_unique<Flags>();
    return flags;
}
const RuntimeReset kReset("simulation.LightSimulation", [] { State() = std::make_unique<Flags>(); });

}  // namespace

rx::ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() { return State()->simulationIsRunning; }
rx::ReactiveProperty<bool>& LightSimulation::SaveAuthorized() { return State()->saveAuthorized; }

}  // namespace airport
