#pragma once
// The administrative building. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineAdministrativeBuilding.h"

namespace airport {

// Instantiated once, in AdministrativeBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineAdministrativeBuilding>;
extern template class Equipment<EngineAdministrativeBuilding>;

class AdministrativeBuilding : public Equipment<EngineAdministrativeBuilding> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(AdministrativeBuildingRow, DatabaseUserSave::AdministrativeBuildingTable, AdministrativeBuildingRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
