#pragma once
// A passenger service of the terminal: queue equipment with its row hooks on its table and its
// place among the equipment of its kind. Its refund is its price alone.
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EnginePAXService.h"

namespace airport {

// Instantiated once, in PAXService.cpp.
extern template class BuildableWithEngineEquivalent<EnginePAXService>;
extern template class Equipment<EnginePAXService>;
extern template class QueuedTerminalEquipment<EnginePAXService>;

class PAXService : public QueuedTerminalEquipment<EnginePAXService> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PAXServiceRow, DatabaseUserSave::PAXServiceTable, PAXServiceRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    int64_t GetRefundValue() const override { return Equipment<EnginePAXService>::GetRefundValue(); }
};

}  // namespace airport
