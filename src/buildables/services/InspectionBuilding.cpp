#include "buildables/services/InspectionBuilding.h"

#include "buildables/PlacedKinds.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> InspectionBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->InspectionBuildings()) : std::vector<IEquipment*>{};
}

void InspectionBuilding::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpServiceBuilding(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

}  // namespace airport
