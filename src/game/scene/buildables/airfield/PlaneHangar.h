#pragma once
// The plane hangar: its twin holds the haul-type upgrade (for which hauls the hangar scene offers
// liveries); its refund and its upgrade rows include that upgrade.
#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EnginePlaneHangar.h"

namespace airport {

// Instantiated once, in PlaneHangar.cpp.
extern template class BuildableWithEngineEquivalent<EnginePlaneHangar>;
extern template class Equipment<EnginePlaneHangar>;

class PlaneHangar : public Equipment<EnginePlaneHangar> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PlaneHangarRow, DatabaseUserSave::PlaneHangarTable, PlaneHangarRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings from its template.
    void InitializeFromSave(BuilderStatus status) override;
    // The haul-type upgrade of the twin; null without its configuration.
    PlaneHangarHaulTypeUpgrade* HaulType() const { return Twin().HaulType(); }
    // The base refund plus the haul-type upgrade's.
    int64_t GetRefundValue() const override;
    // The haul-type upgrade's rows, under this hangar's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
};

}  // namespace airport
