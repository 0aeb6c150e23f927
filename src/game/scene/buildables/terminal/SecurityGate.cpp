/*
 * Gathers the placed security gates from the registry, or an empty list when there is no registry,
 * and holds the one instantiation of the gate's template bases.
 */
#include "game/scene/buildables/terminal/SecurityGate.h"

#include "game/scene/buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> SecurityGate::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->SecurityGates()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineSecurityGate>;
template class Equipment<EngineSecurityGate>;
template class QueuedTerminalEquipment<EngineSecurityGate>;

}  // namespace airport
