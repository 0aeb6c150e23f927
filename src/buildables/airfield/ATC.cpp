/*
 * Answers with the same-kind equipment from the registry's ATC list, or nothing without a
 * registry, and instantiates both base templates.
 */
#include "buildables/airfield/ATC.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> ATC::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->ATCList()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineATC>;
template class Equipment<EngineATC>;

}  // namespace airport
