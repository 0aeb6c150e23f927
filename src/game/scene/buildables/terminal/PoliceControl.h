#pragma once
// A police control: queue equipment (the rules and speed of QueuedTerminalEquipment) with its row
// hooks on its table and its place among the equipment of its kind.
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EnginePoliceControl.h"

namespace airport {

// Instantiated once, in PoliceControl.cpp.
extern template class BuildableWithEngineEquivalent<EnginePoliceControl>;
extern template class Equipment<EnginePoliceControl>;
extern template class QueuedTerminalEquipment<EnginePoliceControl>;

class PoliceControl : public QueuedTerminalEquipment<EnginePoliceControl> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PoliceControlRow, DatabaseUserSave::PoliceControlTable, PoliceControlRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
