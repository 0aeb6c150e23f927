/*
 * Answers with the same-kind equipment from the registry's plane hangar list, or nothing without a
 * registry, and instantiates both base templates.
 */
#include "buildables/airfield/PlaneHangar.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> PlaneHangar::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PlaneHangars()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EnginePlaneHangar>;
template class Equipment<EnginePlaneHangar>;

}  // namespace airport
