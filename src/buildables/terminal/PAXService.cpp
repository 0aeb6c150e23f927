/*
 * Gives the placed passenger services their list of same-kind equipment, taken from the registry.
 */
#include "buildables/terminal/PAXService.h"

#include "buildables/PlacedKinds.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> PAXService::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    // Without a registry the list is empty, so callers get a usable vector instead of a null
    // dereference here.
    return registry ? placed_kinds::SameKind(registry->PAXServices()) : std::vector<IEquipment*>{};
}

void PAXService::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) twinSetUp_ = StartingTerminal::SetUpQueued(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
    Equipment::InitializeFromSave(status);
}

void PAXService::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetAverageValues();
}

}  // namespace airport
