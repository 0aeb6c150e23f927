#pragma once
// The simulation twin of the control tower, with no state of its own. While one is registered,
// passenger landings go before general-aviation ones due at the same second, a waiting landing
// goes before a take-off, and the taxiway traffic delay takes the tower's saturation multiplier
// (all read through SimulationEngine::EngineATCCount). No upgrade costs a day.
#include <string>
#include <vector>

#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineATC : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::ATC; }
    std::string TypeName() const override { return "EngineATC"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
};

}  // namespace airport
