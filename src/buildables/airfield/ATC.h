#pragma once
// A control tower. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineATC.h"

namespace airport {

// Instantiated once, in ATC.cpp.
extern template class BuildableWithEngineEquivalent<EngineATC>;
extern template class Equipment<EngineATC>;

class ATC : public Equipment<EngineATC> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(ATCRow, DatabaseUserSave::ATCTable, ATCRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
