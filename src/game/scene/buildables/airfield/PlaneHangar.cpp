/*
 * Gives the twin its template settings before the equipment's own start-up, and counts the
 * haul-type upgrade into the refund and the saved rows when the twin has one.
 */
#include "game/scene/buildables/airfield/PlaneHangar.h"

#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/scene/buildables/services/UpgradeRows.h"

namespace airport {

// Without a configuration or building points the twin keeps the settings it has, and the equipment
// step still runs.
void PlaneHangar::InitializeFromSave(BuilderStatus status) {
    const BuildingPoints* points = Configuration() ? Configuration()->Template().Building() : nullptr;
    if (points) Twin().SetInfo(points->PlaneHangar);
    Equipment::InitializeFromSave(status);
}

std::vector<IEquipment*> PlaneHangar::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PlaneHangars()) : std::vector<IEquipment*>{};
}

int64_t PlaneHangar::GetRefundValue() const {
    int64_t refund = Equipment::GetRefundValue();
    if (const PlaneHangarHaulTypeUpgrade* haulType = HaulType()) refund = SaturatingMath::Add(refund, haulType->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> PlaneHangar::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, HaulType(), UID());
    return rows;
}

// These match the extern template lines of the header; without them other units would not link.
template class BuildableWithEngineEquivalent<EnginePlaneHangar>;
template class Equipment<EnginePlaneHangar>;

}  // namespace airport
