#include "buildables/services/VehicleDepot.h"

#include "buildables/PlacedKinds.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> VehicleDepot::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->VehicleDepots()) : std::vector<IEquipment*>{};
}

void VehicleDepot::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpVehicleDepot(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

}  // namespace airport
