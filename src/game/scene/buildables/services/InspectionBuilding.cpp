/*
 * Adds the inspection building's own closing rule, sale, upgrade rows and refund to what the
 * service buildings share; the cars belong to the vehicle depots and are merely assigned here
 * through the shared base.
 */
#include "game/scene/buildables/services/InspectionBuilding.h"

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/UpgradeRows.h"

namespace airport {

std::vector<IEquipment*> InspectionBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->InspectionBuildings()) : std::vector<IEquipment*>{};
}

bool InspectionBuilding::ToggleClose(bool closed, int64_t closedToggleDate) {
    return ToggleCloseUnlessBusy(closed, closedToggleDate, kCannotCloseKey);
}

bool InspectionBuilding::TrySell() {
    if (!ServiceEquipment::TrySell()) return false;
    // Reached once the sale is accepted; a refused sale returns above with the cars still
    // assigned. The call asks for a count of 0, then saves the count.
    ActivateTrucks(false);
    return true;
}

std::vector<EquipmentUpgradeRow> InspectionBuilding::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().Flow(), UID());
    return rows;
}

int64_t InspectionBuilding::GetRefundValue() const {
    int64_t value = ServiceEquipment::GetRefundValue();
    // A twin without a flow upgrade adds nothing to the base value.
    if (const EngineServiceFlow* flow = Twin().Flow()) value += flow->GetRefundValue();
    return value;
}

template class BuildableWithEngineEquivalent<EngineInspectionBuilding>;
template class Equipment<EngineInspectionBuilding>;
template class ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar>;

}  // namespace airport
