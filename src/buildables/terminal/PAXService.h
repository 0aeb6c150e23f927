#pragma once
// A passenger service of the terminal. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/terminal/QueuedTerminalEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EnginePAXService.h"

namespace airport {

// Instantiated once, in PAXService.cpp.
extern template class BuildableWithEngineEquivalent<EnginePAXService>;
extern template class Equipment<EnginePAXService>;
extern template class QueuedTerminalEquipment<EnginePAXService>;

class PAXService : public QueuedTerminalEquipment<EnginePAXService> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PAXServiceRow, DatabaseUserSave::PAXServiceTable, PAXServiceRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
