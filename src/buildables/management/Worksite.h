#pragma once
// A worksite, an obstacle the player clears. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineWorksite.h"

namespace airport {

// Instantiated once, in Worksite.cpp.
extern template class BuildableWithEngineEquivalent<EngineWorksite>;
extern template class Equipment<EngineWorksite>;

class Worksite : public Equipment<EngineWorksite> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(WorksiteRow, DatabaseUserSave::WorksiteTable, WorksiteRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
