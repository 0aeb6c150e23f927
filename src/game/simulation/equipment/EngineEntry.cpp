/*
 * Answers an entrance's same-kind query with a new vector of base pointers, converted one by one
 * from SimulationEngine's entrance list.
 */
#include "game/simulation/equipment/EngineEntry.h"

#include "game/simulation/core/SimulationEngine.h"

namespace airport {

std::vector<IEngineBuildable*> EngineEntry::GetListOfSameEngineEquipments() const {
    const std::vector<EngineEntry*>& entries = SimulationEngine::EngineEntries();
    return std::vector<IEngineBuildable*>(entries.begin(), entries.end());
}

}  // namespace airport
