#pragma once
// The plane hangar. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EnginePlaneHangar.h"

namespace airport {

// Instantiated once, in PlaneHangar.cpp.
extern template class BuildableWithEngineEquivalent<EnginePlaneHangar>;
extern template class Equipment<EnginePlaneHangar>;

class PlaneHangar : public Equipment<EnginePlaneHangar> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PlaneHangarRow, DatabaseUserSave::PlaneHangarTable, PlaneHangarRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport
