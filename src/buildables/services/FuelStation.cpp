#include "buildables/services/FuelStation.h"

#include "buildables/PlacedKinds.h"
#include "buildables/services/FuelDepot.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> FuelStation::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelStations()) : std::vector<IEquipment*>{};
}

void FuelStation::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpServiceBuilding(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void FuelStation::AddToGameEngine() {
    Equipment::AddToGameEngine();
    FuelDepot::LinkFuelSupply();
}

}  // namespace airport
