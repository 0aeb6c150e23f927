#pragma once
// A control tower: no state or upgrade of its own (its row carries no upgrade rows, its refund is
// the base one). While one is registered the simulation changes its traffic rules (see EngineATC).
#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineATC.h"

namespace airport {

// Instantiated once, in ATC.cpp.
extern template class BuildableWithEngineEquivalent<EngineATC>;
extern template class Equipment<EngineATC>;

class ATC : public Equipment<EngineATC> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(ATCRow, DatabaseUserSave::ATCTable, ATCRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings from its template.
    void InitializeFromSave(BuilderStatus status) override;
};

}  // namespace airport
