#include "buildables/terminal/CheckInDesk.h"

#include "buildables/PlacedKinds.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> CheckInDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CheckInDesks()) : std::vector<IEquipment*>{};
}

void CheckInDesk::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) twinSetUp_ = StartingTerminal::SetUpQueued(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
    Equipment::InitializeFromSave(status);
}

void CheckInDesk::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetAverageValues();
}

}  // namespace airport
