/*
 * Lists the registered worksites as equipment of one kind, empty without a registry, and holds the
 * single instantiation of their base templates.
 */
#include "buildables/management/Worksite.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> Worksite::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Worksites()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineWorksite>;
template class Equipment<EngineWorksite>;

}  // namespace airport
