#pragma once
// A security gate: queue equipment (the rules and speed of QueuedTerminalEquipment) with its row
// hooks on its table and its place among the equipment of its kind.
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineSecurityGate.h"

namespace airport {

// Instantiated once, in SecurityGate.cpp.
extern template class BuildableWithEngineEquivalent<EngineSecurityGate>;
extern template class Equipment<EngineSecurityGate>;
extern template class QueuedTerminalEquipment<EngineSecurityGate>;

class SecurityGate : public QueuedTerminalEquipment<EngineSecurityGate> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(SecurityGateRow, DatabaseUserSave::SecurityGateTable, SecurityGateRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
