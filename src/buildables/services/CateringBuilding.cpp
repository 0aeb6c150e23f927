#include "buildables/services/CateringBuilding.h"

#include "buildables/PlacedKinds.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> CateringBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CateringBuildings()) : std::vector<IEquipment*>{};
}

void CateringBuilding::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpServiceBuilding(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

}  // namespace airport
