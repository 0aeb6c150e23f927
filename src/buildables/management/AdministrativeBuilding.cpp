/*
 * Collects the registered administrative buildings as equipment of one kind, with an empty list
 * when there is no registry, and instantiates the base templates that the header declares extern.
 */
#include "buildables/management/AdministrativeBuilding.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> AdministrativeBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->AdministrativeBuildings()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineAdministrativeBuilding>;
template class Equipment<EngineAdministrativeBuilding>;

}  // namespace airport
