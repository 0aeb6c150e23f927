#pragma once
// A shop of the terminal. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/terminal/QueuedTerminalEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/EngineShop.h"

namespace airport {

// Instantiated once, in Shop.cpp.
extern template class BuildableWithEngineEquivalent<EngineShop>;
extern template class Equipment<EngineShop>;
extern template class QueuedTerminalEquipment<EngineShop>;

class Shop : public QueuedTerminalEquipment<EngineShop> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(ShopRow, DatabaseUserSave::ShopTable, this->engineBuildable.SaveRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
