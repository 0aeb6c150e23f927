/*
 * Holds the world's flights and placed equipment as plain, unowned pointers in a registry that a
 * runtime reset replaces with an empty one. The list accessors give out mutable references into
 * it, which must not be kept across a reset.
 */
#include "simulation/SimulationEngine.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "simulation/IEngineEquipment.h"

namespace airport {
namespace {

struct Registry {
    std::vector<IFlight*> flights;
    std::vector<IEngineEquipment*> equipment;
};
std::unique_ptr<Registry>& State() {
    static auto registry = std::make_unique<Registry>();
    return registry;
}
const RuntimeReset kReset("simulation.SimulationEngine", [] { State() = std::make_unique<Registry>(); });

}  // namespace

std::vector<IFlight*>& SimulationEngine::FlightList() { return State()->flights; }
std::vector<IEngineEquipment*>& SimulationEngine::EngineBuildables() { return State()->equipment; }

int64_t SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(int64_t time, bool) {
    int64_t rents = 0;
    // A copy: paying may change the list (equipment closing itself).
    const std::vector<IEngineEquipment*> equipment = State()->equipment;
    // Equipment added during the loop is first charged on the next call; null entries are skipped.
    for (IEngineEquipment* item : equipment)
        if (item) rents += item->PayDailyCosts(time);
    return rents;
}

void SimulationEngine::ResetGame() {}

}  // namespace airport
