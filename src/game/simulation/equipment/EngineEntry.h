#pragma once
// The simulation twin of a terminal entrance, where departing passengers appear and arriving ones
// leave: a position and rotation, no queue and no state of its own. Entrances are listed in
// SimulationEngine::EngineEntries, never among the registered buildables (their kind is None).
#include <string>
#include <vector>

#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineEntry : public EngineEquipment<EquipmentInfo> {
public:
    EngineEntry() = default;
    EngineEntry(engine::Vector3 position, engine::Quaternion rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }

    EngineBuildableKind Kind() const override { return EngineBuildableKind::None; }
    std::string TypeName() const override { return "EngineEntry"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override;
    int32_t UpgradeDailyCosts() const override { return 0; }
};

}  // namespace airport
