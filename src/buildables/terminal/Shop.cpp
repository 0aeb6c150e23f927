#include "buildables/terminal/Shop.h"

#include "buildables/PlacedKinds.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> Shop::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Shops()) : std::vector<IEquipment*>{};
}

void Shop::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) twinSetUp_ = StartingTerminal::SetUpQueued(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
    Equipment::InitializeFromSave(status);
}

void Shop::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetAverageValues();
}

}  // namespace airport
