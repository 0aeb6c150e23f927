#include "buildables/terminal/PoliceControl.h"

#include "buildables/PlacedKinds.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> PoliceControl::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PoliceControls()) : std::vector<IEquipment*>{};
}

void PoliceControl::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) twinSetUp_ = StartingTerminal::SetUpQueued(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
    Equipment::InitializeFromSave(status);
}

void PoliceControl::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetAverageValues();
}

}  // namespace airport
