/*
 * Lists the police controls of the same kind from the registry, or none when there is no registry.
 */
#include "buildables/terminal/PoliceControl.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> PoliceControl::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PoliceControls()) : std::vector<IEquipment*>{};
}

}  // namespace airport
